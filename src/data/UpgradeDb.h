#pragma once

#include "data/RecordFields.h"

/// One skill-upgrade price: raising a skill from level L costs entry L - 1.
class UpgradeDb {
#define UPGRADEDB_FIELDS(X) \
    X(int, IdUpgrade) \
    X(int, CoinUp)
    QL_RECORD(UpgradeDb, UPGRADEDB_FIELDS)
#undef UPGRADEDB_FIELDS
};
