#pragma once
#include "data/ItemDbs.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"

/// Holder of the items (ItemDbs). It loads the record by itself when it starts.
class item : public RecordHolderOf<ItemDbs, PlayerSlot> {};
