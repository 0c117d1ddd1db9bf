#include "content/ui/WheelPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

long WheelPointer::Phase(float rotation) const {
    // Rotations that differ by a hair from a multiple of the step (a wheel at rest on one) count
    // as on it.
    return static_cast<long>(std::floor(rotation / pegStep + 1e-4f));
}

void WheelPointer::Start() {
    lastRotation_ = wheel ? wheel->transform().localRotation() : 0.f;
    lastPhase_ = Phase(lastRotation_);
}

void WheelPointer::Update() {
    const float dt = ql::Time::deltaTime();
    if (dt <= 0.f || !wheel || pegStep <= 0.f) return;
    const float rotation = wheel->transform().localRotation();
    if (std::fabs(rotation - lastRotation_) > 360.f) {
        // Set back to rest between openings, not turned: no peg passed.
        lastRotation_ = rotation;
        lastPhase_ = Phase(rotation);
    }
    const float speed = (rotation - lastRotation_) / dt;
    const long phase = Phase(rotation);
    if (phase != lastPhase_) {
        ticks_ += static_cast<int>(std::labs(phase - lastPhase_));
        const float push = std::clamp(std::fabs(speed) * throwPerSpeed, minThrow, maxThrow);
        // The rim carries the flap its own way: a wheel turning clockwise (negative) throws it
        // clockwise too.
        const float toward = speed < 0.f ? -1.f : 1.f;
        if (angle_ * toward < push) {
            angle_ = toward * push;
            velocity_ = 0.f;
        }
    }
    lastPhase_ = phase;
    lastRotation_ = rotation;
    // The spring, in small steps so that a long frame cannot make it blow up.
    const int steps = std::max(1, static_cast<int>(std::ceil(dt / 0.004f)));
    const float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        velocity_ += (-stiffness * angle_ - damping * velocity_) * h;
        angle_ += velocity_ * h;
    }
    angle_ = std::clamp(angle_, -maxThrow, maxThrow);
    transform().SetLocalRotation(angle_);
}
