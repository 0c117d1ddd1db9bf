#pragma once
#include <memory>
#include <string>

namespace ql {
class AnimatorController;
}
struct MonsterKind;

/// The state machine of a monster kind, data in assets/anim/monsters/<puppet name>.json, shared
/// by every copy (loaded on first use). It drives the kind's puppet and follows the parameters
/// the monster controller sets:
///  - "appear" plays until "isAppeared" is cleared, then "idle" and "walk" by "velocity";
///  - "atk_1".."atk_3" while "isAbleToAttack" with "nAttackCounter" 1..3, back to "idle" at the
///    end of the swing (a melee attack opens its weapon area "Weapon<rank>" for the strike, see
///    MonsterWeaponSwing);
///  - "get_hit" on "gotHit", "fall" then "get_up" on "isFall";
///  - from anywhere "prepare_to_explode" on "isPrepareToExplode" (timed kinds), else "die" on
///    "isDead".
/// Clip events: "ShakingEnable" and "ShowDustOnAttack" at heavy strikes (the swing's opening
/// time of the puppet's clip), "ShowDustOnMove" at the footfalls of heavy walkers; the sounds
/// "PlayAudioAtk1" (every attack), "PlayAudioStart", "PlayAudioGetHit" and "PlayAudioDeath" as
/// their clips begin (soundEnemyControll plays them).
namespace MonsterStateMachine {
/// The resource path of a kind's machine ("anim/monsters/MonsterMossling.json").
std::string Path(const MonsterKind& kind);
std::shared_ptr<const ql::AnimatorController> For(const MonsterKind& kind);
/// The damage label's machine (anim/monsters/DamageLabel.json): "Idle", and "TextEffect" (the
/// number rises and fades).
std::shared_ptr<const ql::AnimatorController> DamageLabel();
}  // namespace MonsterStateMachine
