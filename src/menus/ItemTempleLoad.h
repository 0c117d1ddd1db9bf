#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class ItemTempleShow;
class mc;
namespace ql {
class GameObject;
}

/// The temple's list of hero kinds (on the object named "Event"): one row per hero record, in
/// list order, rebuilt after every purchase or change of the kind in play. Like `closeOnClick`,
/// it also closes a scene.
class ItemTempleLoad : public ql::Behaviour {
public:
    mc* Mc = nullptr;
    /// The row template (a registered template name).
    std::string ItemTemple;
    ql::GameObject* ContentView = nullptr;
    /// The detail overlay the rows open.
    ItemTempleShow* Detail = nullptr;
    float RowStep = 244.f;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void Load();
    void OnClick(const std::string& NameScene);

    const ql::OperationTable* Operations() const override;
};
