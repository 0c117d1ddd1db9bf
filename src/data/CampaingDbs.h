#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/CampaingDb.h"

/// The campaign levels in button order; entry n - 1 has IdCampaing n.
class CampaingDbs {
#define CAMPAINGDBS_FIELDS(X) \
    X(std::vector<CampaingDb>, CampaingDbList)
    QL_RECORD(CampaingDbs, CAMPAINGDBS_FIELDS)
#undef CAMPAINGDBS_FIELDS
};
