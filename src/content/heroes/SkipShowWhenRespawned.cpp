/*
 * On entering its state, sends a hero whose mainController has checkXuatHien set straight to
 * "Idle" on the same layer; an object without that controller plays the state as usual.
 */
#include "content/heroes/SkipShowWhenRespawned.h"

#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void SkipShowWhenRespawned::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo&, int layer) {
    const auto* hero = animator.gameObject().GetComponent<mainController>();
    if (hero && hero->checkXuatHien) animator.Play("Idle", layer);
}

void SkipShowWhenRespawned::Register() {
    ql::StateMachineBehaviour::Register("SkipShowWhenRespawned",
                                        [](const ql::StateBehaviourParams&) { return std::make_unique<SkipShowWhenRespawned>(); });
}
