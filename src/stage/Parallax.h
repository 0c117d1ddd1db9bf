#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

namespace ql {
class Rigidbody2D;
}

/// A scenery layer that drifts with the camera at its own pace: while the main camera moves, the
/// layer's 2D body (on the same object; kinematic, no gravity) slides at `speed` in the camera's
/// direction, so a layer slower than the camera appears to fall behind — the farther the layer,
/// the closer its speed should be to the camera's. It stands still while the camera rests and
/// starts 1 s after the scene.
class Parallax : public ql::Behaviour {
public:
    /// Sliding speed, world units per second (scene value).
    float speed = 0.f;
    /// The main camera's object (found at start).
    ql::Ref<ql::GameObject> main;
    /// The camera position at the end of the last frame.
    ql::Vec2 oldV{};
    /// -1 while the camera moves left, +1 otherwise.
    float indexspeed = 1.f;
    /// The camera moved this frame.
    bool move = false;
    /// Set 1 s after start.
    bool update = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    ql::Rigidbody2D* body_ = nullptr;
};
