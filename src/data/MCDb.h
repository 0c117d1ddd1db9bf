#pragma once

#include "data/RecordFields.h"

/// One hero kind: identity, prices in the temple and base stats. Copying a value copies every field
/// (the hero controller and character creation play with copies).
class MCDb {
#define MCDB_FIELDS(X) \
    X(int, IdMC) \
    X(NullableString, NameMC) \
    X(NullableString, Description) \
    X(int, CoinUnlock) \
    X(int, IAPUnlock) \
    X(float, HpDefault) \
    X(float, MpDefault) \
    X(float, MpRegen) \
    X(float, MpRegenTime) \
    X(int, AMDefault) \
    X(int, MRDefault) \
    X(float, DodgeDefault) \
    X(int, MoveSpeed) \
    X(int, LevelUp) \
    X(float, AnimationSpeed)
    QL_RECORD(MCDb, MCDB_FIELDS)
#undef MCDB_FIELDS
};
