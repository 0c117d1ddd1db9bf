#pragma once
#include "platform/core/Behaviour.h"

namespace ql {
class Animator;
}

/// The hero shown outside a level, in the shop: the on-screen "Attack", "Skill1" and "Skill2"
/// buttons play its animations and nothing else (no movement, damage, HP or MP). Attack presses
/// count up the attack step as in a level; the preview clips call GetAttack2ZeroShop (the combo is
/// over: the weapon goes away InBagDelay seconds later) or SetToDefaultShop (back to "Idle").
class ActionControllerHero : public ql::Behaviour {
public:
    ql::Animator* myAnim = nullptr;
    int attack = 0;
    /// The hero kind shown.
    int MyID = 1;
    float InBagDelay = 1.f;
    double lastInBag = 0.0;
    bool inbag = true;

    void Awake() override;
    void FixedUpdate() override;

    void GetAttack2ZeroShop();
    void SetToDefaultShop();
    void OnStart();

    const ql::OperationTable* Operations() const override;

private:
    void Push();
};
