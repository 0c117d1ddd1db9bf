#pragma once
#include <string>

#include "data/StringDBs.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the string table (StringDBs). It starts with an empty record and never loads by itself.
class stringdb : public ql::Behaviour {
public:
    /// The live record.
    StringDBs StringDbs;

    /// Replaces StringDbs by the stored record; throws RecordLoadError (and keeps StringDbs) when it cannot.
    void Load() { RecordHolder::Load(StringDbs, dataPath); }
    /// Writes StringDbs; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(StringDbs, dataPath); }

    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
