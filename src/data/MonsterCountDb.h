#pragma once

#include "data/RecordFields.h"

/// A kill count per monster kind (stored, not read).
class MonsterCountDb {
#define MONSTERCOUNTDB_FIELDS(X) \
    X(int, IdMonsterCount) \
    X(int, IdMonster) \
    X(int, KillCount)
    QL_RECORD(MonsterCountDb, MONSTERCOUNTDB_FIELDS)
#undef MONSTERCOUNTDB_FIELDS
};
