#pragma once
#include "platform/core/Behaviour.h"

/// The hurting part of a skill's effect that lands where it is spawned (the sword hero's
/// explosion): every monster entering its trigger area takes the hero's normal hit
/// (mainController::DealDamage of the hero tagged "Player"), once per entry.
class SkillHitArea : public ql::Behaviour {
public:
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    bool WantsFrameHooks() const override { return false; }
};
