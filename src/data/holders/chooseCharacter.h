#pragma once
#include <string>

#include "data/ChooseCharacters.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the character slots (ChooseCharacters). It loads the record by itself when it starts.
class chooseCharacter : public ql::Behaviour {
public:
    /// The live record.
    ChooseCharacters choose;

    /// Replaces choose by the stored record; throws RecordLoadError (and keeps choose) when it cannot.
    void Load() { RecordHolder::Load(choose, dataPath); }
    /// Writes choose; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(choose, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
