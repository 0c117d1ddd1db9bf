#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

/// The jolt of a strong hit on the main camera (the hero calls Shake on the object tagged
/// "MainCamera"). A shake lasts shake_intensity / shake_decay sixtieths of a second (0.5 s): each
/// frame the object is pushed off its resting place by a random point of the unit disc times an
/// amplitude that falls linearly from shake_intenity to 0, and then rests exactly where it would
/// be without the shake.
///
/// The push is applied on top of whatever else moves the object (the camera follower keeps
/// moving it during a shake): the resting place follows every move that is not the shake's own,
/// so nothing accumulates and the follower's motion is never overwritten. A hit during a shake
/// restarts it at full strength around the same resting place.
class CameraShakeControl : public ql::Behaviour {
public:
    /// The resting place (world) and the rotation when the last shake was asked for.
    ql::Vec2 originPosition{};
    float originRotation = 0.f;
    /// What the counter loses per sixtieth of a second.
    float shake_decay = 0.f;
    /// Remaining shake, counting down from 0.3 (0: not shaking).
    float shake_intensity = 0.f;
    /// Amplitude at the start of the shake, world units.
    float shake_intenity = 0.f;

    /// Starts a shake (or restarts the running one at full strength, keeping its rest place).
    void Shake();
    /// The push of the current frame (zero when not shaking).
    ql::Vec2 offset() const { return offset_; }

    void Update() override;
    const ql::OperationTable* Operations() const override;

private:
    /// The resting place and the last position written, in the parent's space (local positions
    /// round-trip exactly, so a finished shake leaves the object exactly at rest).
    ql::Vec2 rest_{};
    ql::Vec2 written_{};
    ql::Vec2 offset_{};
};
