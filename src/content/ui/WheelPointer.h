#pragma once
#include "platform/core/Behaviour.h"

namespace ql {
class GameObject;
}

/// The lucky wheel's pointer: a flap on a hinge that the pegs on the wheel's rim push aside as
/// they pass and a spring brings back, so it ticks over every segment boundary while the wheel
/// turns, hard and fast at full speed and softly as the wheel slows. A damped spring, simulated
/// each frame: a peg passing under the flap (the wheel's rotation crossing a multiple of
/// `pegStep`) throws it towards the way the rim moves, by more the faster the rim goes.
class WheelPointer : public ql::Behaviour {
public:
    /// The turning wheel (its rotation is read).
    ql::GameObject* wheel = nullptr;
    /// Degrees between pegs: one at every segment boundary.
    float pegStep = 45.f;
    /// The spring (per second squared per degree) and its damping (per second).
    float stiffness = 420.f;
    float damping = 16.f;
    /// Degrees of throw per degree a second of rim speed, at least `minThrow`, at most `maxThrow`.
    float throwPerSpeed = 0.035f;
    float minThrow = 5.f;
    float maxThrow = 34.f;

    void Start() override;
    void Update() override;

    /// The flap's angle now (degrees from rest; the transform's rotation).
    float deflection() const { return angle_; }
    /// Pegs that have passed since the start.
    int ticks() const { return ticks_; }

private:
    long Phase(float rotation) const;
    float angle_ = 0.f;
    float velocity_ = 0.f;
    float lastRotation_ = 0.f;
    long lastPhase_ = 0;
    int ticks_ = 0;
};
