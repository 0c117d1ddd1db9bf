/*
 * Starts a clip on the puppet's track 0 when a state is entered and then leaves it alone: it
 * follows no progress and sets no trigger.
 */
#include "hero/StateAnimationScript.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetTrackEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void StateAnimationScript::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo&, int) {
    if (!skeletonAnimation.alive()) skeletonAnimation = animator.gameObject().GetComponentInChildren<ql::Puppet>(true);
    ql::Puppet* puppet = skeletonAnimation.get();
    if (!puppet) {
        if (!warnedNoPuppet_) ql::Log::Warning("StateAnimationScript on \"" + animator.gameObject().name() + "\": no puppet to play " + animationName);
        // One warning per behaviour, however often the state is entered.
        warnedNoPuppet_ = true;
        return;
    }
    // The pose is reset before the new clip starts, so what the previous clip left behind does not
    // show through.
    puppet->SetToSetupPose();
    auto entry = puppet->SetAnimation(0, animationName, IsLoop);
    // A speed of 0, the default in FromParams, means the entry keeps its own time scale, not that
    // the clip stands still.
    if (entry && speed != 0.f) entry->timeScale = speed;
}

std::unique_ptr<ql::StateMachineBehaviour> StateAnimationScript::FromParams(const ql::StateBehaviourParams& p) {
    auto b = std::make_unique<StateAnimationScript>();
    b->animationName = p.GetString("animationName");
    b->speed = p.GetFloat("speed", 0.f);
    b->IsLoop = p.GetBool("IsLoop", false);
    return b;
}

void StateAnimationScript::Register() {
    if (!ql::StateMachineBehaviour::IsRegistered("StateAnimationScript")) ql::StateMachineBehaviour::Register("StateAnimationScript", FromParams);
}
