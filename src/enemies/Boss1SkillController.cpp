/*
 * Turns the first boss's three clip events into short-lived effects that carry the attack's
 * damage. Each ShowEffectOnAttack method only picks a template, a child point, a size and a
 * facing; Show does the rest. Show reads the gate, the selected attack and the direction from the
 * controller at the moment of the event, so an effect keeps the damage it was spawned with even if
 * the boss then selects another attack.
 */
#include "enemies/Boss1SkillController.h"

#include <cmath>

#include "enemies/BattleTrace.h"
#include "enemies/EnemyControll.h"
#include "enemies/EnemySkillControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

constexpr float kEffectLife = 2.f;

void Face(ql::Transform& t, bool turned) {
    const ql::Vec2 s = t.localScale();
    // The sign is set from the absolute value, so the result does not depend on how the template
    // was mirrored and the size is kept.
    const float want = std::fabs(s.x) * (turned ? -1.f : 1.f);
    if (s.x != want) t.SetLocalScale({want, s.y});
}

}  // namespace

void Boss1SkillController::Start() { controller_ = gameObject().GetComponent<EnemyControll>(); }

// Finds the controller again if the handle has died, and gives null for one being destroyed; Show
// then runs without a gate, with damage 0 and a facing toward +x.
EnemyControll* Boss1SkillController::Controller() {
    if (!controller_.alive()) controller_ = gameObject().GetComponent<EnemyControll>();
    EnemyControll* c = controller_.get();
    return c && !c->destroyed() ? c : nullptr;
}

ql::GameObject* Boss1SkillController::Show(const std::string& effect, const char* point, float scale, bool away) {
    if (effect.empty()) return nullptr;
    EnemyControll* boss = Controller();
    // A swing the attack pause holds back (the state machine may start one as the last ends)
    // looks like an attack but hurts nobody: it leaves no effect either.
    if (boss && !boss->m_bIsAbleToAttack) return nullptr;
    // A boss without the named child gets the effect at its own position.
    ql::GameObject* at = gameObject().FindDescendant(point);
    const ql::Vec2 where = at ? at->transform().position() : transform().position();
    ql::GameObject* fx = engine().Spawn(effect, where);
    if (!fx) return nullptr;
    ql::Transform& t = fx->transform();
    if (scale > 0.f) t.SetLocalScale(t.localScale() * scale);
    // Overwrites whatever damage the template's areas had; 12.9 becomes 12.
    const int damage = boss ? static_cast<int>(std::trunc(boss->m_oSelectedAttack.Damage)) : 0;
    for (EnemySkillControl* area : fx->GetComponentsInChildren<EnemySkillControl>(true)) area->m_nDamage = damage;
    // A direction of 0 counts as toward +x. With the hero at −x an ordinary effect is turned and
    // an `away` one is not.
    const bool towardNegative = boss && boss->m_nDirection < 0;
    // Facing the hero is the template's own way when the hero is toward +x, turned 180° otherwise.
    Face(t, away ? !towardNegative : towardNegative);
    engine().Destroy(*fx, kEffectLife);
    BattleTrace::Write("boss_attack", effect, damage);
    return fx;
}

void Boss1SkillController::ShowEffectOnAttack1() { Show(m_goEffectSkill1, "Attack1Effect", 0.f, false); }

void Boss1SkillController::ShowEffectOnAttack2() { Show(m_goEffectSkill2, "Attack2Effect", 1.6f, false); }

void Boss1SkillController::ShowEffectOnAttack3() {
    // The two effects are independent: each passes the gate, spawns and is armed on its own, so
    // each carries the full damage.
    Show(m_goEffectSkill3, "Attack3Effect1", 1.2f, false);
    Show(m_goEffectSkill3, "Attack3Effect2", 1.2f, true);
}

const ql::OperationTable* Boss1SkillController::Operations() const {
    using B = Boss1SkillController;
    static const auto table = ql::OperationTable::Of<B>(Behaviour::Operations(), {{"ShowEffectOnAttack1", &B::ShowEffectOnAttack1},
                                                                                  {"ShowEffectOnAttack2", &B::ShowEffectOnAttack2},
                                                                                  {"ShowEffectOnAttack3", &B::ShowEffectOnAttack3}});
    return &table;
}
