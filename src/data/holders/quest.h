#pragma once
#include "data/QuestDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the quests (QuestDbs). It loads the record by itself when it starts.
class quest : public RecordHolderOf<QuestDbs, QuestSlot> {};
