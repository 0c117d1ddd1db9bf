#pragma once

#include "data/RecordFields.h"

/// The regeneration timers: seconds left on each timer when they were last saved.
class RealTimeDb {
#define REALTIMEDB_FIELDS(X) \
    X(DateTime, LastTimeUpdate) \
    X(int, TimeEnergy) \
    X(int, TimeDefense) \
    X(int, TimeBlood)
    QL_RECORD(RealTimeDb, REALTIMEDB_FIELDS)
#undef REALTIMEDB_FIELDS
};
