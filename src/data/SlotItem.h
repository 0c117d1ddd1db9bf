#pragma once

#include "data/RecordFields.h"

/// One entry of a monster's drop list.
class SlotItem {
#define SLOTITEM_FIELDS(X) \
    X(int, IdItem) \
    X(int, Count) \
    X(int, RateSlot)
    QL_RECORD(SlotItem, SLOTITEM_FIELDS)
#undef SLOTITEM_FIELDS
};
