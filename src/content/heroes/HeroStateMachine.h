#pragma once
#include <memory>
#include <string>

#include "content/heroes/HeroKinds.h"

namespace ql {
class AnimatorController;
}

/// The state machine of each hero kind, data in assets/anim/heroes/<puppet name>.json (layer
/// "Base"; each state starts its own puppet clip through its state behaviour). Parameters:
/// bool "start", "die", "gethit", "inbag", "jump"; int "speed", "attack", "jumpcount"; trigger
/// "transition".
///
/// States: the entrance ("Appear", or "Show" for the bow and gun heroes, the default state),
/// "Idle", "Run", "Jump" (take-off), "JumpI" (airborne), the ground steps "McAtkGroundStepa",
/// "McAtkGroundStepB", "McAtkGroundStepC" and "McAtkGroundStepd" (the gun hero's fourth is the
/// rising "JumpAttack4"), the recovery "McAtkgroundPre2Idle", the air steps "McJumpATKStepA" …
/// "McJumpATKStepD", the slam "McJumpATKEnd", the landing "McJumpATKToGround", "GetHit" and
/// "Die" (from any state once "die" is set).
///
/// A step leads to the next at its end while "attack" has been counted past it, else to the
/// recovery, whose first frame resets the counter (GetAttack2Zero); air combos end with the slam
/// (JumpDown) and the landing. The clips call the hero's operations: the melee steps open and
/// close the circular hit area (SetPropertiesCircleCollider2D) at their blows, heavy steps add
/// to the attack value while they last (DameUp/DameDown) and shake the camera (ShakingEnable2/
/// ShakingDisable2), the run raises dust at its footfalls (StartEffect), and the shows end with
/// MoveHeroCungAfterShow / MoveHeroSungAfterShow. The ranged kinds' steps also call their shot
/// operations by name (ActionBanVienDan, ActionHeroPhep, ShowVongBayAttack3), and every clip
/// calls its sound (PlayATKGroundStepA …, PlayATKAirStepA …, PlayDJump, PlayDRun, PlayDGetHit,
/// PlayDDeath, PlayDStart). The clips' lengths and event times are those of HeroClips, which the
/// puppet animations are built with too.
namespace HeroStateMachine {

/// The resource path of a kind's machine ("anim/heroes/HeroSword.json").
std::string Path(HeroKind kind);
/// Loaded once per kind and shared (null, with a logged error, when the data cannot load).
std::shared_ptr<const ql::AnimatorController> For(HeroKind kind);

/// The skill sets the hero wears while a skill runs (mainSkillControll): slot 0 skill 1, 1 skill 2,
/// 2 the dash; "anim/heroes/<puppet>Skill1.json", "…Skill2.json", "…Luot.json". Each has one state
/// that plays the puppet's "Skill1", "Skill2" or "SkillLuot" and ends the skill with its last call
/// (SetEffectToDefault1), and "Die" from any state. The dash's state is named "Run", so that the
/// stick steers the dash at the dash's speed. The shield bearer has a dash set only: its skill 1
/// and 2 are the whirlwind and the red shield (empty path).
std::string SkillPath(HeroKind kind, int slot);
/// Loaded once and shared; null when the kind has no set in that slot (or it cannot load).
std::shared_ptr<const ql::AnimatorController> SkillSet(HeroKind kind, int slot);
/// The skill records of a kind's skill 1, skill 2 and dash: the second, third and fourth of the
/// kind's four rows in the skill table (IdSkill (kind − 1) × 4 + 2 … + 4).
int SkillId(HeroKind kind, int slot);

}  // namespace HeroStateMachine
