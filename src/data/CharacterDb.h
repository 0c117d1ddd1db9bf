#pragma once

#include "data/RecordFields.h"

/// One character slot; IdChoose is the position + 1 and IdMC 0 marks an empty slot.
class CharacterDb {
#define CHARACTERDB_FIELDS(X) \
    X(int, IdChoose) \
    X(int, IdMC) \
    X(NullableString, Name) \
    X(int, Level)
    QL_RECORD(CharacterDb, CHARACTERDB_FIELDS)
#undef CHARACTERDB_FIELDS
};
