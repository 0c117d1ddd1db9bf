/*
 * Opens and shuts a monster's weapon collider in time with an attack state. Entering and updating
 * the state both test the normalized time against the window, leaving it shuts the collider, and
 * all three go through Set.
 */
#include "content/monsters/MonsterWeaponSwing.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/StateBehaviourParams.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void MonsterWeaponSwing::Register() {
    ql::StateMachineBehaviour::Register("MonsterWeaponSwing", [](const ql::StateBehaviourParams& p) {
        return std::make_unique<MonsterWeaponSwing>(p.GetString("weapon"), p.GetFloat("open", 0.45f), p.GetFloat("close", 0.75f));
    });
}

void MonsterWeaponSwing::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    Set(animator, state.normalizedTime >= open_ && state.normalizedTime < close_);
}

void MonsterWeaponSwing::OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    Set(animator, state.normalizedTime >= open_ && state.normalizedTime < close_);
}

void MonsterWeaponSwing::OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo&, int) { Set(animator, false); }

// Looks the weapon up by name on each call; a missing weapon or collider is passed over.
// SetEnabled runs only on a change, not every frame.
void MonsterWeaponSwing::Set(ql::Animator& animator, bool open) {
    ql::GameObject* w = animator.gameObject().FindDescendant(weapon_);
    if (!w) return;
    if (auto* c = w->GetComponent<ql::Collider2D>(); c && c->enabled() != open) c->SetEnabled(open);
}
