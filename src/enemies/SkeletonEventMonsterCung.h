#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// The archer monster's bow: sits on the archer's skeletal drawing and, when it starts, subscribes
/// to the drawing's events. On "attack_01" it spawns a copy of the arrow template at `pointMuiTen`
/// (no rotation) and ties the arrow to this archer: the arrow's ColliderMonsterCung gets the
/// archer as its `enemy` and the archer's attack as it stands at the release (see
/// EnemyControll::Strike), so the arrow hits with the attack it was shot with, even when the archer
/// is dead by the time it lands. "attack_02" and "attack_03" are known names that do nothing.
class SkeletonEventMonsterCung : public ql::Behaviour {
public:
    /// The arrow template.
    std::string arrow;
    /// Where arrows leave the bow (a child of the drawing; the drawing's own place without one).
    ql::Ref<ql::GameObject> pointMuiTen;
    std::string monstercung_attack_01 = "attack_01";
    std::string monstercung_attack_02 = "attack_02";
    std::string monstercung_attack_03 = "attack_03";

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
    /// What a skeletal event of this name does (the subscription calls it).
    void HandleEvent(const std::string& name);
};
