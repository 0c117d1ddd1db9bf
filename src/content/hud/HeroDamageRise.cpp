/*
 * Animates the damage label over one state pass: Apply sets alpha, scale and position together
 * from a time in 0 to 1. Enter, update and exit each call it, with 0, the clamped pass time and 1.
 * The layout captured on the first entry is the base for the scale and the fallback for the
 * position.
 */
#include "content/hud/HeroDamageRise.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

// At 0.775 half of the fade has passed, 0.225 of 0.45, so alpha is 0.5.
float HeroDamageRise::AlphaAt(float t) {
    constexpr float fadeFrom = 0.55f;
    if (t <= fadeFrom) return 1.f;
    return std::clamp(1.f - (t - fadeFrom) / (1.f - fadeFrom), 0.f, 1.f);
}

void HeroDamageRise::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo&, int) {
    // Captured once only: after a pass the label is left risen, and reading its position again
    // would add the rise anew each time.
    if (!entered_) {
        if (auto* r = animator.gameObject().GetComponent<ql::UIRect>()) rest_ = r->anchoredPosition;
        scale_ = animator.gameObject().transform().localScale();
        entered_ = true;
    }
    Apply(animator, 0.f);
}

void HeroDamageRise::OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    Apply(animator, std::clamp(state.normalizedTime, 0.f, 1.f));
}

// The last update can fall short of 1, so leaving the state forces alpha to 0.
void HeroDamageRise::OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo&, int) { Apply(animator, 1.f); }

void HeroDamageRise::Apply(ql::Animator& animator, float t) {
    ql::GameObject& go = animator.gameObject();
    if (auto* text = go.GetComponent<ql::Text>()) text->color.a = AlphaAt(t);
    // A quick swell in the first fifth of the pass.
    const float pop = t < 0.2f ? 1.f + 0.5f * (1.f - t / 0.2f) : 1.f;
    go.transform().SetLocalScale(scale_ * pop);
    auto* rect = go.GetComponent<ql::UIRect>();
    if (!rect) return;
    ql::Vec2 at = rest_;
    const ql::Camera* cam = ql::Camera::main();
    const ql::GameObject* hero = go.engine().FindWithTag("Player");
    if (cam && hero) {
        // The label is anchored at its parent's centre: canvas point minus that centre.
        ql::Rect parent{0.f, 0.f, 1280.f, 720.f};
        if (const ql::GameObject* p = go.parent())
            if (const auto* pr = p->GetComponent<ql::UIRect>()) parent = pr->CanvasRect();
        const ql::Vec2 head = cam->WorldToScreen(hero->transform().position() + ql::Vec2{0.f, this->head});
        // A head at (900, 300) with a parent centre of (640, 360) gives (260, -60).
        at = head - parent.Center();
    }
    // Canvas y points down, so subtracting moves the label up.
    rect->anchoredPosition = at - ql::Vec2{0.f, rise * t};
}

void HeroDamageRise::Register() {
    ql::StateMachineBehaviour::Register("HeroDamageRise", [](const ql::StateBehaviourParams& p) {
        auto rise = std::make_unique<HeroDamageRise>();
        rise->rise = p.GetFloat("rise", rise->rise);
        rise->head = p.GetFloat("head", rise->head);
        return rise;
    });
}

std::shared_ptr<const ql::AnimatorController> HeroDamageRise::Machine() {
    return ql::AnimatorControllerLoader::Get("anim/hud/HeroDamage.json");
}
