#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
}

/// The special attacks of the second boss, called by its attack clips' event ActionBoss02 with a
/// number:
///  - 2, the fireball: `fireSkill02Boss02` leaves `pointSkill02Boss02` tilted −55° when the boss
///    faces +x (its drawing's world x scale below 0), else 125°, and dives at 55° below the
///    horizontal toward the side the boss faces at `speedSkill02Boss02` units per second;
///  - 3, the falling strikes: five of `fireNoSkill03`, the i-th (0..4) after i ÷
///    `timeDelayNoSkill03` seconds, each at a fresh x within [−10, 8] of the boss when it stands
///    at x > 0, else within [−8, 10], at height −3.64 (the template finds the ground from there),
///    scaled by a factor in [1.5, 2];
///  - any other number does nothing, and so does any number while the boss's attack gate is
///    shut (EnemyControll::m_bIsAbleToAttack clear: the pause after an attack).
/// Fixed-damage areas (EnemySkillControl) of what it spawns that the template left at 0 take
/// the boss's strike as it would land now (EnemyControll::Strike).
class AttackBoss02 : public ql::Behaviour {
public:
    std::string fireSkill02Boss02;
    ql::Ref<ql::GameObject> pointSkill02Boss02;
    float speedSkill02Boss02 = 24.f;
    std::string fireNoSkill03;
    float timeDelayNoSkill03 = 10.f;

    /// Height the falling strikes are spawned at.
    static constexpr float StrikeHeight = -3.64f;

    void ActionBoss02(int indexPosition);

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;

private:
    void Fireball();
    void FallingStrike();
    /// The drawing's world x scale (below 0: the boss faces +x).
    float FacingScale();
    /// Arms the unarmed areas of `spawned`; the damage it now carries (0 when none).
    int Arm(ql::GameObject& spawned);
    ql::Ref<ql::Puppet> skeleton_;
};
