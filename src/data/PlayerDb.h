#pragma once

#include "data/RecordFields.h"

/// The profile shared by every character slot: balances, the hero kind in play and progress.
class PlayerDb {
#define PLAYERDB_FIELDS(X) \
    X(int, Coin) \
    X(int, Gem) \
    X(int, Power) \
    X(int, Energy) \
    X(int, IAP) \
    X(int, MC) \
    X(int, LvCamping) \
    X(int, LvBloodCastle) \
    X(int, LvDefenseBase) \
    X(int, Score)
    QL_RECORD(PlayerDb, PLAYERDB_FIELDS)
#undef PLAYERDB_FIELDS
};
