#pragma once
#include <string>

#include "data/RecordFields.h"
#include "data/RecordHolder.h"
#include "platform/core/Behaviour.h"

/// When a record holder fills its live record from the store by itself.
enum class HolderLoad {
    OnStart,  ///< in Start, before the holder's first frame
    OnAwake,  ///< in Awake, when the holder is created, before any behaviour starts
    Never,    ///< only when Load is called; until then the record is as constructed
};

/// A behaviour that keeps one live record of class T for the scene. The record is a public member
/// under the game's own name for it, which `Slot<T>` gives (RecordSlots.h): `player` keeps its
/// PlayerDb as `Player`, `quest` its QuestDbs as `Quest`. The record name is always the one of
/// T (DataRader::RecordName), so every holder of the same class shares one file.
///
/// The game's holders are thin classes of their own over this template (data/holders/), so that
/// other rooms can forward-declare them by name.
template <rec::Record T, template <class> class Slot, HolderLoad When = HolderLoad::OnStart>
class RecordHolderOf : public ql::Behaviour, public Slot<T> {
public:
    using Record = T;

    /// Replaces the live record by the stored one; throws RecordLoadError (and keeps the live
    /// record as it was) when it cannot.
    void Load() { RecordHolder::Load(Live(), dataPath); }
    /// Writes the live record; false (and a log line) when it could not be saved.
    bool Save() { return RecordHolder::Save(Live(), dataPath); }

    void Awake() override {
        if constexpr (When == HolderLoad::OnAwake) Load();
    }
    void Start() override {
        if constexpr (When == HolderLoad::OnStart) Load();
    }
    bool WantsFrameHooks() const override { return false; }

private:
    // The slot's one member, whatever the game calls it.
    T& Live() {
        auto& [record] = static_cast<Slot<T>&>(*this);
        return record;
    }

    std::string dataPath;
};
