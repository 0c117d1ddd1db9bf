#pragma once
#include "data/MonsterCountDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the kill-count table (MonsterCountDbs). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class monsterCount : public RecordHolderOf<MonsterCountDbs, PlayerSlot> {};
