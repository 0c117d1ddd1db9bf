#pragma once
#include "data/MCDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the hero kinds (MCDbs). It loads the record by itself when it starts.
class mc : public RecordHolderOf<MCDbs, PlayerSlot> {};
