#pragma once
#include "platform/core/Behaviour.h"

/// Removes its object `destroyTime` seconds after it starts (spawned effects).
class DestroyByTime : public ql::Behaviour {
public:
    float destroyTime = 0.3f;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};
