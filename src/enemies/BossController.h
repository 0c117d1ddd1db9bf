#pragma once
#include "enemies/EnemyControll.h"

/// The controller of a boss that fights as a whole object: the numbers, the walk-and-rest rhythm,
/// the attack choice, the flight, the death step, the explosion and the drops are those of
/// EnemyControll, with these differences:
///  - the state machine starts with "isAppeared" set (the entrance plays until the record has
///    loaded), and there is no damage label;
///  - health is the record's HpDefault at every level and in either play mode;
///  - the whole object turns to face the hero (mirrored when the hero is toward −x), so the
///    template draws its puppet facing +x; the health bar is turned back to read upright;
///  - its strikes deal the selected attack's damage with no level adjustment (doubled when
///    critical);
///  - a hero hit does not flash it or bump it, and pushes it back 0.4 only while a sword swing's
///    hit is active (mainController::check_herodao_event1); blood comes with an offset and faces
///    the side the hero last touched it from;
///  - its death leaves the kill counters of the quests alone.
///
/// It is a HeroHitReceiver like every monster, so the hero's blows, arrows, bullets and bolts all
/// reach it; the hero's skills land through BossGetSkillControll.
class BossController : public EnemyControll {
public:
    /// The blood's turn about the vertical axis (degrees): 180 when the hero last touched the
    /// boss from its right or level with it, else 0.
    struct Euler {
        float x = 0.f, y = 0.f, z = 0.f;
    };
    Euler m_v3DirectionBlood{};

    /// A hero hit or skill: as EnemyControll without the flash, the bump and the label, the
    /// push-back only during a sword hit.
    void TakeDamage(int p_nDamage, ql::GameObject* p_goSource, bool p_bCritial);
    void TakeDamage(int p_nDamage, ql::GameObject* p_goSource, bool p_bCritial, int countHit) override;
    void Move(float p_fSpeed, int p_nDirection) override;
    void TextEffectDamage(int, bool) override {}
    void ShowBlood() override;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    bool FightsAsBoss() const override { return true; }

protected:
    float StartingHealth() const override;
    int StrikeDamage() const override;
    float FreezeRaise() const override { return 0.f; }
    void CountKill() override {}
};
