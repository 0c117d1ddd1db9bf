#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ql {
class Button;
}

/// The way back out of an overlay without a pointer: when the virtual button `virtualButton`
/// ("Pause": Esc on the keyboard, Start on a gamepad) goes down, `target` is clicked, exactly as
/// a tap would (nothing while it is not interactable). Of several open overlays only the one
/// opened last answers.
class BackKey : public ql::Behaviour {
public:
    ql::Button* target = nullptr;
    std::string virtualButton = "Pause";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
