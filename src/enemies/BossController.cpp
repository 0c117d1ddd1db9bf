/*
 * Overrides the steps of EnemyControll in which a boss differs: starting health, strike damage,
 * turning and the reaction to a hit. A hit goes from TakeDamage through the inherited ReceiveHit
 * to the stagger and the blood. The blood's facing comes from m_v3DirectionBlood, which
 * OnTriggerEnter2D updates whenever something on the "Player" layer touches the boss, so it
 * reflects the last touch and not the hit itself.
 */
#include "enemies/BossController.h"

#include <cmath>

#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kPushBack = 0.4f;

/// The flat world's turn about the vertical axis: mirrored (x scale negative in the world) or
/// not, keeping the scale's size.
void Face(ql::Transform& t, bool turned) {
    const ql::Transform* parent = t.parent();
    const float parentSign = parent && parent->lossyScale().x < 0.f ? -1.f : 1.f;
    const ql::Vec2 s = t.localScale();
    // The parent's sign cancels its mirroring: under a mirrored parent, a turned child of size 1
    // gets local x (−1) × (−1) = 1, which is −1 in the world.
    const float want = std::fabs(s.x) * (turned ? -1.f : 1.f) * parentSign;
    if (s.x != want) t.SetLocalScale({want, s.y});
}

}  // namespace

void BossController::Awake() {
    // The base runs first; the `anim_` test below relies on its setup.
    EnemyControll::Awake();
    if (anim_) anim_->SetBool("isAppeared", true);
}

void BossController::Start() { FindSceneObjects(); }

float BossController::StartingHealth() const { return static_cast<float>(m_dbMonster.HpDefault); }

int BossController::StrikeDamage() const { return static_cast<int>(std::trunc(m_oSelectedAttack.Damage)); }

void BossController::Move(float p_fSpeed, int p_nDirection) {
    if (body_) body_->SetVelocity({InBandVelocity(static_cast<float>(p_nDirection) * p_fSpeed), body_->velocity().y});
    // A frozen or dead boss keeps its last facing, though the velocity above is still set.
    if (!m_bIsAffectedFreeze && !m_bIsDead) Face(transform(), p_nDirection < 0);
    // Comes after the body's turn because Face reads the parent's world scale, which that turn may
    // just have flipped.
    if (ql::Image* bar = m_imgHPBar.get()) Face(bar->transform(), p_nDirection > 0);
}

void BossController::TakeDamage(int p_nDamage, ql::GameObject* p_goSource, bool p_bCritial, int) {
    TakeDamage(p_nDamage, p_goSource, p_bCritial);
}

void BossController::TakeDamage(int p_nDamage, ql::GameObject*, bool p_bCritial) {
    if (destroyed()) return;
    // The push goes against the facing, so direction 1 moves the boss by −0.4. It comes before
    // ReceiveHit, so even a hit that ends there with a negative result has pushed.
    if (mainController::check_herodao_event1 && m_nDirection != 0)
        transform().Translate({-static_cast<float>(m_nDirection) * kPushBack, 0.f});
    if (ReceiveHit(p_nDamage, p_bCritial) < 0) return;  // no damage label on a boss
    Stagger();
    ShowBlood();
}

void BossController::ShowBlood() {
    if (m_goBloodEffect.empty()) return;
    ql::GameObject* blood = engine().Spawn(m_goBloodEffect, transform().position());
    if (!blood) return;
    ql::Transform& t = blood->transform();
    // The two depth steps bring it in front of the boss; the flat world keeps them in z.
    t.Translate({0.f, ql::Random::Range(-0.5f, -0.1f)});
    // Together the two shifts come to 0.3 in x and between −0.6 and −0.2 in y.
    t.Translate({0.3f, -0.1f});
    t.SetZ(t.z() - 2.f);
    const float k = ql::Random::Range(0.7f, 1.3f);
    t.SetLocalScale(t.localScale() * k);
    // The facing changes only the sign of x, so the random size set above survives it.
    Face(t, std::fabs(m_v3DirectionBlood.y - 180.f) < 1.f);
}

void BossController::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject) return;
    const int player = ql::Layers::NameToLayer("Player");
    if (player < 0 || c.otherLayer != player) return;
    // A boss at 3 touched by a hero at 5 gives −2, hence the 180° turn.
    const float d = transform().position().x - c.otherObject->transform().position().x;
    m_v3DirectionBlood = d <= 0.f ? Euler{0.f, 180.f, 0.f} : Euler{};
}
