#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class camping;
namespace ql {
class GameObject;
}

/// Builds the campaign level list: when it starts it loads the levels through the `camping`
/// holder of the object named "database" and spawns one copy of the level-button template per
/// level, in list order, under `ViewContent`. Copy n (from 1) is named "n", carries level n and
/// the level's energy price in its `chooseLevel`, and shows the level's name in its first text
/// and the price followed by " Energy" in its second.
class LoadLevelControll : public ql::Behaviour {
public:
    /// The level-button template (a registered template name).
    std::string Button;
    ql::GameObject* ViewContent = nullptr;
    /// Found on "database" when it starts.
    camping* Campaing = nullptr;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};
