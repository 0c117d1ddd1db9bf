#pragma once
#include <string>

#include "data/MonsterFxDbs.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the monster effects (MonsterFxDbs). It loads the record by itself when it starts. The game never
/// saves this record (it is game data read from its shipped copy).
class monsterFx : public ql::Behaviour {
public:
    /// The live record.
    MonsterFxDbs Player;

    /// Replaces Player by the stored record; throws RecordLoadError (and keeps Player) when it cannot.
    void Load() { RecordHolder::Load(Player, dataPath); }
    /// Writes Player; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Player, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
