#pragma once
#include "data/PlayerDb.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the profile (PlayerDb). It loads the record by itself when it starts.
class player : public RecordHolderOf<PlayerDb, PlayerSlot> {};
