#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class EnemyControll;

/// The special attacks of the first boss, called by its attack clips' events. Each spawns an
/// attack effect at a point of the boss, arms every fixed-damage area (EnemySkillControl) of the
/// effect with the selected attack's damage (truncated, no level adjustment, no critical
/// doubling), turns it to the boss's side and removes it 2 s later:
///  - attack 1 at "Attack1Effect", as drawn, facing the hero;
///  - attack 2 at "Attack2Effect", 1.6 times as big, facing the hero;
///  - attack 3 two effects, at "Attack3Effect1" facing the hero and at "Attack3Effect2" facing
///    away, both 1.2 times as big.
/// An unset template leaves its attack without an effect, and so does a swing made while the
/// controller's attack gate is shut (m_bIsAbleToAttack clear: the pause after an attack). The facing is the controller's
/// m_nDirection (EnemyControll or BossController on the same object).
class Boss1SkillController : public ql::Behaviour {
public:
    std::string m_goEffectSkill1;
    std::string m_goEffectSkill2;
    std::string m_goEffectSkill3;

    void ShowEffectOnAttack1();
    void ShowEffectOnAttack2();
    void ShowEffectOnAttack3();

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;

private:
    /// Spawns `effect` at the child `point`; `scale` 0 keeps the template's size; `away` turns it
    /// from the hero. Null when the template is unset or unknown.
    ql::GameObject* Show(const std::string& effect, const char* point, float scale, bool away);
    EnemyControll* Controller();
    ql::Ref<EnemyControll> controller_;
};
