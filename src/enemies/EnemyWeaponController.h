#pragma once
#include "platform/core/Behaviour.h"

/// A monster's weapon: a trigger area under the monster (a child of its drawing, so it turns with
/// it) that delivers the monster's selected attack when the hero enters it. The monster's state
/// machine opens the area for the swing of its attack, so each swing finds the hero anew; whether
/// the hit lands is the monster's attack gate (EnemyControll::DealDamage).
///
/// The red shield of the shield hero will block these hits once the hero's skill controller
/// exists; until then every hero is unshielded, which is what the game does for a hero without a
/// skill controller.
class EnemyWeaponController : public ql::Behaviour {
public:
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    bool WantsFrameHooks() const override { return false; }
};
