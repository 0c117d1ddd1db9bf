/*
 * Turns a named animation event into a spawned effect whose damage areas carry the boss's strike.
 * The event first checks the attack gate of the EnemyControll on the same object, then picks the
 * spawn point from the way the drawing is mirrored, and last fills in and records the damage.
 */
#include "enemies/ControlAttackBoss.h"

#include <algorithm>

#include "enemies/BattleTrace.h"
#include "enemies/EnemyControll.h"
#include "enemies/EnemySkillControl.h"
#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void ControlAttackBoss::Start() { skeleton_ = gameObject().GetComponentInChildren<ql::Puppet>(true); }

void ControlAttackBoss::EventEffectSetMonsterLuoiLiem() {
    if (EffectSetMonsterLuoiLiem.empty()) return;
    const EnemyControll* boss = gameObject().GetComponent<EnemyControll>();
    if (boss && !boss->m_bIsAbleToAttack) return;  // a swing held back by the attack pause
    if (!skeleton_.alive()) skeleton_ = gameObject().GetComponentInChildren<ql::Puppet>(true);
    const ql::Puppet* p = skeleton_.get();
    // The world scale counts a mirrored parent too; without a drawing the boss's own scale
    // decides.
    const float sx = p ? p->transform().lossyScale().x : transform().lossyScale().x;
    const ql::GameObject* point = sx < 0.f ? PointEffectSetRight.get() : PointEffectSetLeft.get();
    const ql::Vec2 at = point ? point->transform().position() : transform().position();
    ql::GameObject* fx = engine().Spawn(EffectSetMonsterLuoiLiem, at);
    if (!fx) return;
    int armed = 0;
    for (EnemySkillControl* area : fx->GetComponentsInChildren<EnemySkillControl>(true)) {
        // A template damage above 0 wins; Strike() already includes the critical doubling.
        if (area->m_nDamage <= 0 && boss) area->m_nDamage = boss->Strike().damage;
        armed = std::max(armed, area->m_nDamage);
    }
    BattleTrace::Write("boss_attack", EffectSetMonsterLuoiLiem, armed);
}

const ql::OperationTable* ControlAttackBoss::Operations() const {
    static const auto table = ql::OperationTable::Of<ControlAttackBoss>(
        Behaviour::Operations(), {{"EventEffectSetMonsterLuoiLiem", &ControlAttackBoss::EventEffectSetMonsterLuoiLiem}});
    return &table;
}
