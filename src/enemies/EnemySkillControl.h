#pragma once
#include "platform/core/Behaviour.h"

/// A hit area of fixed damage, spawned by a boss's attack effects: the hero (an object on the
/// layer "Player" with the hero controller) entering it takes `m_nDamage` at once, with damage
/// type 0, this area as the source, no critical flag and no monster effect. The red shield does
/// not block it.
class EnemySkillControl : public ql::Behaviour {
public:
    /// Set by whoever spawns the area.
    int m_nDamage = 0;

    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    bool WantsFrameHooks() const override { return false; }
};
