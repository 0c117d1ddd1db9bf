#pragma once
#include <string>

#include "data/RealTimeDb.h"
#include "data/RecordHolder.h"
#include "data/TimeStatic.h"
#include "platform/core/Behaviour.h"

/// Holder of the regeneration timers (RealTimeDb). It loads the record by itself when it is created, before
/// any behaviour starts.
class realtime : public ql::Behaviour {
public:
    /// The live record.
    RealTimeDb RealTime;

    /// Replaces RealTime by the stored record; throws RecordLoadError (and keeps RealTime) when it cannot.
    void Load() { RecordHolder::Load(RealTime, dataPath); }
    /// Writes RealTime; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(RealTime, dataPath); }

    void Awake() override { Load(); }
    void OnDestroy() override {
        if (TimeStatic::realTimeStatic == &RealTime) TimeStatic::realTimeStatic = nullptr;
    }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
