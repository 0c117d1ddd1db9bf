#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"

namespace ql {

class Animator;
class ParticleSystem;
class Puppet;

/// Advances everything animated, in the animation phase of each frame (game time): first every
/// state machine (transitions, clip events, state behaviours), then every puppet (its tracks and
/// events, so clips a state just chose play this frame), then every particle system.
/// Components join while enabled and active.
class AnimationSystem : public EngineSystem {
public:
    void Add(Animator& a) { Join(animators_, &a); }
    void Remove(Animator& a) { Leave(animators_, &a); }
    void Add(Puppet& p) { Join(puppets_, &p); }
    void Remove(Puppet& p) { Leave(puppets_, &p); }
    void Add(ParticleSystem& p) { Join(particles_, &p); }
    void Remove(ParticleSystem& p) { Leave(particles_, &p); }

    void Animate(float dt) override;

private:
    template <class T>
    static void Join(std::vector<T*>& list, T* item) {
        for (T* x : list)
            if (x == item) return;
        list.push_back(item);
    }
    template <class T>
    static void Leave(std::vector<T*>& list, T* item) {
        for (T*& x : list)
            if (x == item) x = nullptr;  // compacted after the phase; safe while iterating
    }
    template <class T>
    static void Compact(std::vector<T*>& list) {
        std::erase(list, nullptr);
    }

    std::vector<Animator*> animators_;
    std::vector<Puppet*> puppets_;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace ql
