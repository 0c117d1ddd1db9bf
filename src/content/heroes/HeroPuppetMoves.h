#pragma once
#include "content/heroes/HeroKinds.h"

namespace ql {
class PuppetBuilder;
}

/// The animations of each hero kind on the shared skeleton, named like the states that play
/// them: "Idle", "Run", "Jump", "JumpI", "GetHit", "Die", the entrance ("Appear", or "Show" for
/// the bow and gun heroes), the four ground steps "McAtkGroundStepa", "McAtkGroundStepB",
/// "McAtkGroundStepC", "McAtkGroundStepd" (the gun hero's fourth is "JumpAttack4"), the recovery
/// "McAtkgroundPre2Idle", the air steps "McJumpATKStepA" … "McJumpATKStepD", "McJumpATKEnd" and
/// "McJumpATKToGround". Attack animations key the puppet events the kinds' event bridges listen
/// for ("hit_attack_01" …, "attack_01" …, "attack_04_01" …).
namespace HeroPuppetMoves {

void Animate(ql::PuppetBuilder& b, HeroKind kind);

}  // namespace HeroPuppetMoves
