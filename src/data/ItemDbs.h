/*
 * Wraps the item list in a record, holding each ItemDb by value.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/ItemDb.h"

/// The items.
class ItemDbs {
#define ITEMDBS_FIELDS(X) \
    X(std::vector<ItemDb>, ItemDbList)
    QL_RECORD(ItemDbs, ITEMDBS_FIELDS)
#undef ITEMDBS_FIELDS
};
