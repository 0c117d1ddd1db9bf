#pragma once
#include <string>

#include "data/DefenseBaseDb.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the base-defence level (DefenseBaseDb). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class defence : public ql::Behaviour {
public:
    /// The live record.
    DefenseBaseDb Player;

    /// Replaces Player by the stored record; throws RecordLoadError (and keeps Player) when it cannot.
    void Load() { RecordHolder::Load(Player, dataPath); }
    /// Writes Player; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Player, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
