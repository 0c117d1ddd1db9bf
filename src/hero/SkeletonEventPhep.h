#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
}

/// Turns the magic hero's skeletal clip events into bolt patterns. Sits on the object that
/// carries the hero's puppet; when it starts it subscribes to that puppet's events (with no
/// puppet on its own object it stays inactive). "attack_04_01", "attack_04_02" and
/// "attack_04_03" (exact names) call ActionHeroPhep(41), (42) or (43) by name on the object
/// tagged "Player" at once and again after t, a further t − 0.02 and a further t − 0.05 seconds
/// of game time, t = `secondLoopAction` (0.10, 0.18 and 0.23 s with the default): four shots.
/// Each repeat looks the hero up anew, so a hero gone meanwhile is simply not called; the
/// repeats die with the bridge. Other events are ignored.
class SkeletonEventPhep : public ql::Behaviour {
public:
    /// Base interval of the repeats (seconds).
    float secondLoopAction = 0.1f;
    std::string herophep_attack_04_01 = "attack_04_01";
    std::string herophep_attack_04_02 = "attack_04_02";
    std::string herophep_attack_04_03 = "attack_04_03";
    /// The puppet on the same object, once started; null while inactive.
    ql::Ref<ql::Puppet> skeletonAnimation;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
    /// What a skeletal event of this name does (the subscription calls it).
    void HandleEvent(const std::string& name);

private:
    void Shoot(int kind);
};
