#pragma once
#include <string>

#include "data/MCDbs.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the hero kinds (MCDbs). It loads the record by itself when it starts.
class mc : public ql::Behaviour {
public:
    /// The live record.
    MCDbs Player;

    /// Replaces Player by the stored record; throws RecordLoadError (and keeps Player) when it cannot.
    void Load() { RecordHolder::Load(Player, dataPath); }
    /// Writes Player; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Player, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
