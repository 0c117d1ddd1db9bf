#pragma once

#include "data/RecordFields.h"

/// One weekly reward: day 1 Monday to 7 Sunday; the item's name ("Gold", "Energy", "IAP") says what it pays.
class RewardDb {
#define REWARDDB_FIELDS(X) \
    X(int, IdReward) \
    X(int, IdItem) \
    X(int, Count) \
    X(int, Status)
    QL_RECORD(RewardDb, REWARDDB_FIELDS)
#undef REWARDDB_FIELDS
};
