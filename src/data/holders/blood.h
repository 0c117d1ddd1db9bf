#pragma once
#include "data/BloodCastleDb.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the blood-castle level (BloodCastleDb). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class blood : public RecordHolderOf<BloodCastleDb, PlayerSlot> {};
