/*
 * Lists the record's fields once, as type and name pairs, and hands the list to QL_RECORD; a new
 * field needs one more X line.
 */
#pragma once

#include "data/RecordFields.h"

/// One monster attack.
class ATK {
#define ATK_FIELDS(X) \
    X(int, RankATK) \
    X(int, RangerATK) \
    X(float, Damage) \
    X(float, Rate) \
    X(int, DamageInfu) \
    X(int, Stun) \
    X(int, Knock) \
    X(float, MoveSlow) \
    X(int, Blind) \
    X(float, HpStealth) \
    X(float, MpStealth) \
    X(float, FXDuration) \
    X(float, RateCrist)
    QL_RECORD(ATK, ATK_FIELDS)
#undef ATK_FIELDS
};
