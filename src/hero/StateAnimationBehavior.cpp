/*
 * Ties a state of the state machine to a clip on the puppet. Entering starts the clip and keeps
 * its track entry; each update reads the progress from that entry and, for a one-shot clip, raises
 * the trigger that lets the state machine move on.
 */
#include "hero/StateAnimationBehavior.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetTrackEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
constexpr const char* kTransition = "transition";
}

void StateAnimationBehavior::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    if (animator.HasParameter(kTransition)) animator.ResetTrigger(kTransition);
    normalizedTime = 0.f;
    // Cleared before the puppet lookup, so that when no puppet is found OnStateUpdate stops at its
    // null check instead of following an earlier clip.
    trackEntry.reset();
    if (!skeletonAnimation.alive()) skeletonAnimation = animator.gameObject().GetComponentInChildren<ql::Puppet>(true);
    ql::Puppet* puppet = skeletonAnimation.get();
    if (!puppet) {
        if (!warnedNoPuppet_) ql::Log::Warning("StateAnimationBehavior on \"" + animator.gameObject().name() + "\": no puppet to play " + animationClip);
        warnedNoPuppet_ = true;
        return;
    }
    trackEntry = puppet->SetAnimation(layer, animationClip, loop);
    if (trackEntry) trackEntry->timeScale = timeScale * animator.speed() * state.speed;
}

void StateAnimationBehavior::OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    ql::PuppetTrackEntry* e = trackEntry.get();
    if (!e) return;
    // Only the speed depends on the entry still being current; the progress below is read either
    // way.
    if (e->IsCurrent()) e->timeScale = timeScale * animator.speed() * state.speed;
    const float end = e->animationEnd();
    // A clip of no length counts as finished, which also avoids dividing by zero. For a 2 s clip
    // with `exitTime` 0.7 the trigger is set from 1.4 s of clip time on.
    normalizedTime = end > 0.f ? e->AnimationTime() / end : 1.f;
    if (!loop && normalizedTime >= exitTime) animator.SetTrigger(kTransition);
}

std::unique_ptr<ql::StateMachineBehaviour> StateAnimationBehavior::FromParams(const ql::StateBehaviourParams& p) {
    auto b = std::make_unique<StateAnimationBehavior>();
    b->animationClip = p.GetString("animationClip");
    b->layer = p.GetInt("layer", 0);
    b->timeScale = p.GetFloat("timeScale", 1.f);
    b->exitTime = p.GetFloat("exitTime", 0.7f);
    b->loop = p.GetBool("loop", false);
    return b;
}

void StateAnimationBehavior::Register() {
    if (!ql::StateMachineBehaviour::IsRegistered("StateAnimationBehavior")) ql::StateMachineBehaviour::Register("StateAnimationBehavior", FromParams);
}
