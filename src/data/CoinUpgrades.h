/*
 * Wraps a list of UpgradeDb entries as the only field of one record.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/UpgradeDb.h"

/// The skill-upgrade prices.
class CoinUpgrades {
#define COINUPGRADES_FIELDS(X) \
    X(std::vector<UpgradeDb>, UpgradePlayerList)
    QL_RECORD(CoinUpgrades, COINUPGRADES_FIELDS)
#undef COINUPGRADES_FIELDS
};
