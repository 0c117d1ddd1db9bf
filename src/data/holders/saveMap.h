#pragma once
#include <string>

#include "data/SaveMaps.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the stars per campaign level (SaveMaps). It loads the record by itself when it starts.
class saveMap : public ql::Behaviour {
public:
    /// The live record.
    SaveMaps Map;

    /// Replaces Map by the stored record; throws RecordLoadError (and keeps Map) when it cannot.
    void Load() { RecordHolder::Load(Map, dataPath); }
    /// Writes Map; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Map, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
