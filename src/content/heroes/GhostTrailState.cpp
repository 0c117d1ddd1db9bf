#include "content/heroes/GhostTrailState.h"

#include "hero/GhostHero.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace {
GhostHero* Trail(ql::Animator& animator) { return animator.gameObject().GetComponentInChildren<GhostHero>(true); }
}  // namespace

// Timed by the state's length as well, so the trail ends even when the machine is swapped
// without leaving the state.
void GhostTrailState::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int) {
    if (GhostHero* g = Trail(animator)) g->Run(state.length > 0.f ? state.length : 0.5f);
}

void GhostTrailState::OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo&, int) {
    if (GhostHero* g = Trail(animator)) g->SetEnabled(false);
}

void GhostTrailState::Register() {
    if (!ql::StateMachineBehaviour::IsRegistered("GhostTrailState"))
        ql::StateMachineBehaviour::Register("GhostTrailState", [](const ql::StateBehaviourParams&) { return std::make_unique<GhostTrailState>(); });
}
