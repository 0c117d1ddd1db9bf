#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/UpgradePlayerDb.h"

/// The stat-upgrade tracks, four per hero kind: element (kind - 1) * 4 + (row - 1).
class UpgradePlayers {
#define UPGRADEPLAYERS_FIELDS(X) \
    X(std::vector<UpgradePlayerDb>, UpgradeList)
    QL_RECORD(UpgradePlayers, UPGRADEPLAYERS_FIELDS)
#undef UPGRADEPLAYERS_FIELDS
};
