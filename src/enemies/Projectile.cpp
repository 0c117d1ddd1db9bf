/*
 * Moves an arrow along an arc whose end points are fixed in Start. Each Update steps x and derives
 * y from it, so no velocity or progress is stored.
 */
#include "enemies/Projectile.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
constexpr float kRadToDeg = 57.29578f;

float MoveTowards(float from, float to, float maxStep) {
    // Returns the target value itself on the last step; the exact x comparison that ends the
    // flight depends on this.
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}
}  // namespace

void Projectile::Start() {
    Player = engine().FindWithTag("Player");
    startPos = transform().position();
    // Without a hero the target is the arrow's own place, so the first Update removes it.
    targetPos = Player.get() ? Player->transform().position() : startPos;
}

void Projectile::Update() {
    const float x0 = startPos.x, y0 = startPos.y;
    const float x1 = targetPos.x, y1 = targetPos.y;
    const float dist = x1 - x0;
    const ql::Vec2 here = transform().position();
    const float nextX = MoveTowards(here.x, x1, speed * ql::Time::deltaTime());
    if (dist == 0.f) {
        // Shot straight down at its own feet: nowhere to fly.
        nextPos = targetPos;
    } else {
        const float baseY = y0 + (y1 - y0) * (nextX - x0) / dist;
        // Flying from x 0 to 8 with arcHeight 1, x = 2 gives 2 * -6 / -16 = 0.75 and x = 4 gives
        // the peak of 1. Squaring dist makes it work in both directions.
        const float arc = arcHeight * (nextX - x0) * (nextX - x1) / (-0.25f * dist * dist);
        nextPos = {nextX, baseY + arc};
        const ql::Vec2 step = nextPos - here;
        if (step.x != 0.f || step.y != 0.f) transform().SetRotation(std::atan2(step.y, step.x) * kRadToDeg);
        transform().SetPosition(nextPos);
    }
    if (nextPos.x == x1) engine().Destroy(gameObject());
}
