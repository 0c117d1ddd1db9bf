#pragma once
#include <string>

#include "data/MonsterCountDbs.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the kill-count table (MonsterCountDbs). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class monsterCount : public ql::Behaviour {
public:
    /// The live record.
    MonsterCountDbs Player;

    /// Replaces Player by the stored record; throws RecordLoadError (and keeps Player) when it cannot.
    void Load() { RecordHolder::Load(Player, dataPath); }
    /// Writes Player; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Player, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
