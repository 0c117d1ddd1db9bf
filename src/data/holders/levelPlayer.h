#pragma once
#include <string>

#include "data/LevelPlayers.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the hero level table (LevelPlayers). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class levelPlayer : public ql::Behaviour {
public:
    /// The live record.
    LevelPlayers Level;

    /// Replaces Level by the stored record; throws RecordLoadError (and keeps Level) when it cannot.
    void Load() { RecordHolder::Load(Level, dataPath); }
    /// Writes Level; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Level, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
