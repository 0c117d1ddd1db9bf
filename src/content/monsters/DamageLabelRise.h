#pragma once
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Vec2.h"

/// The "TextEffect" state of a monster's damage label: over one pass of the state the label pops
/// up from where it rests, rises by `rise` world units and fades out in the last part of the pass;
/// once the pass is over (and when the state is left) it stays invisible until the next number.
/// It moves the label object and fades the world renderer on it, and switches the label's state
/// machine off at the end of the pass (the monster switches it on for the next number).
/// Registered as "DamageLabelRise"; param "rise".
class DamageLabelRise : public ql::StateMachineBehaviour {
public:
    explicit DamageLabelRise(float rise = 0.7f) : rise_(rise) {}

    /// Makes the type known to state machine data (once, at start-up).
    static void Register();

    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;

private:
    void Apply(ql::Animator& animator, float t);
    float rise_;
    bool haveRest_ = false;
    ql::Vec2 rest_{};
};
