#pragma once
#include "platform/core/Behaviour.h"

namespace ql {
class GameObject;
class WorldRenderer;
}  // namespace ql

/// Makes a resting pickup catch the eye: its drawing bobs gently and its halo breathes. Only the
/// drawing child moves, so the pickup's body and colliders stay where the physics put them.
class PickupGlint : public ql::Behaviour {
public:
    /// The drawing child that bobs, and the halo whose alpha pulses.
    ql::GameObject* art = nullptr;
    ql::WorldRenderer* halo = nullptr;
    float bobHeight = 0.06f;
    float period = 1.1f;

    void Awake() override;
    void Update() override;

private:
    float phase_ = 0.f;
};
