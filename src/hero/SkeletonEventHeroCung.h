#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
}

/// Turns the bow hero's skeletal clip events into shots. Sits on the object that carries the
/// hero's puppet; when it starts it subscribes to that puppet's events (with no puppet on its own
/// object it stays inactive). On each event whose name matches exactly, it calls the bow attack
/// controller of the object tagged "Player" by name: "attack_01", "attack_02_01", "attack_02_02"
/// → ActionHeroCung(1); "attack_03" → ActionHeroCung(30); "attack_04_01", "attack_04_02",
/// "attack_04_03" → ActionHeroCung(40). Other events and a missing hero are ignored, as is a hero
/// without an operation of that name.
class SkeletonEventHeroCung : public ql::Behaviour {
public:
    std::string herocung_attack_01 = "attack_01";
    std::string herocung_attack_02_01 = "attack_02_01";
    std::string herocung_attack_02_02 = "attack_02_02";
    std::string herocung_attack_03 = "attack_03";
    std::string herocung_attack_04_01 = "attack_04_01";
    std::string herocung_attack_04_02 = "attack_04_02";
    std::string herocung_attack_04_03 = "attack_04_03";
    /// The puppet on the same object, once started; null while inactive.
    ql::Ref<ql::Puppet> skeletonAnimation;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
    /// What a skeletal event of this name does (the subscription calls it).
    void HandleEvent(const std::string& name);
};
