#pragma once

/// Lengths (seconds) of the heroes' puppet animations and the moments inside them. The heroes'
/// state machines (assets/anim/heroes) give their clips the same lengths, which a unit test holds
/// them to, and time their calls by the same moments (a blow's hit area opens 0.02 s before
/// kHitAt): moving a moment here means moving the calls there.
namespace HeroClips {

inline constexpr float kIdle = 1.2f;
inline constexpr float kRun = 0.56f;
inline constexpr float kJump = 0.3f;
inline constexpr float kJumpI = 0.5f;
inline constexpr float kAppear = 0.6f;
/// The bow and gun heroes' entrance: they travel kShowTravel units forward, then pose.
inline constexpr float kShow = 1.6f;
inline constexpr float kShowTravel = 3.f;
inline constexpr float kStep = 0.42f;
inline constexpr float kStepHeavy = 0.56f;
inline constexpr float kPre2Idle = 0.32f;
inline constexpr float kAirStep = 0.34f;
inline constexpr float kAirEnd = 0.3f;
inline constexpr float kAirLand = 0.28f;
inline constexpr float kGetHit = 0.3f;
inline constexpr float kDie = 1.f;
inline constexpr float kJumpAttack4 = 0.36f;

/// The skills' animations, played by the skill sets (assets/anim/heroes/<puppet>Skill1.json,
/// …Skill2.json, …Luot.json), whose last call (SetEffectToDefault1) sits 0.02 s before the end.
inline constexpr float kSwordSkill1 = 0.8f;
inline constexpr float kSwordSkill2 = 1.2f;
inline constexpr float kBowSkill1 = 0.9f;
inline constexpr float kBowSkill2 = 1.f;
inline constexpr float kGunSkill1 = 1.7f;
inline constexpr float kGunSkill2 = 1.f;
inline constexpr float kMagicSkill1 = 1.f;
inline constexpr float kMagicSkill2 = 1.2f;
inline constexpr float kSkillLuot = 0.5f;

/// When a step lands its blow (the hit area opens, a shot leaves) and how long the area stays open.
inline constexpr float kHitAt = 0.14f;
inline constexpr float kHeavyHitAt = 0.3f;
inline constexpr float kAirHitAt = 0.12f;
inline constexpr float kHitOpen = 0.1f;

}  // namespace HeroClips
