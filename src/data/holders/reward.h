#pragma once
#include <string>

#include "data/RewardDbs.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the weekly rewards (RewardDbs). It loads the record by itself when it starts.
class reward : public ql::Behaviour {
public:
    /// The live record.
    RewardDbs Reward;

    /// Replaces Reward by the stored record; throws RecordLoadError (and keeps Reward) when it cannot.
    void Load() { RecordHolder::Load(Reward, dataPath); }
    /// Writes Reward; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Reward, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
