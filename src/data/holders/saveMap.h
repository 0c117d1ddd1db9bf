#pragma once
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"
#include "data/SaveMaps.h"

/// Holder of the stars per campaign level (SaveMaps). It loads the record by itself when it starts.
class saveMap : public RecordHolderOf<SaveMaps, MapSlot> {};
