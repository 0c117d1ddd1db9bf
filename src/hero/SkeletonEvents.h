#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
}

/// The sword hero's event bridge. Sits on the object that carries the hero's puppet; when it
/// starts it subscribes to that puppet's events (with no puppet on its own object it stays
/// inactive). Every event sets mainController::check_herodao_event1 to whether its name is
/// exactly one of the three hit events ("hit_attack_01", "hit_attack_02", "hit_attack_02_1"), so
/// a hit event sets the flag and any other event of the clips clears it. While the flag is set
/// the hero controller keeps the hero's circular hit area enabled.
class SkeletonEvents : public ql::Behaviour {
public:
    std::string herodao_event1 = "hit_attack_01";
    std::string herodao_event2 = "hit_attack_02";
    std::string herodao_event3 = "hit_attack_02_1";
    /// The puppet on the same object, once started; null while inactive.
    ql::Ref<ql::Puppet> skeletonAnimation;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
    /// What a skeletal event of this name does (the subscription calls it).
    void HandleEvent(const std::string& name);
};
