#pragma once
#include "content/heroes/HeroKinds.h"

namespace ql {
class GameObject;
}

/// The shooting component of the ranged kinds, set on the hero template: the bow hero's
/// AttackHeroCung, the gun hero's WeaponManager, the magic hero's AttackPhep, with their muzzle
/// points (children of the hero, so they mirror with it) and the templates of HeroProjectiles.
/// Muzzle points sit where the drawn weapon's tip is in the shooting poses; the rain, storm and
/// bullet-rain points stand on the ground ahead of the hero, where its skills land.
namespace HeroRangedWeapons {

/// Adds the kind's component to `hero` (nothing for the melee kinds).
void Arm(ql::GameObject& hero, HeroKind kind);

}  // namespace HeroRangedWeapons
