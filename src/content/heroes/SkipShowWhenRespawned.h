#pragma once
#include "platform/anim/StateMachineBehaviour.h"

/// On the bow and gun heroes' entrance state "Show": the fresh copy that replaces the hero at the
/// end of its show (mainController::checkXuatHien) goes straight to "Idle" instead of showing
/// again. The level holds a new hero's animation still until it releases it, so the entrance
/// cannot wait on the "start" parameter, which is long cleared by then.
/// Registered as "SkipShowWhenRespawned" (no params).
class SkipShowWhenRespawned : public ql::StateMachineBehaviour {
public:
    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;

    /// Makes the type known to state machine data (once, at start-up).
    static void Register();
};
