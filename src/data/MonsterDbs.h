/*
 * Holds every MonsterDb by value in one record, so copying it copies them all.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/MonsterDb.h"

/// The monster kinds.
class MonsterDbs {
#define MONSTERDBS_FIELDS(X) \
    X(std::vector<MonsterDb>, MonsterDbList)
    QL_RECORD(MonsterDbs, MONSTERDBS_FIELDS)
#undef MONSTERDBS_FIELDS
};
