#pragma once
#include "data/LevelPlayers.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the hero level table (LevelPlayers). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class levelPlayer : public RecordHolderOf<LevelPlayers, LevelSlot> {};
