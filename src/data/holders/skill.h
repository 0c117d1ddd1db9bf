#pragma once
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"
#include "data/SkillDbs.h"

/// Holder of the skills (SkillDbs). It loads the record by itself when it starts.
class skill : public RecordHolderOf<SkillDbs, SkillSlot> {};
