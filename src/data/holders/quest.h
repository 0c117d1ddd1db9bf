#pragma once
#include <string>

#include "data/QuestDbs.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the quests (QuestDbs). It loads the record by itself when it starts.
class quest : public ql::Behaviour {
public:
    /// The live record.
    QuestDbs Quest;

    /// Replaces Quest by the stored record; throws RecordLoadError (and keeps Quest) when it cannot.
    void Load() { RecordHolder::Load(Quest, dataPath); }
    /// Writes Quest; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Quest, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
