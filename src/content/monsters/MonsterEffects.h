#pragma once

/// The effect templates of monsters, all particles and shapes that remove themselves:
/// "MonsterBlood" (a spray from the body, on every hit that lands), "MonsterDust" (a puff made to
/// be shown at scale 5, from strikes and footfalls), "Effect Freeze" (an ice block with drifting
/// flakes, the width of the drawing; shown on a slowed monster until it is taken away) and
/// "MonsterExplosion" (the Powder Imp's blast).
namespace MonsterEffects {
inline constexpr const char* Blood = "MonsterBlood";
inline constexpr const char* Dust = "MonsterDust";
inline constexpr const char* Freeze = "Effect Freeze";
inline constexpr const char* Explosion = "MonsterExplosion";
/// Sorting order of effects drawn over monsters.
inline constexpr int kEffectOrder = 30;
void Register();
}  // namespace MonsterEffects
