#pragma once
#include "enemies/EnemyGetSkillControll.h"

/// The skill receiver of a BossController boss: EnemyGetSkillControll step for step, its controller
/// being the boss's (a skill lands as BossController::TakeDamage with the skill's damage, no
/// source and critical set). On an object without a BossController it receives nothing.
class BossGetSkillControll : public EnemyGetSkillControll {
public:
    void Awake() override;
};
