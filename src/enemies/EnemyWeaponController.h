#pragma once
#include "platform/core/Behaviour.h"

/// A monster's weapon: a trigger area under the monster (a child of its drawing, so it turns with
/// it) that delivers the monster's selected attack when the hero enters it. The monster's state
/// machine opens the area for the swing of its attack, so each swing finds the hero anew; whether
/// the hit lands is the monster's attack gate (EnemyControll::DealDamage).
///
/// The shield hero behind its red shield is not reached (mainSkillControll::ShieldsAgainstWeapons);
/// a hero without a skill controller is never shielded.
class EnemyWeaponController : public ql::Behaviour {
public:
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    bool WantsFrameHooks() const override { return false; }
};
