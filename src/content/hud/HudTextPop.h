#pragma once
#include <memory>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Vec2.h"

namespace ql {
class AnimatorController;
}

/// The pop of a HUD read-out (the damage number): on the state it sits on, the element swells to
/// `peak` times its size and settles back over one pass of the state, flashing towards gold on
/// the way. The text stays shown afterwards.
class HudTextPop : public ql::StateMachineBehaviour {
public:
    float peak = 1.6f;

    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;

    /// The machine of a popping read-out (anim/hud/TextPop.json): "Idle" (default) and
    /// "TextEffect" (one pop, 0.35 s long, back to "Idle").
    static std::shared_ptr<const ql::AnimatorController> Machine();
    /// Makes the type known to state machine data as "HudTextPop" (param "peak"; once, at start-up).
    static void Register();

private:
    void Apply(ql::Animator& animator, float t);
    ql::Vec2 rest_{1.f, 1.f};
    ql::Color color_{};
    bool entered_ = false;
};
