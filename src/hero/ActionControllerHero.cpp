/*
 * Turns button releases into the animator parameters "attack" and "inbag" and into direct plays of
 * two skill states. FixedUpdate counts attack releases in `attack`; the operations set it back to
 * 0, after which inbag turns true once lastInBag has passed.
 */
#include "hero/ActionControllerHero.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void ActionControllerHero::Awake() {
    if (!myAnim) myAnim = gameObject().GetComponentInChildren<ql::Animator>(true);
}

void ActionControllerHero::Push() {
    if (!myAnim) return;
    myAnim->SetInteger("attack", attack);
    myAnim->SetBool("inbag", inbag);
}

void ActionControllerHero::FixedUpdate() {
    ql::Input& input = engine().input();
    if (input.GetButtonUpInStep("Attack")) {
        inbag = false;
        // Sends the old count with inbag already false; the Push at the end of the step then sends
        // the raised one. From rest the animator gets attack 0, then 1.
        Push();
        ++attack;
    }
    if (myAnim) {
        if (input.GetButtonUpInStep("Skill1")) myAnim->Play("Skill1");
        if (input.GetButtonUpInStep("Skill2")) myAnim->Play("Skill2");
    }
    if (attack != 0) inbag = false;
    else if (ql::Time::time() >= lastInBag) inbag = true;
    Push();
}

void ActionControllerHero::GetAttack2ZeroShop() {
    // With the count already 0 the delay is not restarted, so repeated calls cannot keep
    // postponing inbag.
    if (attack == 0) return;
    lastInBag = ql::Time::time() + InBagDelay;
    attack = 0;
}

// Leaves lastInBag untouched, so inbag can turn true on the next FixedUpdate if that time has
// already passed.
void ActionControllerHero::SetToDefaultShop() {
    if (myAnim) myAnim->Play("Idle");
    attack = 0;
}

void ActionControllerHero::OnStart() { attack = 0; }

const ql::OperationTable* ActionControllerHero::Operations() const {
    using A = ActionControllerHero;
    static const auto table = ql::OperationTable::Of<A>(
        {{"GetAttack2ZeroShop", &A::GetAttack2ZeroShop}, {"SetToDefaultShop", &A::SetToDefaultShop}, {"OnStart", &A::OnStart}});
    return &table;
}
