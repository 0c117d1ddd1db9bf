#pragma once
#include <memory>

namespace ql {
class AnimatorController;
}
struct MonsterKind;

/// The state machine of a monster kind, shared by every copy (made on first use). It drives the
/// kind's puppet and follows the parameters the monster controller sets:
///  - "appear" plays until "isAppeared" is cleared, then "idle" and "walk" by "velocity";
///  - "atk_1".."atk_3" while "isAbleToAttack" with "nAttackCounter" 1..3, back to "idle" at the
///    end of the swing (each opens its weapon area for the strike, see MonsterWeaponSwing);
///  - "get_hit" on "gotHit", "fall" then "get_up" on "isFall";
///  - from anywhere "prepare_to_explode" on "isPrepareToExplode" (timed kinds), else "die" on
///    "isDead".
/// Clip events: "ShakingEnable" and "ShowDustOnAttack" at heavy strikes, "ShowDustOnMove" at the
/// footfalls of heavy walkers; the sounds "PlayAudioAtk1" (every attack), "PlayAudioStart",
/// "PlayAudioGetHit" and "PlayAudioDeath" as their clips begin.
namespace MonsterStateMachine {
std::shared_ptr<const ql::AnimatorController> For(const MonsterKind& kind);
/// The damage label's machine: "Idle", and "TextEffect" (the number rises and fades).
std::shared_ptr<const ql::AnimatorController> DamageLabel();
}  // namespace MonsterStateMachine
