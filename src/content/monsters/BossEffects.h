#pragma once

/// The attack effects of the bosses, each drawn facing +x with its feet on its origin, warning
/// before it hurts (BossTelegraph) and hurting through a fixed-damage area (EnemySkillControl)
/// armed by the boss that spawns it:
///  - "ThornBurst": the Thornmother's thicket of thorns bursting from a glowing ground mark;
///  - "WyrmFireball" (a diving fireball, FireballDive) and the "WyrmFireBlast" it leaves;
///  - "WyrmMeteor": a falling stone of fire on a ground mark, spawned below the field and lifted
///    onto it;
///  - "WyrmScythe": the Cinder Wyrm's sweeping blade of flame.
namespace BossEffects {
inline constexpr const char* ThornBurst = "ThornBurst";
inline constexpr const char* Fireball = "WyrmFireball";
inline constexpr const char* FireBlast = "WyrmFireBlast";
inline constexpr const char* Meteor = "WyrmMeteor";
inline constexpr const char* Scythe = "WyrmScythe";
void Register();
}  // namespace BossEffects
