#pragma once
#include <string_view>

#include "platform/core/Vec2.h"

namespace ql {
class GameObject;
class Transform;
}  // namespace ql

/// What the ranged heroes' attack components share: how they read the hero's facing and launch
/// a shot.
///
/// The hero faces left while the x scale of its object is negative (mainController). The attack
/// components sit on that object, so their *facing sign* is the sign of their own world x scale
/// and their *horizontal scale* its size: a hero drawn at scale 1 fires at the speeds set on the
/// component whichever way it faces. The *facing rotation* of a shot is 0° facing right and 180°
/// facing left, about the depth axis.
namespace HeroShot {

/// +1 facing right, −1 facing left.
float FacingSign(const ql::Transform& t);
/// The size of the horizontal scale (always ≥ 0).
float HorizontalScale(const ql::Transform& t);
/// 0 facing right, 180 facing left.
float FacingRotation(float facingSign);
/// The unit vector at `degrees` from +x.
ql::Vec2 Direction(float degrees);
/// The world position of a muzzle point, or `fallback` when the point is missing.
ql::Vec2 PointOr(const ql::GameObject* point, ql::Vec2 fallback);

/// Spawns the template `name` at `at` turned by `rotation` degrees and gives its body the
/// velocity `velocity` once (a shot without a body just stands there). `scale`, when not zero,
/// replaces the copy's scale. Returns the copy, or null when no template has that name.
ql::GameObject* Launch(std::string_view name, ql::Vec2 at, float rotation, ql::Vec2 velocity, ql::Vec2 scale = {});

}  // namespace HeroShot
