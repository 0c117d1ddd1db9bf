#include "content/monsters/MonsterWeaponSwing.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void MonsterWeaponSwing::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    Set(animator, state.normalizedTime >= open_ && state.normalizedTime < close_);
}

void MonsterWeaponSwing::OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    Set(animator, state.normalizedTime >= open_ && state.normalizedTime < close_);
}

void MonsterWeaponSwing::OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo&, int) { Set(animator, false); }

void MonsterWeaponSwing::Set(ql::Animator& animator, bool open) {
    ql::GameObject* w = animator.gameObject().FindDescendant(weapon_);
    if (!w) return;
    if (auto* c = w->GetComponent<ql::Collider2D>(); c && c->enabled() != open) c->SetEnabled(open);
}
