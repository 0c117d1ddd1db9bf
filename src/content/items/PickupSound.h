#pragma once
#include "platform/core/Behaviour.h"

/// The chime of a pickup the hero took: when the pickup goes after its ItemControl was picked,
/// the hero's sound player plays "Sounds/Player/War/" + `SoundName` (through the hero's own
/// source, at the sound-effect volume). A pickup removed any other way is silent.
class PickupSound : public ql::Behaviour {
public:
    const char* SoundName = "Pickup";

    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }
};
