#pragma once
#include "platform/anim/StateMachineBehaviour.h"

/// On a state of the hero's state machine (the dash): the hero leaves its after-image trail
/// (the GhostHero on its puppet) while the state plays, for one pass at most. Registered as "GhostTrailState".
class GhostTrailState : public ql::StateMachineBehaviour {
public:
    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;

    /// Makes the type known to state machine data (once, at start-up).
    static void Register();
};
