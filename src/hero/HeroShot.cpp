/*
 * Helpers without state that turn a hero's transform into a facing, an angle and a direction, and
 * spawn a shot from them.
 */
#include "hero/HeroShot.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace HeroShot {

// A scale of exactly 0 counts as facing right.
float FacingSign(const ql::Transform& t) { return t.lossyScale().x < 0.f ? -1.f : 1.f; }

float HorizontalScale(const ql::Transform& t) { return std::fabs(t.lossyScale().x); }

float FacingRotation(float facingSign) { return facingSign < 0.f ? 180.f : 0.f; }

// Degrees become radians first: 0 gives (1, 0), 90 gives about (0, 1).
ql::Vec2 Direction(float degrees) {
    const float r = degrees * 3.14159265f / 180.f;
    return {std::cos(r), std::sin(r)};
}

ql::Vec2 PointOr(const ql::GameObject* point, ql::Vec2 fallback) { return point ? point->transform().position() : fallback; }

ql::GameObject* Launch(std::string_view name, ql::Vec2 at, float rotation, ql::Vec2 velocity, ql::Vec2 scale) {
    if (name.empty()) return nullptr;
    ql::GameObject* shot = ql::Engine::Get().Spawn(name, at, rotation);
    if (!shot) return nullptr;
    // One non-zero component is enough to replace the whole scale, so pass both: {2, 0} would
    // flatten the shot.
    if (scale.x != 0.f || scale.y != 0.f) shot->transform().SetLocalScale(scale);
    if (auto* body = shot->GetComponent<ql::Rigidbody2D>()) body->SetVelocity(velocity);
    return shot;
}

}  // namespace HeroShot
