#pragma once

/// The archer monster's arrow ("MonsterArrow"): a thorn-tipped shaft pointing along +x with a
/// trigger box on the layer "EnemyReach" (which meets only the hero), flown in an arc by
/// Projectile and hurting through ColliderMonsterCung.
namespace MonsterArrow {
inline constexpr const char* Name = "MonsterArrow";
void Register();
}  // namespace MonsterArrow
