#pragma once
#include "platform/core/Behaviour.h"

namespace ql {
class Button;
}

/// A pause button of its own: when it starts it wires the Button on its object to Pause_OnClick,
/// which opens the pause overlay "PauseMenu" (nothing while that overlay or one it leads to is
/// open; see PauseMenuGame).
class pauseOnClick : public ql::Behaviour {
public:
    /// The button on the same object, found when the behaviour starts.
    ql::Button* button = nullptr;

    void Start() override;
    void Pause_OnClick();
    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;
};
