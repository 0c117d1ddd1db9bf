#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/LevelDb.h"

/// The hero level table, indexed by hero level (entry 0 is never read).
class LevelPlayers {
#define LEVELPLAYERS_FIELDS(X) \
    X(std::vector<LevelDb>, LevelPlayerList)
    QL_RECORD(LevelPlayers, LEVELPLAYERS_FIELDS)
#undef LEVELPLAYERS_FIELDS
};
