#pragma once
#include <string>

#include "data/CoinUpgrades.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the skill-upgrade prices (CoinUpgrades). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class coinUpgrade : public ql::Behaviour {
public:
    /// The live record.
    CoinUpgrades upgrade;

    /// Replaces upgrade by the stored record; throws RecordLoadError (and keeps upgrade) when it cannot.
    void Load() { RecordHolder::Load(upgrade, dataPath); }
    /// Writes upgrade; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(upgrade, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
