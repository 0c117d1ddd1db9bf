#pragma once

#include "data/RecordFields.h"

/// One monster to spawn in a phase. Xstay/Ystay are level units (world units for monster 18).
class Turn {
#define TURN_FIELDS(X) \
    X(int, Delay) \
    X(int, IdMonster) \
    X(int, SideStart) \
    X(float, Xstay) \
    X(float, Ystay)
    QL_RECORD(Turn, TURN_FIELDS)
#undef TURN_FIELDS
};
