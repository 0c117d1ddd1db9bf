#pragma once
#include "data/DefenseBaseDb.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the base-defence level (DefenseBaseDb). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class defence : public RecordHolderOf<DefenseBaseDb, PlayerSlot> {};
