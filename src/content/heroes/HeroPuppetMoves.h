#pragma once
#include "content/heroes/HeroKinds.h"
#include "content/heroes/HeroRig.h"

namespace ql {
class PuppetBuilder;
}

/// The animations of each hero kind on the shared skeleton, named like the states that play
/// them: "Idle", "Run", "Jump", "JumpI", "GetHit", "Die", the entrance ("Appear", or "Show" for
/// the bow and gun heroes), the four ground steps "McAtkGroundStepa", "McAtkGroundStepB",
/// "McAtkGroundStepC", "McAtkGroundStepd" (the gun hero's fourth is "JumpAttack4"), the recovery
/// "McAtkgroundPre2Idle", the air steps "McJumpATKStepA" … "McJumpATKStepD", "McJumpATKEnd" and
/// "McJumpATKToGround". Attack animations key the puppet events the kinds' event bridges listen
/// for ("hit_attack_01" …, "attack_01" …, "attack_04_01" …). The skills' animations are
/// "Skill1" and "Skill2" (not for the shield hero, whose skills run by themselves) and the dash
/// "SkillLuot" (HeroPuppetSkills.cpp).
namespace HeroPuppetMoves {

void Animate(ql::PuppetBuilder& b, HeroKind kind);
/// The ready stance of a kind: how it holds its weapon.
HeroPose ReadyPose(HeroKind kind);
/// The skill animations of a kind.
void AnimateSkills(ql::PuppetBuilder& b, HeroKind kind);

}  // namespace HeroPuppetMoves
