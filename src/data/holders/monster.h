#pragma once
#include "data/MonsterDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the monster kinds (MonsterDbs). It loads the record by itself when it starts. The game never
/// saves this record (it is game data read from its shipped copy).
class monster : public RecordHolderOf<MonsterDbs, PlayerSlot> {};
