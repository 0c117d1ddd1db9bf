#pragma once
#include "data/MonsterFxDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the monster effects (MonsterFxDbs). It loads the record by itself when it starts. The game never
/// saves this record (it is game data read from its shipped copy).
class monsterFx : public RecordHolderOf<MonsterFxDbs, PlayerSlot> {};
