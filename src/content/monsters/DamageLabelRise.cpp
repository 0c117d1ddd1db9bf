#include "content/monsters/DamageLabelRise.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/StateBehaviourParams.h"
#include "platform/core/GameObject.h"
#include "platform/render/WorldRenderer.h"

void DamageLabelRise::Register() {
    ql::StateMachineBehaviour::Register("DamageLabelRise",
                                        [](const ql::StateBehaviourParams& p) { return std::make_unique<DamageLabelRise>(p.GetFloat("rise", 0.7f)); });
}

void DamageLabelRise::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo&, int) {
    if (!haveRest_) {
        rest_ = animator.transform().localPosition();
        haveRest_ = true;
    }
    Apply(animator, 0.f);
}

void DamageLabelRise::OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    Apply(animator, state.normalizedTime);
    // Once the number is gone the label's machine has nothing to do until the next one, which
    // switches it on again: a crowd of monsters keeps no idle label machines running.
    if (state.normalizedTime >= 1.f) animator.SetEnabled(false);
}

void DamageLabelRise::OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo&, int) { Apply(animator, 1.f); }

void DamageLabelRise::Apply(ql::Animator& animator, float t) {
    t = std::clamp(t, 0.f, 1.f);
    const float ease = 1.f - (1.f - t) * (1.f - t);
    // A quick swell at the start makes the number pop.
    const float pop = t < 0.15f ? 1.f + 0.35f * (t / 0.15f) : 1.35f - 0.35f * std::min(1.f, (t - 0.15f) / 0.2f);
    const float alpha = t >= 1.f ? 0.f : t < 0.6f ? 1.f : 1.f - (t - 0.6f) / 0.4f;
    ql::Transform& tr = animator.transform();
    tr.SetLocalPosition(rest_ + ql::Vec2{0.f, rise_ * ease});
    const float sx = tr.localScale().x < 0.f ? -pop : pop;
    tr.SetLocalScale({sx, pop});
    if (auto* r = animator.gameObject().GetComponent<ql::WorldRenderer>()) r->color.a = alpha;
}
