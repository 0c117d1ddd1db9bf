#pragma once

#include "data/RecordFields.h"

/// Stars of one campaign level.
class MapDb {
#define MAPDB_FIELDS(X) \
    X(int, IdMap) \
    X(int, Star)
    QL_RECORD(MapDb, MAPDB_FIELDS)
#undef MAPDB_FIELDS
};
