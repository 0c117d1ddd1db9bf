#pragma once
#include "platform/core/Behaviour.h"

/// Removes its object `TimeDie` seconds after it starts (spawned effects).
class AutoDieAfterSecond : public ql::Behaviour {
public:
    float TimeDie = 0.5f;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};
