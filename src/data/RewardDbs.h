#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/RewardDb.h"

/// The weekly rewards, one per day.
class RewardDbs {
#define REWARDDBS_FIELDS(X) \
    X(std::vector<RewardDb>, RewardDbList)
    QL_RECORD(RewardDbs, REWARDDBS_FIELDS)
#undef REWARDDBS_FIELDS
};
