#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/MCDb.h"

/// The hero kinds; element i is the kind with IdMC i + 1.
class MCDbs {
#define MCDBS_FIELDS(X) \
    X(std::vector<MCDb>, MC)
    QL_RECORD(MCDbs, MCDBS_FIELDS)
#undef MCDBS_FIELDS
};
