#pragma once
#include "data/RealTimeDb.h"
#include "data/RecordHolderOf.h"
#include "data/RecordSlots.h"
#include "data/TimeStatic.h"

/// Holder of the regeneration timers (RealTimeDb). It loads the record by itself when it is created, before
/// any behaviour starts.
class realtime : public RecordHolderOf<RealTimeDb, RealTimeSlot, HolderLoad::OnAwake> {
public:
    /// The shared timer record (TimeStatic) never points into a holder that is gone.
    void OnDestroy() override {
        if (TimeStatic::realTimeStatic == &RealTime) TimeStatic::realTimeStatic = nullptr;
    }
};
