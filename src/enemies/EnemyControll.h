#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ATK.h"
#include "data/ESC.h"
#include "data/MonsterDb.h"
#include "data/MonsterFxDb.h"
#include "data/SlotItem.h"
#include "enemies/MonsterStrike.h"
#include "hero/HeroHitReceiver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody2D.h"
#include "stage/CameraFollow.h"

class mainController;
class monster;
class monsterFx;
namespace ql {
class Animator;
class GameObject;
class Image;
class Puppet;
class Rigidbody2D;
class Text;
class WorldRenderer;
}  // namespace ql

/// The behaviour of every monster of a campaign level, bosses included. It loads the monster's
/// numbers from the monster tables 0.1 s after it starts, walks toward the hero in a walk-and-rest
/// rhythm, backs away inside its alert range, picks one of up to three attacks by weighted chance,
/// hurts the hero (DealDamage, from its body, weapons and arrows), takes the hero's hits
/// (TakeDamage: push back, bump, dodge, immunity while swinging, critical fall, damage label,
/// blood), shows the freeze effect while a hero skill slows it, and on death pays its score, rolls
/// its drops, counts the kill for the quests and removes itself; a monster with a life time
/// explodes when it runs out.
///
/// The template object carries the tag "Enemy", the layer "Enemy", a Rigidbody2D, an Animator (the
/// state machine, with the parameters listed in UpdateAnimator), a BoxCollider2D (the body the
/// hero's hits find) and children: the skeletal drawing (a Puppet, drawn facing −x at positive x
/// scale), the health bar (an Image whose parent object is the bar's frame), the damage label (a
/// Text with an Animator that has the state "TextEffect"), and the points "Foot" and
/// "Attack2Effect" (found anywhere below the monster). The first CircleCollider2D on the monster or
/// below it is its bumper: a solid shape that turns into a trigger once it touches the hero.
///
/// It finds the records through the object "database" (holders `monster` and `monsterFx`), the hero
/// by the tag "Player", the camera shake on the object tagged "CameraShaking", the flee limits on
/// the main camera's CameraFollow, and the drop spawner (DropSpawner) on the object "ItemControll".
class EnemyControll : public ql::Behaviour, public HeroHitReceiver {
public:
    /// Caps of the kill counters "CountMonsterDie" and "CountBOSSDie".
    static constexpr int ConstantMonsterDie = 100;
    static constexpr int ConstantBOSSDie = 1;

    // ---- template settings ----
    /// Selects the MonsterDb row (IdMonster) and the MonsterFxDb row (IdMonsterFX).
    int m_nID = 0;
    /// Counts for the boss-kill counter (and for the level controller's boss banner).
    bool IsBoss = false;
    /// Fights as a boss (poise, no stun): a template marked IsBoss, or any BossController.
    virtual bool FightsAsBoss() const { return IsBoss; }
    /// Health bar: fill = current / maximum health. Its parent object is the bar's frame.
    ql::Ref<ql::Image> m_imgHPBar;
    /// Effect templates (names): the explosion of a timed monster, the blood of every hit that
    /// lands, the dust of animation events and the ice shown while the monster is slowed.
    std::string m_goExplosionEffect;
    std::string m_goBloodEffect;
    std::string m_goEffectDust;
    std::string m_goEffectFreeze;

    // ---- taken from the records when the monster loads ----
    MonsterDb m_dbMonster;
    /// The effect row passed to the hero with every hit; none when the table has no row.
    std::optional<MonsterFxDb> m_dbMonsterFX;
    int m_nScore = 0;
    /// Above 0: the monster explodes this many seconds after loading.
    float m_fTimeLife = 0.f;
    float m_fMaxHP = 0.f;
    float m_fMovementSpeed = 0.f;
    /// Pause after each attack, seconds.
    float m_fDelayAttack = 0.f;
    int m_nDamageType = 0;
    std::vector<ATK> m_arATKList;
    /// Chance 0..1 that a hero hit is dodged.
    float m_fRateDodge = 0.f;
    ESC m_oMonsterEsc;
    std::vector<SlotItem> m_arDropList;
    float m_fAttack1Rate = 0.f, m_fAttack2Rate = 0.f, m_fAttack3Rate = 0.f;

    // ---- run-time state ----
    float m_fCurrentHP = 0.f;
    bool m_bIsDead = false;
    bool m_bIsAbleToMove = false;
    /// Attacks may land; also drives the attack animation.
    bool m_bIsAbleToAttack = false;
    /// +1: the hero is toward +x; −1: toward −x; 0 before the first physics step.
    int m_nDirection = 0;
    bool m_bIsCritical = false;
    ATK m_oSelectedAttack;
    /// 0: no attack chosen; else the chosen attack's rank 1..3.
    int m_nAttackCounter = 0;
    /// A hit landed and the hit reaction has not started yet.
    bool m_bGotHit = false;
    /// Game-clock times: end of the current walk-and-rest cycle, end of the attack animation now
    /// playing, and that end plus the pause after an attack.
    float m_fAnchorTimeForNextMove = 0.f;
    float m_fAnchorTimeForNextAttack = 0.f;
    float m_fPoiseUntil = -1.f;  // a boss is not staggered again before this time
    float m_fAnchorTimeForNextLockAttack = 0.f;
    /// Walking and resting time of a cycle, drawn at load in [1, 4] and [1, 2] seconds.
    float m_fMoveCycle = 0.f;
    float m_fBreakTimeCycle = 0.f;
    bool m_bDataLoaded = false;
    /// x range the monster may flee within.
    float m_fLeftLimit = 0.f, m_fRightLimit = 0.f;
    /// The x velocity a monster may take: once it has come inside the part of the view the HUD
    /// leaves open (CameraFollow::FightBand), a move that would carry it out again stops at the
    /// band's edge, so the fight stays in sight and out from under the buttons.
    float InBandVelocity(float vx);
    /// The freeze effect is showing.
    bool m_bIsAffectedFreeze = false;

    /// The freeze effect shows from this animation speed down and goes again once the speed is
    /// above it, so a speed between 0 and 0.5 keeps it steadily on.
    static constexpr float FreezeSpeed = 0.5f;

    // ---- operations ----
    /// A hero hit: push back 0.4 away from the hero, a bump on the ground (0.2, or 0.4 from the
    /// second hit of a melee contact), then — unless dodged or immune while swinging — the
    /// critical fall and doubling, the damage, the label, the hit reaction and blood.
    virtual void TakeDamage(int p_nDamage, ql::GameObject* p_goSource, bool p_bCritial, int countHit);
    void TakeDamage(int damage, ql::GameObject& source, bool critical, int hitCount) override {
        TakeDamage(damage, &source, critical, hitCount);
    }
    bool IsMonster() const override { return true; }
    /// The selected attack on `p_goDestination` when it is the hero and the attack gate is open:
    /// damage adjusted by level, doubled when critical, with the effect row.
    void DealDamage(ql::GameObject& p_goDestination);
    /// The selected attack as DealDamage would deliver it now (armed while the gate is open).
    MonsterStrike Strike() const;
    void LoadProperties();
    void ResetAttackCounter();
    /// The death step; runs once, whichever of the life time and the death check reaches it.
    void ExplodeBeforeDie();
    void ShowExplosion();
    void Die();
    /// Animation events: the camera shake "shake" on, and off (outside attack states).
    void ShakingEnable();
    void ShakingDisable();
    /// Animation events: a dust puff at "Attack2Effect" / at "Foot", shown at scale 5, turned with
    /// the monster and removed 2 s later.
    void ShowDustOnAttack();
    void ShowDustOnMove();
    /// Sets the horizontal speed toward `p_nDirection` and turns the drawing (unless frozen or
    /// dead), the health bar with it and the label upright.
    virtual void Move(float p_fSpeed, int p_nDirection);
    /// The label shows `nDamage` (nothing for 0), bold, size 28 when critical else 25, and rises.
    virtual void TextEffectDamage(int nDamage, bool bCritial);
    virtual void ShowBlood();
    /// Inside the alert range with no attack chosen: flee from the hero within the flee limits.
    void AvoidHero();
    /// Health bar fill and the parameters "isDead", "gotHit", "velocity", "nAttackCounter",
    /// "isAbleToAttack".
    void UpdateAnimator();
    /// Shows the freeze effect at an animation speed of FreezeSpeed or less, takes it away above.
    void OnAffectedBySkill();

    // ---- references ----
    ql::Rigidbody2D* body() const { return body_; }
    ql::Animator* animator() const { return anim_; }
    ql::Text* damageLabel() const { return label_.get(); }
    ql::Puppet* skeleton() const { return skeleton_.get(); }
    /// The hero being fought (re-found by tag when the one taken at load is gone); null when none.
    ql::GameObject* hero();

    // ---- engine hooks ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const ql::Contact2D& c) override;
    void OnCollisionStay2D(const ql::Contact2D& c) override;
    const ql::OperationTable* Operations() const override;

protected:
    /// What differs for a boss (BossController): the starting health, the damage of a strike
    /// before the critical doubling, how high above "Foot" the ice shows, and the kill counters.
    virtual float StartingHealth() const;
    virtual int StrikeDamage() const;
    virtual float FreezeRaise() const { return 0.9f; }
    virtual void CountKill();
    /// The part of a hit every monster shares: a dodge, or immunity while swinging an attack that
    /// has it, takes nothing (-1, `m_bGotHit` cleared); a critical hit doubles and may knock the
    /// monster down. Takes the health and returns the damage taken.
    int ReceiveHit(int p_nDamage, bool p_bCritial);
    /// A hit that landed staggers the monster (`m_bGotHit`: no walk or attack until its hit
    /// reaction has played). A boss (FightsAsBoss) shrugs off the hits that follow a stagger for
    /// `kBossPoiseSeconds`, so that blows in a steady rhythm cannot keep it from ever attacking.
    void Stagger();
    static constexpr float kBossPoiseSeconds = 2.f;
    void FindSceneObjects();

    bool FindRecords(const monster& monsters, const monsterFx& effects);
    void ReadFleeLimits();
    void BodyContact(const ql::Contact2D& c, bool first);
    void SpawnDust(const char* point);
    void DropItems();
    /// The attack states "atk_1".."atk_3"; InAttackState tests the state this physics step read.
    static bool IsAttackState(std::string_view state);
    bool InAttackState() const;
    void SetAnimBool(const char* name, bool value);
    void Constrain(ql::BodyConstraints c);
    mainController* HeroController();
    float Now() const;
    /// Outside the part of the view the HUD leaves open and facing into it (toward the hero,
    /// who is kept inside): it walks on instead of stopping to attack, so that it never fights
    /// from under the buttons.
    bool WalkingIntoBand() const;
    /// The stretch of x a monster's middle keeps to inside the open band (the band less an inset
    /// on each side); the whole world without a battle camera.
    CameraFollow::Band InnerBand() const;

    ql::Rigidbody2D* body_ = nullptr;
    ql::Animator* anim_ = nullptr;
    ql::Ref<ql::Text> label_;
    ql::Ref<ql::Puppet> skeleton_;
    ql::Ref<ql::Animator> cameraShake_;
    ql::Ref<ql::GameObject> hero_;
    ql::Ref<CameraFollow> follow_;
    bool inBand_ = false;
    ql::Ref<monster> monsters_;
    ql::Ref<monsterFx> effects_;
    bool deathStepRan_ = false;
    /// The state of layer 0, read once per physics step.
    std::string state_;
};
