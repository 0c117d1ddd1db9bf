#pragma once
#include <string>

#include "data/Notifys.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the confirmation-box messages (Notifys). It loads the record by itself when it starts. The game
/// never saves this record (it is game data read from its shipped copy).
class Notify : public ql::Behaviour {
public:
    /// The live record.
    Notifys Notication;

    /// Replaces Notication by the stored record; throws RecordLoadError (and keeps Notication) when it
    /// cannot.
    void Load() { RecordHolder::Load(Notication, dataPath); }
    /// Writes Notication; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Notication, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
