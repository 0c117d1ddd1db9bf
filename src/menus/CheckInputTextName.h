#pragma once
#include "platform/core/Behaviour.h"

namespace ql {
class GameObject;
class Text;
}  // namespace ql

/// On the hero choice's name label: once a name is there during the first-time tutorial, the
/// tutorial moves on to its confirm step.
class CheckInputTextName : public ql::Behaviour {
public:
    ql::GameObject* Tutorial_01 = nullptr;
    ql::GameObject* Tutorial_02 = nullptr;
    ql::GameObject* Tutorial_02_CheNhanVat = nullptr;
    ql::GameObject* Tutorial_03 = nullptr;

    void Awake() override;
    void Update() override;

private:
    ql::Text* text_ = nullptr;
};
