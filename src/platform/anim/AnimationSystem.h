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
/// Components join while enabled and active; a particle system only while it emits or has live
/// particles.
class AnimationSystem : public EngineSystem {
public:
    void Add(Animator& a);
    void Remove(Animator& a);
    void Add(Puppet& p);
    void Remove(Puppet& p);
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);

    void Animate(float dt) override;

private:
    // Each member knows its place in its list (defined with the system).
    template <class T>
    static void Join(std::vector<T*>& list, T* item);
    template <class T>
    static void Leave(std::vector<T*>& list, T* item);
    template <class T>
    static void Compact(std::vector<T*>& list);

    std::vector<Animator*> animators_;
    std::vector<Puppet*> puppets_;
    std::vector<ParticleSystem*> particles_;
};

}  // namespace ql
