#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/Turn.h"

/// One phase of a level: where it starts, the camera bounds while it runs, its spawn list.
class Phase {
#define PHASE_FIELDS(X) \
    X(int, StartPhase) \
    X(int, StartLockMap) \
    X(int, EndLockMap) \
    X(std::vector<Turn>, TurnList)
    QL_RECORD(Phase, PHASE_FIELDS)
#undef PHASE_FIELDS
};
