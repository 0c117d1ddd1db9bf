#pragma once

/// The templates the ranged heroes' attacks spawn: shots that fly (with a hit detector, a
/// lifetime and an impact), the area effects that land (with a damage area that gives every
/// monster inside the hero's normal hit once), and the impacts. Each kind has its own look that
/// reads at phone size: the gunner's gold tracers and blue shells, the archer's wooden arrows and
/// green skill arrow, the mage's violet orbs, white-blue bolts, ground blasts, lightning strikes
/// and storms.
namespace HeroProjectiles {

// Flying shots.
inline constexpr const char* Bullet = "HeroBullet";
inline constexpr const char* BulletHeavy = "HeroBulletHeavy";
inline constexpr const char* Arrow = "HeroArrow";
inline constexpr const char* ArrowSkill = "HeroArrowSkill";
inline constexpr const char* MagicBall = "HeroMagicBall";
inline constexpr const char* Bolt = "HeroMagicBolt";
// Area effects.
inline constexpr const char* BulletRain = "HeroBulletRain";
inline constexpr const char* ArrowRain = "HeroArrowRain";
inline constexpr const char* ArrowRainTail = "HeroArrowRainTail";
inline constexpr const char* Blast = "HeroMagicBlast";
inline constexpr const char* Strike = "HeroMagicStrike";
inline constexpr const char* Storm = "HeroMagicStorm";
// Impacts.
inline constexpr const char* BulletSpark = "HeroBulletSpark";
inline constexpr const char* ArrowSplinter = "HeroArrowSplinter";
inline constexpr const char* MagicBurst = "HeroMagicBurst";

/// The layer of the flying shots: they meet the monsters' hit boxes and the ground, nothing else.
inline constexpr const char* Layer = "HeroShot";

/// Registers the templates and the layer.
void Register();

}  // namespace HeroProjectiles
