#pragma once

namespace ql {
class GameObject;
}

/// What the heroes' skills show in the world: the shield bearer's whirlwind and red shield (built
/// on the hero, hidden until a skill shows them), and the templates the skills spawn — the
/// whirlwind's fire ("HeroWhirlwindFire") and the sword hero's explosion ("HeroSwordExplosion").
/// They are made to read at phone size: big shapes, strong colours, a little motion.
namespace HeroSkillEffects {

inline constexpr const char* Fire = "HeroWhirlwindFire";
inline constexpr const char* Explosion = "HeroSwordExplosion";
/// The layer of the whirlwind's area: it meets the monsters' hit boxes and nothing else.
inline constexpr const char* Layer = "HeroSkill";

/// Registers the templates and the layer.
void Register();
/// The whirlwind "LocXoayKhien" under `hero`: its own kinematic body and trigger circle on the
/// layer "HeroSkill" (so the hero's controller does not take it for a hit area of its own), the
/// whirlwind behaviour (ColliderSkillHeroKhien, fire "HeroWhirlwindFire") and a spinning funnel.
/// Built inactive.
ql::GameObject& BuildWhirlwind(ql::GameObject& hero);
/// The red shield "SkeletonKhienDo" under `hero`: a glowing dome. Built inactive.
ql::GameObject& BuildRedShield(ql::GameObject& hero);

}  // namespace HeroSkillEffects
