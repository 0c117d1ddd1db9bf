/*
 * Runs a monster from loading to death. Start finds the scene objects and schedules
 * LoadProperties; until that sets m_bDataLoaded, Update and FixedUpdate return at once.
 * FixedUpdate decides: it chooses an attack, sets the direction and the move and attack gates, and
 * feeds the animator. Update carries the decision out by moving the body with the flags
 * FixedUpdate left. Hits lower m_fCurrentHP through TakeDamage, FixedUpdate turns spent health
 * into m_bIsDead, and a later Update runs the death step, which leads to Die.
 */
#include "enemies/EnemyControll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "enemies/ChangeColorEnemy.h"
#include "enemies/DropSpawner.h"
#include "enemies/MonsterRules.h"
#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/CameraFollow.h"

namespace {

/// Distance a hit pushes the monster away from the hero, and the bumps it gives one on the ground.
constexpr float kPushBack = 0.4f;
// A monster whose y is below this counts as standing on the ground, and only then does a hit bump
// it up.
constexpr float kBumpHeight = 0.3f;
constexpr float kBumpFirst = 0.2f;
constexpr float kBumpCombo = 0.4f;
/// The explosion hurts the hero when it goes off closer than this along x.
constexpr float kExplosionReach = 10.f;
/// A monster inside the open band keeps its middle this far inside the band's edges.
constexpr float kBandInset = 0.6f;

/// Mirrors `go` about the vertical axis (its x scale negative) or not, keeping the scale's size:
/// the flat world's form of a 180° or 0° turn about the vertical axis.
void FaceWorld(ql::GameObject& go, bool turned) {
    ql::Transform& t = go.transform();
    const ql::Transform* parent = t.parent();
    // A mirrored parent already flips its children, so its sign is multiplied in: with a local x
    // scale of 2, turned, under a mirrored parent, the result is 2 * -1 * -1 = 2.
    const float parentSign = parent && parent->lossyScale().x < 0.f ? -1.f : 1.f;
    const ql::Vec2 s = t.localScale();
    const float want = std::fabs(s.x) * (turned ? -1.f : 1.f) * parentSign;
    if (s.x != want) t.SetLocalScale({want, s.y});
}

/// The union of what an object tree draws now (world units); empty when it draws nothing.
ql::Rect DrawnBounds(const ql::GameObject& go) {
    bool any = false;
    ql::Vec2 lo{}, hi{};
    for (const ql::WorldRenderer* r : go.GetComponentsInChildren<ql::WorldRenderer>()) {
        const ql::Rect b = r->bounds();
        // Only a rectangle with neither width nor height is skipped; a flat one still counts.
        if (b.w <= 0.f && b.h <= 0.f) continue;
        // The first rectangle seeds the union. Growing from {0, 0} instead would stretch the
        // result to the world's origin.
        if (!any) {
            lo = b.Min(), hi = b.Max(), any = true;
            continue;
        }
        lo = {std::min(lo.x, b.x), std::min(lo.y, b.y)};
        hi = {std::max(hi.x, b.x + b.w), std::max(hi.y, b.y + b.h)};
    }
    return any ? ql::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : ql::Rect{};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and loading.

void EnemyControll::Awake() {
    body_ = gameObject().GetComponent<ql::Rigidbody2D>();
    anim_ = gameObject().GetComponent<ql::Animator>();
}

void EnemyControll::Start() {
    label_ = gameObject().GetComponentInChildren<ql::Text>(true);
    skeleton_ = gameObject().GetComponentInChildren<ql::Puppet>(true);
    FindSceneObjects();
}

void EnemyControll::FindSceneObjects() {
    if (ql::GameObject* db = engine().Find("database")) {
        monsters_ = db->GetComponent<monster>();
        effects_ = db->GetComponent<monsterFx>();
    }
    if (ql::GameObject* cam = engine().FindWithTag("CameraShaking")) cameraShake_ = cam->GetComponent<ql::Animator>();
    Invoke("LoadProperties", 0.1f);
}

void EnemyControll::LoadProperties() {
    SetAnimBool("isAppeared", false);
    hero_ = engine().FindWithTag("Player");

    const monster* monsters = monsters_.get();
    const monsterFx* effects = effects_.get();
    // The holders are needed for this one read only: FindRecords copies the matching rows into
    // members.
    monsters_.Reset();
    effects_.Reset();
    if (!monsters || !effects || !FindRecords(*monsters, *effects)) {
        // A monster that cannot load would stand forever and keep its level from ending.
        ql::Log::Error("EnemyControll: monster \"" + gameObject().name() + "\" (id " + std::to_string(m_nID) + ") " +
                       (!monsters || !effects ? "finds no \"database\" object with its monster and monsterFx holders"
                                              : "has no MonsterDb row") +
                       "; it is removed");
        engine().Destroy(gameObject());
        return;
    }

    m_nScore = m_dbMonster.Score;
    m_fTimeLife = m_dbMonster.TimeLife;
    m_fMovementSpeed = static_cast<float>(m_dbMonster.MoveSpeed);
    m_fDelayAttack = m_dbMonster.delayAtk;
    m_nDamageType = m_dbMonster.DameType;
    m_arATKList = m_dbMonster.ATKList;
    m_fRateDodge = m_dbMonster.RateDodge;
    m_oMonsterEsc = m_dbMonster.ESC;
    m_arDropList = m_dbMonster.Droplist;
    // Has to follow FindRecords, because StartingHealth reads the row it stored.
    m_fMaxHP = StartingHealth();
    const MonsterRules::Rates rates = MonsterRules::RatesOf(m_arATKList);
    m_fAttack1Rate = rates.rank1;
    m_fAttack2Rate = rates.rank2;
    m_fAttack3Rate = rates.rank3;
    m_fCurrentHP = m_fMaxHP;
    ReadFleeLimits();
    m_fMoveCycle = ql::Random::Range(1.f, 4.f);
    m_fBreakTimeCycle = ql::Random::Range(1.f, 2.f);
    // The walk-and-rest cycle counts from the level's start: a monster spawned late in the level
    // rests while its cycle catches up. Counted from the start of the program instead, that rest
    // grew with every level played in one sitting (17 s for each monster after an hour).
    m_fAnchorTimeForNextMove = static_cast<float>(ql::Time::levelLoadTime());
    if (m_fTimeLife > 0.f) Invoke("ExplodeBeforeDie", m_fTimeLife);
    // Set last, because it opens Update, FixedUpdate and BodyContact, which rely on the fields
    // filled above.
    m_bDataLoaded = true;
}

float EnemyControll::StartingHealth() const {
    return MonsterRules::MaxHealth(m_dbMonster.HpDefault, PublicClass::level,
                                   ql::PreferenceStore::GetInt(PrefKeys::ModePlay, MonsterRules::NormalMode));
}

bool EnemyControll::FindRecords(const monster& monsters, const monsterFx& effects) {
    // Cleared first so that a missing effect row leaves none. That row is optional; the result
    // depends on the MonsterDb row alone. With duplicate ids the first row wins in both lists.
    m_dbMonsterFX.reset();
    for (const MonsterFxDb& fx : effects.Player.MonsterFxList)
        if (fx.IdMonsterFX == m_nID) {
            m_dbMonsterFX = fx;
            break;
        }
    for (const MonsterDb& row : monsters.Player.MonsterDbList)
        if (row.IdMonster == m_nID) {
            m_dbMonster = row;
            return true;
        }
    return false;
}

void EnemyControll::ReadFleeLimits() {
    // The widest range is set first, so the early return below leaves the flight unlimited.
    m_fLeftLimit = std::numeric_limits<float>::lowest();
    m_fRightLimit = std::numeric_limits<float>::max();
    ql::GameObject* cam = engine().FindWithTag("MainCamera");
    CameraFollow* follow = cam ? cam->GetComponent<CameraFollow>() : nullptr;
    if (!follow) return;  // no battle camera (a test field, the gallery): nothing limits the flight
    follow_ = follow;
    m_fLeftLimit = follow->StartLook + 2.f;
    const auto* view = cam->GetComponent<ql::Camera>();
    // With EndLook 40 and an orthographic size of 5 the limit is 40 + 10 - 3 = 47; without a
    // Camera component it is 37.
    m_fRightLimit = follow->EndLook + 2.f * (view ? view->orthographicSize : 0.f) - 3.f;
}

// ---------------------------------------------------------------------------------------------
// Per frame.

void EnemyControll::Update() {
    if (!m_bDataLoaded) return;
    if (m_bIsDead) {
        // Death by health arrives here, because FixedUpdate only sets the flag; death by life time
        // calls the step itself.
        if (!deathStepRan_) ExplodeBeforeDie();
        return;
    }
    OnAffectedBySkill();
    const float animSpeed = anim_ ? anim_->speed() : 1.f;
    // The walk slows with the animation: a movement speed of 20 at animation speed 0.5 gives 20 /
    // 10 * 0.5 = 1. Move is called with speed 0 too, which stops the body and still updates the
    // facing.
    Move(m_bIsAbleToMove ? m_fMovementSpeed / 10.f * animSpeed : 0.f, m_nDirection);
}

void EnemyControll::OnAffectedBySkill() {
    const float speed = anim_ ? anim_->speed() : 1.f;
    if (speed <= FreezeSpeed && !m_bIsAffectedFreeze) {
        ql::GameObject* foot = gameObject().FindDescendant("Foot");
        const ql::Vec2 at = (foot ? foot->transform().position() : transform().position()) + ql::Vec2{0.f, FreezeRaise()};
        ql::GameObject* ice = m_goEffectFreeze.empty() ? nullptr : engine().Spawn(m_goEffectFreeze, at, 0.f, &gameObject());
        if (ice) {
            // The thaw branch below finds the ice among the monster's children by exactly this
            // name.
            ice->SetName("Effect Freeze(Clone)");
            const auto* box = gameObject().GetComponent<ql::BoxCollider2D>();
            const float bodyWidth = box ? box->size().x * std::fabs(transform().lossyScale().x) : 0.f;
            const float drawnWidth = DrawnBounds(*ice).w;
            // An effect that draws nothing yet cannot be measured: it keeps its own size.
            if (bodyWidth > 0.f && drawnWidth > 0.f) {
                // Fits the ice to the body's width: a body 2 wide and ice drawn 4 wide give k =
                // 0.5. Both axes take the same factor, so the ice keeps its proportions.
                const float k = bodyWidth / drawnWidth;
                ice->transform().SetLocalScale(ice->transform().localScale() * k);
            }
        }
        // Set even when no ice was spawned, so the attempt is made once per slowdown and not every
        // frame.
        m_bIsAffectedFreeze = true;
    } else if (speed > FreezeSpeed && m_bIsAffectedFreeze) {
        if (ql::GameObject* ice = gameObject().FindChild("Effect Freeze(Clone)")) engine().Destroy(*ice);
        m_bIsAffectedFreeze = false;
    }
}

CameraFollow::Band EnemyControll::InnerBand() const {
    const CameraFollow* follow = follow_.get();
    if (!follow) return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    const CameraFollow::Band band = follow->FightBand();
    // A band from 0 to 16 becomes 0.6 to 15.4.
    return {band.left + kBandInset, band.right - kBandInset};
}

float EnemyControll::InBandVelocity(float vx) {
    const CameraFollow::Band band = InnerBand();
    const float x = transform().position().x;
    // A latch that nothing here clears: once the monster has been inside, it stays bound to the
    // band even if the band moves away from it.
    if (x >= band.left && x <= band.right) inBand_ = true;
    if (!inBand_) return vx;  // still walking in from beyond the view
    // Only outward movement is stopped, so a monster left outside by a moving band can still walk
    // back in.
    if ((vx > 0.f && x >= band.right) || (vx < 0.f && x <= band.left)) return 0.f;
    return vx;
}

bool EnemyControll::WalkingIntoBand() const {
    const CameraFollow::Band band = InnerBand();
    const float x = transform().position().x;
    // Relies on m_nDirection already pointing at the hero, which FixedUpdate sets before it calls
    // this.
    return (x > band.right && m_nDirection < 0) || (x < band.left && m_nDirection > 0);
}

void EnemyControll::Move(float p_fSpeed, int p_nDirection) {
    // Only the x velocity is replaced; y is passed back unchanged so that a fall goes on
    // undisturbed.
    if (body_) body_->SetVelocity({InBandVelocity(static_cast<float>(p_nDirection) * p_fSpeed), body_->velocity().y});
    // The death step calls Move with direction 0 after setting m_bIsDead; without this test that
    // call would turn a body that died facing right.
    if (!m_bIsAffectedFreeze && !m_bIsDead)
        if (ql::Puppet* p = skeleton_.get()) {
            ql::Transform& t = p->transform();
            const float s = std::fabs(t.localScale().x);
            t.SetLocalScale({p_nDirection > 0 ? -s : s, t.localScale().y});
        }
    if (ql::Image* bar = m_imgHPBar.get()) FaceWorld(bar->gameObject(), p_nDirection > 0);
    if (ql::Text* label = label_.get()) {
        label->transform().SetRotation(0.f);
        // Cancels a mirrored parent, under which the digits would read backwards.
        FaceWorld(label->gameObject(), false);
    }
}

// ---------------------------------------------------------------------------------------------
// Per physics step.

void EnemyControll::FixedUpdate() {
    if (!m_bDataLoaded) return;
    const float now = Now();
    // A dead monster keeps telling the animator that it is dead with all its gates shut, but
    // chooses nothing any more.
    if (m_bIsDead) {
        m_bGotHit = false;
        m_bIsAbleToMove = false;
        m_bIsAbleToAttack = false;
        m_nAttackCounter = 0;
        UpdateAnimator();
        return;
    }
    // Only marks the death. The rest of this step still runs, and the next Update starts the death
    // step.
    if (m_fCurrentHP <= 0.f) m_bIsDead = true;
    if (anim_) state_ = anim_->CurrentStateName(0);
    else state_.clear();

    // Attack choice.
    if (m_nAttackCounter == 0) {
        const float r = ql::Random::Value();
        const float c = ql::Random::Value();
        const int i = MonsterRules::PickAttack(m_arATKList, {m_fAttack1Rate, m_fAttack2Rate, m_fAttack3Rate}, r);
        // When nothing is picked the counter stays 0, so the choice is tried again in the next
        // step.
        if (i >= 0) {
            m_oSelectedAttack = m_arATKList[static_cast<size_t>(i)];
            m_nAttackCounter = m_oSelectedAttack.RankATK;
            // Drawn together with the attack, so it holds for the whole swing: with a RateCrist of
            // 0.2, a draw of 0.15 is critical and 0.5 is not.
            m_bIsCritical = c < m_oSelectedAttack.RateCrist;
        }
    }

    ql::GameObject* target = hero();
    if (!target) {
        // Nobody to fight: stand where it is until a hero appears.
        m_bIsAbleToMove = false;
        m_bIsAbleToAttack = false;
    } else {
        // Facing and range.
        const float d = transform().position().x - target->transform().position().x;
        // With the monster at x 10 and the hero at 4, d is 6 and the direction is -1, toward the
        // hero. An equal x counts as +1.
        m_nDirection = d <= 0.f ? 1 : -1;
        const float D = std::fabs(d);
        // A monster standing beyond the battle area (its flee limits) walks in before it stops to
        // attack: the hero, held inside by the camera, could never reach it out there.
        const float x = transform().position().x;
        const bool outside = (x > m_fRightLimit && m_nDirection < 0) || (x < m_fLeftLimit && m_nDirection > 0);
        m_bIsAbleToMove = D > static_cast<float>(m_oSelectedAttack.RangerATK) || outside || WalkingIntoBand();
        // At this point the monster either walks or attacks, never both; the steps below can shut
        // either gate or reopen the attack.
        m_bIsAbleToAttack = !m_bIsAbleToMove;

        // Walk-and-rest rhythm; the anchor catches up one cycle per step.
        if (D <= static_cast<float>(m_oMonsterEsc.RangerArlet)) {
            // Has to come after the facing and the gates, because it overrides them: it shuts the
            // attack gate and, with no attack pending, reverses the direction just set.
            AvoidHero();
            const float delay = static_cast<float>(m_oMonsterEsc.DelayESC);
            if (m_fAnchorTimeForNextMove < now + delay) m_bIsAbleToMove = false;
            if (now > m_fAnchorTimeForNextMove) {
                // A RangerESC of 20 at speed 10 gives a run of 2 s. A speed of 0 would divide by
                // zero, so the cycle is then the rest alone.
                const float run = m_fMovementSpeed > 0.f ? static_cast<float>(m_oMonsterEsc.RangerESC) / m_fMovementSpeed : 0.f;
                m_fAnchorTimeForNextMove += run + delay;
            }
        } else {
            // The anchor marks the end of a cycle, whose last part is the rest. With a walk of 3
            // s, a rest of 1.5 s and the anchor at 10, the monster rests from 8.5 to 10; then the
            // anchor moves to 14.5 and it may walk until 13.
            if (m_fAnchorTimeForNextMove < now + m_fBreakTimeCycle) m_bIsAbleToMove = false;
            if (now > m_fAnchorTimeForNextMove) m_fAnchorTimeForNextMove += m_fMoveCycle + m_fBreakTimeCycle;
        }
    }

    // Attack gate: hits land during the whole swing, the next swing waits for the pause.
    if (m_fAnchorTimeForNextLockAttack >= now) m_bIsAbleToAttack = false;
    if (m_fAnchorTimeForNextAttack >= now) m_bIsAbleToAttack = true;

    if (InAttackState()) {
        // True at the start of a swing; the lock time set here lies ahead, so the following steps
        // of the same swing skip this block.
        if (m_fAnchorTimeForNextLockAttack <= now) {
            // anim_ cannot be null here: without an animator state_ is empty, which is no attack
            // state.
            const float L = anim_->GetCurrentAnimatorStateInfo(0).length;
            m_fAnchorTimeForNextAttack = now + L;
            m_fAnchorTimeForNextLockAttack = now + L + m_fDelayAttack;
            // The counter clears when the clip ends, before the pause is over, so the next attack
            // can be chosen while the gate is still shut.
            Invoke("ResetAttackCounter", L);
        }
        m_bIsAbleToMove = false;
        // Pins the body for the swing, so that neither its own velocity nor a collision moves it.
        Constrain(ql::BodyConstraints::FreezeAll);
    } else {
        // Repeated in every step outside an attack, so a swing cut short before its own switch-off
        // event cannot leave the camera shaking.
        ShakingDisable();
        Constrain(ql::BodyConstraints::FreezeRotation);
    }

    // Hit reaction.
    if (m_bGotHit) {
        m_bIsAbleToAttack = false;
        m_bIsAbleToMove = false;
        if (state_ == "get_hit") m_bGotHit = false;
    }
    if (state_ == "fall" || state_ == "get_up") {
        // The fall has begun, so its request is withdrawn; left on, it could start another fall.
        SetAnimBool("isFall", false);
        m_bGotHit = false;
        m_bIsAbleToMove = false;
    }
    // Last, so that the animator receives the flags after every override above.
    UpdateAnimator();
}

void EnemyControll::AvoidHero() {
    m_bIsAbleToAttack = false;
    // A chosen attack or a running swing is finished first; the monster flees only between
    // attacks.
    if (m_nAttackCounter != 0 || InAttackState()) return;
    m_bIsAbleToMove = true;
    m_nDirection = -m_nDirection;
    ql::GameObject* target = hero();
    if (!target) return;
    const float x = transform().position().x;
    const float h = target->transform().position().x;
    const float alert = static_cast<float>(m_oMonsterEsc.RangerArlet);
    // Turns back toward the hero at a limit, or when the space behind is too short to leave the
    // alert range. With the left limit at 0, an alert range of 5, the hero at 3 and the monster at
    // 1, 3 - 0 < 5, so it does not flee left.
    if (x <= m_fLeftLimit || x >= m_fRightLimit || (x < h && h - m_fLeftLimit < alert) || (x > h && m_fRightLimit - h < alert))
        m_nDirection = -m_nDirection;
}

void EnemyControll::UpdateAnimator() {
    // Health can fall below 0 with the last hit, hence the clamp; a maximum of 0 shows an empty
    // bar instead of dividing by zero.
    if (ql::Image* bar = m_imgHPBar.get()) bar->fillAmount = m_fMaxHP > 0.f ? std::clamp(m_fCurrentHP / m_fMaxHP, 0.f, 1.f) : 0.f;
    if (!anim_) return;
    anim_->SetBool("isDead", m_bIsDead);
    anim_->SetBool("gotHit", m_bGotHit);
    anim_->SetFloat("velocity", body_ ? std::fabs(body_->velocity().x) : 0.f);
    anim_->SetInteger("nAttackCounter", m_nAttackCounter);
    anim_->SetBool("isAbleToAttack", m_bIsAbleToAttack);
}

void EnemyControll::ResetAttackCounter() {
    m_nAttackCounter = 0;
    // Passed on at once, so the animator does not keep the old rank until the next UpdateAnimator.
    if (anim_) anim_->SetInteger("nAttackCounter", 0);
}

bool EnemyControll::IsAttackState(std::string_view state) { return state == "atk_1" || state == "atk_2" || state == "atk_3"; }

bool EnemyControll::InAttackState() const { return IsAttackState(state_); }

// ---------------------------------------------------------------------------------------------
// Hurting the hero.

void EnemyControll::DealDamage(ql::GameObject& p_goDestination) { Strike().LandOn(p_goDestination, &gameObject()); }

MonsterStrike EnemyControll::Strike() const {
    MonsterStrike s;
    s.armed = m_bIsAbleToAttack;
    // The doubling is added here, so an override of StrikeDamage has to return the plain value or
    // a critical would count twice.
    s.damage = m_bIsCritical ? StrikeDamage() * 2 : StrikeDamage();
    s.damageType = m_nDamageType;
    s.critical = m_bIsCritical;
    s.fx = m_dbMonsterFX;
    return s;
}

int EnemyControll::StrikeDamage() const { return MonsterRules::AttackDamage(m_oSelectedAttack.Damage, PublicClass::level, false); }

void EnemyControll::OnCollisionEnter2D(const ql::Contact2D& c) { BodyContact(c, true); }
void EnemyControll::OnCollisionStay2D(const ql::Contact2D& c) { BodyContact(c, false); }

void EnemyControll::BodyContact(const ql::Contact2D& c, bool first) {
    if (!m_bDataLoaded || !c.otherObject) return;
    const int player = ql::Layers::NameToLayer("Player");
    if (player < 0 || c.otherLayer != player) return;
    // Once it has touched the hero the bumper lets it through.
    if (auto* bumper = gameObject().GetComponentInChildren<ql::CircleCollider2D>(true); bumper && !bumper->isTrigger())
        bumper->SetTrigger(true);
    // Only the first touch hurts; staying in contact does not strike again each step. The stay
    // event still matters for the bumper, since an enter that comes before loading is ignored.
    if (first && m_bIsAbleToAttack) DealDamage(*c.otherObject);
}

// ---------------------------------------------------------------------------------------------
// Taking the hero's hits.

int EnemyControll::ReceiveHit(int p_nDamage, bool p_bCritial) {
    const float r = ql::Random::Value();
    // Asks the animator directly, because state_ dates from the last physics step and a hit can
    // arrive after the state has changed.
    const bool immune = m_oSelectedAttack.DamageInfu == 1 && anim_ && IsAttackState(anim_->CurrentStateName(0));
    if (immune || r < m_fRateDodge) {
        m_bGotHit = false;
        return -1;
    }
    int damage = p_nDamage;
    if (p_bCritial) {
        const float f = ql::Random::Range(1.f, 3.f);
        // f spans 1 to 3 and knocks the monster down from 1.5, the upper three quarters of that
        // range.
        if (f >= 1.5f) SetAnimBool("isFall", true);
        // Thrown away from the hero: with f = 2 and the hero toward +x the velocity is -2.
        if (body_) body_->SetVelocity({-f * static_cast<float>(m_nDirection), body_->velocity().y});
        damage *= 2;
    }
    m_fCurrentHP -= static_cast<float>(damage);
    return damage;
}

void EnemyControll::TakeDamage(int p_nDamage, ql::GameObject*, bool p_bCritial, int countHit) {
    if (destroyed()) return;
    ChangeColorEnemy::AttackChangeColorEnemy(skeleton_.get());
    // The push and the bump come before the dodge test, so a dodged hit moves the monster as well.
    // Before the first physics step the direction is 0 and there is no push.
    if (m_nDirection != 0) transform().Translate({-static_cast<float>(m_nDirection) * kPushBack, 0.f});
    // The transform, not the body: a second hit in the same step sees the first one's bump.
    if (transform().position().y < kBumpHeight) transform().Translate({0.f, countHit > 1 ? kBumpCombo : kBumpFirst});

    const int damage = ReceiveHit(p_nDamage, p_bCritial);
    // Only the negative result means dodged or immune; a hit of 0 damage goes on to stagger and
    // bleed, though it shows no number.
    if (damage < 0) return;
    TextEffectDamage(damage, p_bCritial);
    Stagger();
    ShowBlood();
}

void EnemyControll::Stagger() {
    if (FightsAsBoss()) {
        const float now = Now();
        // These hits have already taken their health; only the stagger is skipped. After a stagger
        // at 10 s, hits before 12 s return here without extending the time.
        if (now < m_fPoiseUntil) return;
        m_fPoiseUntil = now + kBossPoiseSeconds;
    }
    m_bGotHit = true;
}

void EnemyControll::TextEffectDamage(int nDamage, bool bCritial) {
    ql::Text* t = label_.get();
    if (nDamage == 0 || !t) return;
    t->text = std::to_string(nDamage);
    t->bold = true;
    t->fontSize = bCritial ? 28.f : 25.f;
    t->color = ql::Colors::White;
    if (auto* a = t->gameObject().GetComponent<ql::Animator>()) {
        // The label's machine may rest switched off between numbers (it costs nothing then).
        a->SetEnabled(true);
        // Played from its beginning each time, so a quick second hit restarts the movement with
        // the new number.
        a->Play("TextEffect", 0, 0.f);
    }
}

void EnemyControll::ShowBlood() {
    if (m_goBloodEffect.empty()) return;
    // With the hero on the left the blood shifts 0.3 toward him.
    const ql::Vec2 at = transform().position() + ql::Vec2{m_nDirection < 0 ? -0.3f : 0.f, 0.f};
    engine().Spawn(m_goBloodEffect, at);
}

// ---------------------------------------------------------------------------------------------
// Animation events.

void EnemyControll::ShakingEnable() {
    if (ql::Animator* a = cameraShake_.get()) a->SetBool("shake", true);
}

void EnemyControll::ShakingDisable() {
    if (ql::Animator* a = cameraShake_.get()) a->SetBool("shake", false);
}

void EnemyControll::ShowDustOnAttack() { SpawnDust("Attack2Effect"); }
void EnemyControll::ShowDustOnMove() { SpawnDust("Foot"); }

void EnemyControll::SpawnDust(const char* point) {
    if (m_goEffectDust.empty()) return;
    ql::GameObject* at = gameObject().FindDescendant(point);
    ql::GameObject* dust = engine().Spawn(m_goEffectDust, at ? at->transform().position() : transform().position());
    if (!dust) return;
    ql::Transform& t = dust->transform();
    t.SetLocalScale({5.f, 5.f});
    // Measured after the scaling, so the lift suits the size shown: dust 2 high rises by 0.5, and
    // dust that draws nothing stays put.
    t.Translate({0.f, DrawnBounds(*dust).h * 0.25f});
    FaceWorld(*dust, m_nDirection < 0);
    engine().Destroy(*dust, 2.f);
}

// ---------------------------------------------------------------------------------------------
// Death.

void EnemyControll::ExplodeBeforeDie() {
    // The life-time call and the death check in Update can both get here; the flag lets the first
    // one through, so score and drops are not paid twice.
    if (deathStepRan_ || destroyed()) return;
    deathStepRan_ = true;
    m_bIsDead = true;
    // A slowed monster would otherwise play its death at the slowed speed.
    if (anim_) anim_->SetSpeed(1.f);
    Move(0.f, 0);
    if (ql::Image* bar = m_imgHPBar.get())
        if (ql::GameObject* frame = bar->gameObject().parent()) frame->SetActive(false);
    // Without a life time the monster dies at once. One with a life time explodes even when the
    // hero killed it before the time ran out.
    if (m_fTimeLife <= 0.f) {
        Die();
        return;
    }
    SetAnimBool("isPrepareToExplode", true);
    float length = anim_ ? anim_->GetClipLength("prepare_to_explode") : -1.f;
    if (length < 0.f) {
        ql::Log::Error("EnemyControll: timed monster \"" + gameObject().name() +
                       "\" has no clip \"prepare_to_explode\"; it explodes at once");
        length = 0.f;
    }
    Invoke("ShowExplosion", length);
    // One frame's time after the explosion, because Die destroys this component and ShowExplosion
    // still needs its fields. A clip of 1.2 s puts the explosion at 1.2 s and Die just after.
    Invoke("Die", length + ql::Time::deltaTime());
}

void EnemyControll::ShowExplosion() {
    const ql::Vec2 at = transform().position();
    if (!m_goExplosionEffect.empty()) engine().Spawn(m_goExplosionEffect, at);
    ql::GameObject* target = hero();
    // The effect shows at any distance, but the damage needs a hero closer than the reach,
    // measured along x alone.
    if (!target || std::fabs(target->transform().position().x - at.x) >= kExplosionReach) return;
    SetAnimBool("isPrepareToExplode", false);
    m_nAttackCounter = 1;
    m_bIsCritical = true;
    if (auto* h = target->GetComponent<mainController>()) {
        // The explosion hits with the attack chosen last, doubled by the flag just set: a strike
        // of 15 deals 30. It goes straight to the hero and not through DealDamage, since the
        // attack gate of a dead monster is shut.
        const int damage = m_bIsCritical ? StrikeDamage() * 2 : StrikeDamage();
        h->TakeDamage(damage, m_nDamageType, &gameObject(), m_bIsCritical, m_dbMonsterFX ? &*m_dbMonsterFX : nullptr);
    }
}

void EnemyControll::Die() {
    if (destroyed()) return;
    SetAnimBool("isPrepareToExplode", false);
    if (mainController* h = HeroController()) h->GetScore(m_nScore);
    DropItems();
    if (anim_) {
        anim_->SetSpeed(1.f);
        // Set directly, because this component is about to go and its UpdateAnimator will not run
        // again.
        anim_->SetBool("isDead", true);
    }
    CountKill();
    // The object stays for 2 s so the death can be seen, while the component is destroyed without
    // that delay and the body stops acting as a monster.
    engine().Destroy(gameObject(), 2.f);
    engine().Destroy(*this);
}

void EnemyControll::DropItems() {
    DropSpawner* spawner = DropSpawner::Find();
    const ql::Vec2 at = transform().position();
    for (const SlotItem& slot : m_arDropList) {
        const float r = ql::Random::Value();
        // Each entry rolls for itself, so one death can drop several items or none. With a
        // RateSlot of 0.3 a draw of 0.25 drops; an entry with a Count of 0 never does.
        if (r < static_cast<float>(slot.RateSlot) && slot.Count > 0 && spawner) spawner->SpawnDrop(slot.IdItem, at, transform().z());
    }
}

void EnemyControll::CountKill() {
    const int kills = ql::PreferenceStore::GetInt(PrefKeys::CountMonsterDie, 0);
    // The stored number stops at its cap: at 99 it becomes 100, and from then on nothing is
    // written.
    if (kills < ConstantMonsterDie) ql::PreferenceStore::SetInt(PrefKeys::CountMonsterDie, kills + 1);
    // A boss has already been counted as a monster above and is now counted as a boss too.
    if (!IsBoss) return;
    const int bosses = ql::PreferenceStore::GetInt(PrefKeys::CountBOSSDie, 0);
    if (bosses < ConstantBOSSDie) ql::PreferenceStore::SetInt(PrefKeys::CountBOSSDie, bosses + 1);
}

// ---------------------------------------------------------------------------------------------
// Helpers.

ql::GameObject* EnemyControll::hero() {
    if (!hero_.alive()) hero_ = engine().FindWithTag("Player");
    return hero_.alive() ? hero_.get() : nullptr;
}

mainController* EnemyControll::HeroController() {
    ql::GameObject* h = hero();
    return h ? h->GetComponent<mainController>() : nullptr;
}

void EnemyControll::Constrain(ql::BodyConstraints c) {
    // Only on a change: freezing takes the body's place at that moment as the one it holds.
    if (body_ && body_->constraints() != c) body_->SetConstraints(c);
}

void EnemyControll::SetAnimBool(const char* name, bool value) {
    if (anim_) anim_->SetBool(name, value);
}

float EnemyControll::Now() const { return static_cast<float>(ql::Time::time()); }

const ql::OperationTable* EnemyControll::Operations() const {
    // Built once, on the first call, on top of the base class's table. The names passed to Invoke
    // in this code are listed here, so renaming an operation means changing both. ShowBlood is
    // virtual, so calling it through its member pointer still reaches a subclass's override.
    static const auto table = ql::OperationTable::Of<EnemyControll>(
        Behaviour::Operations(), {
                                     {"LoadProperties", &EnemyControll::LoadProperties},
                                     {"ResetAttackCounter", &EnemyControll::ResetAttackCounter},
                                     {"ExplodeBeforeDie", &EnemyControll::ExplodeBeforeDie},
                                     {"ShowExplosion", &EnemyControll::ShowExplosion},
                                     {"Die", &EnemyControll::Die},
                                     {"ShakingEnable", &EnemyControll::ShakingEnable},
                                     {"ShakingDisable", &EnemyControll::ShakingDisable},
                                     {"ShowDustOnAttack", &EnemyControll::ShowDustOnAttack},
                                     {"ShowDustOnMove", &EnemyControll::ShowDustOnMove},
                                     {"ShowBlood", &EnemyControll::ShowBlood},
                                 });
    return &table;
}
