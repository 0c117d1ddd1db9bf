#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Puppet.h"

namespace ql {
// Each member knows its place in its list, so joining and leaving cost the same however many
// there are. Leaving leaves a hole (safe while the list is walked), closed after the phase.
template <class T>
void AnimationSystem::Join(std::vector<T*>& list, T* item) {
    if (item->animationSlot_ < list.size() && list[item->animationSlot_] == item) return;
    item->animationSlot_ = list.size();
    list.push_back(item);
}

template <class T>
void AnimationSystem::Leave(std::vector<T*>& list, T* item) {
    if (item->animationSlot_ < list.size() && list[item->animationSlot_] == item) list[item->animationSlot_] = nullptr;
    item->animationSlot_ = SIZE_MAX;
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        T* x = list[i];
        if (!x) continue;
        if (out != i) {
            list[out] = x;
            x->animationSlot_ = out;
        }
        ++out;
    }
    list.resize(out);
}

void AnimationSystem::Add(Animator& a) { Join(animators_, &a); }
void AnimationSystem::Remove(Animator& a) { Leave(animators_, &a); }
void AnimationSystem::Add(Puppet& p) { Join(puppets_, &p); }
void AnimationSystem::Remove(Puppet& p) { Leave(puppets_, &p); }
void AnimationSystem::Add(ParticleSystem& p) { Join(particles_, &p); }
void AnimationSystem::Remove(ParticleSystem& p) { Leave(particles_, &p); }

void AnimationSystem::Animate(float dt) {
    // Index loops: components may join (spawned in an event) while the lists are walked.
    for (size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]) a->Advance(dt);
    for (size_t i = 0; i < puppets_.size(); ++i)
        if (Puppet* p = puppets_[i]) p->Advance(dt);
    // A particle system with nothing left to do (played out, or waiting to be played) leaves the
    // list until it plays or emits again.
    // The systems lie all over memory: each one's state is asked for four ahead, its particles two
    // ahead (by then its state has arrived), so that Advance rarely waits.
    constexpr size_t kStateAhead = 4, kParticlesAhead = 2;
    for (size_t i = 0; i < particles_.size(); ++i)
        if (ParticleSystem* p = particles_[i]) {
            if (i + kStateAhead < particles_.size())
                if (const ParticleSystem* q = particles_[i + kStateAhead]) q->PrefetchState();
            if (i + kParticlesAhead < particles_.size())
                if (const ParticleSystem* q = particles_[i + kParticlesAhead]) q->PrefetchParticles();
            p->Advance(dt);
            if (!p->isPlaying()) Leave(particles_, p);
        }
    Compact(animators_);
    Compact(puppets_);
    Compact(particles_);
}

}  // namespace ql
