#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// Flies a monster's arrow in an arc to where the hero stood when it was shot. When it starts it
/// takes the hero (tag "Player"), its own place as `startPos` and the hero's as `targetPos`; it
/// does not follow the hero afterwards. Each frame x moves toward the target's x by at most
/// `speed` × frame time (never past it); y is the straight line from start to target plus a
/// parabola that is 0 at both ends and `arcHeight` half way; the arrow turns along its step. It is
/// removed once its x is the target's x (at once when the two x coincide).
class Projectile : public ql::Behaviour {
public:
    /// World units per second along x.
    float speed = 10.f;
    float arcHeight = 1.f;
    ql::Ref<ql::GameObject> Player;
    ql::Vec2 startPos{}, targetPos{}, nextPos{};

    void Start() override;
    void Update() override;
};
