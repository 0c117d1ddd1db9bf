/*
 * Describes a monster kind as one flat record, with its attacks, retreat settings and drops nested
 * by value.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/ATK.h"
#include "data/ESC.h"
#include "data/SlotItem.h"

/// One monster kind. Copying a value copies every field (each monster keeps its own copy).
class MonsterDb {
// The retreat field's type is written ::ESC because the member has the same name as its class; the
// qualifier keeps the type lookup at global scope.
#define MONSTERDB_FIELDS(X) \
    X(int, IdMonster) \
    X(NullableString, NameMonster) \
    X(int, MonterType) \
    X(int, Score) \
    X(float, TimeLife) \
    X(float, Ranger) \
    X(int, HpDefault) \
    X(int, MoveSpeed) \
    X(float, delayAtk) \
    X(int, DameType) \
    X(std::vector<ATK>, ATKList) \
    X(float, RateCrist) \
    X(float, RateDodge) \
    X(float, RateDrop) \
    X(float, MCRegen) \
    X(::ESC, ESC) \
    X(std::vector<SlotItem>, Droplist) \
    X(int, DameATK1) \
    X(int, DameATK2) \
    X(int, DameATK3) \
    X(float, RateATK1) \
    X(float, RateATK2) \
    X(float, RateATK3)
    QL_RECORD(MonsterDb, MONSTERDB_FIELDS)
#undef MONSTERDB_FIELDS
};
