#pragma once
#include <string>

#include "data/UpgradePlayers.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the stat-upgrade tracks (UpgradePlayers). It loads the record by itself when it starts.
class upgradePlayer : public ql::Behaviour {
public:
    /// The live record.
    UpgradePlayers upgrade;

    /// Replaces upgrade by the stored record; throws RecordLoadError (and keeps upgrade) when it cannot.
    void Load() { RecordHolder::Load(upgrade, dataPath); }
    /// Writes upgrade; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(upgrade, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
