#pragma once

#include "data/RecordFields.h"

/// One item: weapon (TypeItem 0), armour (1), third inventory tab (2), pickup or reward item (3),
/// in-level shop item (4). Copying a value copies every field.
class ItemDb {
#define ITEMDB_FIELDS(X) \
    X(int, IdItem) \
    X(NullableString, NameItem) \
    X(int, TypeItem) \
    X(NullableString, Description) \
    X(int, IdMC) \
    X(int, DameAtk) \
    X(float, Vamp) \
    X(float, CristUp) \
    X(float, HpIncrease) \
    X(float, AMIncrease) \
    X(float, MRIncrease) \
    X(float, DodgeIncrease) \
    X(int, UpCoin) \
    X(float, UpCoinIncrease) \
    X(float, UpAbility) \
    X(int, Uplevel) \
    X(int, UpMax) \
    X(int, Status)
    QL_RECORD(ItemDb, ITEMDB_FIELDS)
#undef ITEMDB_FIELDS

    /// Adds another item's bonuses and upgrade price into this one.
    void AddItem(const ItemDb& other);
};
