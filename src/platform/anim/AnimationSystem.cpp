#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Puppet.h"

namespace ql {

void AnimationSystem::Animate(float dt) {
    // Index loops: components may join (spawned in an event) while the lists are walked.
    for (size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]) a->Advance(dt);
    for (size_t i = 0; i < puppets_.size(); ++i)
        if (Puppet* p = puppets_[i]) p->Advance(dt);
    for (size_t i = 0; i < particles_.size(); ++i)
        if (ParticleSystem* p = particles_[i]) p->Advance(dt);
    Compact(animators_);
    Compact(puppets_);
    Compact(particles_);
}

}  // namespace ql
