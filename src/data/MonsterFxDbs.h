#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/MonsterFxDb.h"

/// The monster effects, by monster id (IdMonsterFX).
class MonsterFxDbs {
#define MONSTERFXDBS_FIELDS(X) \
    X(std::vector<MonsterFxDb>, MonsterFxList)
    QL_RECORD(MonsterFxDbs, MONSTERFXDBS_FIELDS)
#undef MONSTERFXDBS_FIELDS
};
