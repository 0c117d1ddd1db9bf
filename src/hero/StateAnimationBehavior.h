#pragma once
#include <memory>
#include <string>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
class PuppetTrackEntry;
}  // namespace ql

/// Attached to a state of a hero's state machine: entering the state starts the skeletal clip
/// `animationClip` on track `layer` of the puppet found among the children of the state
/// machine's object, and while the state lasts it follows the clip's progress. A one-shot clip
/// that has played `exitTime` of its length sets the state machine's trigger "transition" on
/// that update and on every later one, so a transition testing "transition" can leave before the
/// clip's very end; a looping clip never sets it.
///
/// The trigger is reset when the state is entered: it belongs to the state whose clip set it,
/// and a value left over from the previous state would otherwise make the next state that tests
/// it leave on its first frame, before its own clip events ran.
///
/// The clip plays at `timeScale` × the state machine's speed × the state's speed, so a hero the
/// level holds still (state machine speed 0) also holds its picture; the factor is renewed on
/// every state update.
///
/// Settings (state behaviour params): "animationClip" (string), "layer" (int), "timeScale"
/// (float, 1), "exitTime" (float, 0.7), "loop" (bool). Registered as "StateAnimationBehavior".
class StateAnimationBehavior : public ql::StateMachineBehaviour {
public:
    std::string animationClip;
    int layer = 0;
    float timeScale = 1.f;
    float exitTime = 0.7f;
    bool loop = false;
    /// Progress of the clip, 0..1 (a looping clip wraps).
    float normalizedTime = 0.f;

    /// The skeletal animation (found on first use) and the entry the state started on it. The
    /// puppet is both the skeletal animation and its animation state in this engine.
    ql::Ref<ql::Puppet> skeletonAnimation;
    std::shared_ptr<ql::PuppetTrackEntry> trackEntry;

    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(ql::Animator&, const ql::AnimatorStateInfo&, int) override {}

    static std::unique_ptr<ql::StateMachineBehaviour> FromParams(const ql::StateBehaviourParams& params);
    /// Makes "StateAnimationBehavior" known to state machine data (idempotent).
    static void Register();

private:
    bool warnedNoPuppet_ = false;
};
