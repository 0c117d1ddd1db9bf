#pragma once
#include <memory>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Vec2.h"

namespace ql {
class AnimatorController;
class Animator;
}  // namespace ql

/// The "TextEffect" state of the HUD's hero damage number ("txtDamage"): over one pass the number
/// stands over the hero's head (the object tagged "Player", `head` world units above its feet),
/// pops, rises by `rise` canvas pixels and fades out over the last part of the pass, as the
/// monsters' numbers do; afterwards it stays invisible until the next number. Without a hero or
/// a camera it stays where it was laid out.
class HeroDamageRise : public ql::StateMachineBehaviour {
public:
    float rise = 70.f;
    float head = 2.4f;

    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;

    /// The alpha at `t` (0..1) into the pass: whole until 0.55, then linearly to 0 at the end.
    static float AlphaAt(float t);
    /// The machine of the label (anim/hud/HeroDamage.json): "Idle" (default) and "TextEffect"
    /// (one rise, 0.9 s long, back to "Idle").
    static std::shared_ptr<const ql::AnimatorController> Machine();
    /// Makes the type known to state machine data as "HeroDamageRise" (params "rise", "head").
    static void Register();

private:
    void Apply(ql::Animator& animator, float t);
    ql::Vec2 rest_{};
    ql::Vec2 scale_{1.f, 1.f};
    bool entered_ = false;
};
