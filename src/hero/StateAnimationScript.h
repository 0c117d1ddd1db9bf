#pragma once
#include <memory>
#include <string>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
}

/// Attached to a state of a hero's state machine: entering the state puts the skeleton of the
/// puppet found among the children of the state machine's object back to its setup pose and
/// starts the skeletal clip `animationName` on track 0, looping when `IsLoop`; a `speed` other
/// than 0 becomes the clip's time scale (0 leaves it at its default speed). It does nothing while
/// the state lasts and never asks the state machine to leave.
///
/// Settings (state behaviour params): "animationName" (string), "speed" (float, 0), "IsLoop"
/// (bool). Registered as "StateAnimationScript".
class StateAnimationScript : public ql::StateMachineBehaviour {
public:
    std::string animationName;
    float speed = 0.f;
    bool IsLoop = false;

    /// The skeletal animation, found on first use (it is also its own animation state here).
    ql::Ref<ql::Puppet> skeletonAnimation;

    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layerIndex) override;

    static std::unique_ptr<ql::StateMachineBehaviour> FromParams(const ql::StateBehaviourParams& params);
    /// Makes "StateAnimationScript" known to state machine data (idempotent).
    static void Register();

private:
    bool warnedNoPuppet_ = false;
};
