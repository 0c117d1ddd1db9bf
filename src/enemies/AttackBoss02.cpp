/*
 * Turns the number sent by an attack clip into spawned projectiles. ActionBoss02 checks the attack
 * gate, then either launches one fireball at once or schedules a series of falling strikes. Both
 * paths pass what they spawned to Arm, which fills in missing damage, and report the result to
 * BattleTrace. An empty template name or a failed spawn ends that attack quietly.
 */
#include "enemies/AttackBoss02.h"

#include <algorithm>
#include <cmath>

#include "enemies/BattleTrace.h"
#include "enemies/EnemyControll.h"
#include "enemies/EnemySkillControl.h"
#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr float kDegrees = 3.14159265f / 180.f;
constexpr int kStrikes = 5;
}  // namespace

void AttackBoss02::Start() { skeleton_ = gameObject().GetComponentInChildren<ql::Puppet>(true); }

float AttackBoss02::FacingScale() {
    // The puppet is looked up again when the stored handle has died; with no puppet at all the
    // object's own scale decides.
    if (!skeleton_.alive()) skeleton_ = gameObject().GetComponentInChildren<ql::Puppet>(true);
    const ql::Puppet* p = skeleton_.get();
    return p ? p->transform().lossyScale().x : transform().lossyScale().x;
}

void AttackBoss02::ActionBoss02(int indexPosition) {
    // A swing the attack pause holds back hurts nobody and leaves nothing.
    if (const EnemyControll* boss = gameObject().GetComponent<EnemyControll>(); boss && !boss->m_bIsAbleToAttack) return;
    // The gate is read once per event, so strikes already scheduled still fall if it shuts
    // meanwhile. With a timeDelayNoSkill03 of 10 they come at 0, 0.1, 0.2, 0.3 and 0.4 s.
    if (indexPosition == 2) Fireball();
    else if (indexPosition == 3)
        for (int i = 0; i < kStrikes; ++i) Invoke([this] { FallingStrike(); }, static_cast<float>(i) / timeDelayNoSkill03);
}

void AttackBoss02::Fireball() {
    if (fireSkill02Boss02.empty()) return;
    const bool towardPositive = FacingScale() < 0.f;
    const float tilt = towardPositive ? -55.f : 125.f;
    const ql::GameObject* point = pointSkill02Boss02.get();
    const ql::Vec2 from = point ? point->transform().position() : transform().position();
    ql::GameObject* ball = engine().Spawn(fireSkill02Boss02, from, tilt);
    if (!ball) return;
    // The boss's own right turned by the tilt; for the turn of 125° the half turn about the
    // horizontal axis mirrors it back below the horizontal. A boss mirrored as a whole has its
    // right toward −x.
    const float right = transform().lossyScale().x < 0.f ? -1.f : 1.f;
    const float a = tilt * kDegrees;
    ql::Vec2 dir{std::cos(a), std::sin(a)};
    // Cosine and sine of 125° give (−0.57, 0.82); flipping y makes it (−0.57, −0.82), the mirror
    // image of the −55° shot's (0.57, −0.82).
    if (!towardPositive) dir.y = -dir.y;
    dir.x *= right;
    if (auto* body = ball->GetComponent<ql::Rigidbody2D>()) body->SetVelocity(dir * speedSkill02Boss02);
    BattleTrace::Write("boss_attack", fireSkill02Boss02, Arm(*ball));
}

void AttackBoss02::FallingStrike() {
    if (fireNoSkill03.empty() || destroyed()) return;
    const float x = transform().position().x;
    // The wider side of the range points toward x = 0, so the strikes lean to the middle: a boss
    // at x = 5 gets them between −5 and 13.
    const float offset = x > 0.f ? ql::Random::Range(-10.f, 8.f) : ql::Random::Range(-8.f, 10.f);
    ql::GameObject* strike = engine().Spawn(fireNoSkill03, {x + offset, StrikeHeight});
    if (!strike) return;
    const float k = ql::Random::Range(1.5f, 2.f);
    strike->transform().SetLocalScale(strike->transform().localScale() * k);
    BattleTrace::Write("boss_attack", fireNoSkill03, Arm(*strike));
}

int AttackBoss02::Arm(ql::GameObject& spawned) {
    const EnemyControll* boss = gameObject().GetComponent<EnemyControll>();
    int armed = 0;
    for (EnemySkillControl* area : spawned.GetComponentsInChildren<EnemySkillControl>(true)) {
        // Damage set in the template is kept. The value returned is the largest among the areas,
        // not their sum, and serves only the trace.
        if (area->m_nDamage <= 0 && boss) area->m_nDamage = boss->Strike().damage;
        armed = std::max(armed, area->m_nDamage);
    }
    return armed;
}

const ql::OperationTable* AttackBoss02::Operations() const {
    static const auto table =
        ql::OperationTable::Of<AttackBoss02>(Behaviour::Operations(), {{"ActionBoss02", &AttackBoss02::ActionBoss02}});
    return &table;
}
