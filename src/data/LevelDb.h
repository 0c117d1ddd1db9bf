#pragma once

#include "data/RecordFields.h"

/// One entry of the hero level table: a hero of level L rises when the profile score passes entry L's Score.
class LevelDb {
#define LEVELDB_FIELDS(X) \
    X(int, IdLevel) \
    X(int, Score) \
    X(int, HpUp)
    QL_RECORD(LevelDb, LEVELDB_FIELDS)
#undef LEVELDB_FIELDS
};
