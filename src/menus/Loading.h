#pragma once
#include "platform/core/Behaviour.h"

/// The spinner on loading screens: turns at a constant speed.
class Loading : public ql::Behaviour {
public:
    /// Degrees per second.
    int speedRotate = 15;
    void Update() override;
};
