#pragma once
#include <string>

#include "data/SkillDbs.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// Holder of the skills (SkillDbs). It loads the record by itself when it starts.
class skill : public ql::Behaviour {
public:
    /// The live record.
    SkillDbs Skill;

    /// Replaces Skill by the stored record; throws RecordLoadError (and keeps Skill) when it cannot.
    void Load() { RecordHolder::Load(Skill, dataPath); }
    /// Writes Skill; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Skill, dataPath); }

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

private:
    std::string dataPath;
};
