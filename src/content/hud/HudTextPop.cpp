/*
 * Scales and recolours the animated object from the state's normalized time. The callbacks only
 * pick a time from 0 to 1, and Apply derives scale and colour from it and the remembered rest
 * look.
 */
#include "content/hud/HudTextPop.h"

#include <algorithm>

#include "content/ui/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void HudTextPop::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo&, int) {
    // Taken on the first entry only, since a later one could find the object still swollen.
    if (!entered_) {
        rest_ = animator.gameObject().transform().localScale();
        if (auto* t = animator.gameObject().GetComponent<ql::Text>()) color_ = t->color;
        entered_ = true;
    }
    Apply(animator, 0.f);
}

void HudTextPop::OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    Apply(animator, std::clamp(state.normalizedTime, 0.f, 1.f));
}

// Time 1 gives k = 0, which restores the rest look even if the state is left midway.
void HudTextPop::OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo&, int) { Apply(animator, 1.f); }

void HudTextPop::Apply(ql::Animator& animator, float t) {
    // Halfway, k is 0.25, so a peak of 1.6 gives scale 1.15.
    const float k = (1.f - t) * (1.f - t);
    animator.gameObject().transform().SetLocalScale(rest_ * (1.f + (peak - 1.f) * k));
    if (auto* text = animator.gameObject().GetComponent<ql::Text>()) text->color = ql::Color::Lerp(color_, UiKit::Palette::Gold, k);
}

void HudTextPop::Register() {
    ql::StateMachineBehaviour::Register("HudTextPop", [](const ql::StateBehaviourParams& p) {
        auto pop = std::make_unique<HudTextPop>();
        pop->peak = p.GetFloat("peak", pop->peak);
        return pop;
    });
}

std::shared_ptr<const ql::AnimatorController> HudTextPop::Machine() { return ql::AnimatorControllerLoader::Get("anim/hud/TextPop.json"); }
