#pragma once
#include "data/RealTimeDb.h"

/// The timer record shared by the regeneration timers. It points at the live record of the
/// `realtime` holder that the regeneration behaviour took it from, and is null before that and
/// after that holder is gone.
class TimeStatic {
public:
    inline static RealTimeDb* realTimeStatic = nullptr;
};
