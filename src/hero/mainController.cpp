/*
 * Drives a hero from its entrance to its death. Awake and Start collect components and records,
 * and OnUpdateFirst, 0.2 s later, copies the stats and opens the gate that the frame and physics
 * logic wait for. From then on FixedUpdate turns input into attack count, speed and velocity, the
 * contact callbacks keep the jump state and deal the hits, and Update sends the outcome to the HUD
 * and the animator. The animator's current state in turn decides what the next physics step
 * allows. Health lives in myMC.HpDefault: TakeDamage lowers it, and Update notices when it is used
 * up and calls Die.
 */
#include "hero/mainController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/RecordLoadError.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "data/resultStatic.h"
#include "hero/ChangeColorHero.h"
#include "hero/HeroHitReceiver.h"
#include "hero/HeroSkillLink.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/CameraShakeControl.h"

namespace {
// The deadlines kept by this class (lastInBag, TimeJump2Ground, timeLastGetMonsterFx) are all
// measured on this clock.
double Now() { return ql::Time::time(); }

// Upward speed (world units per second) above which a ground contact is one being left.
constexpr float kRisingSpeed = 0.5f;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation, start and first update.

void mainController::Awake() {
    myRg = gameObject().GetComponent<ql::Rigidbody2D>();
    myAnim = gameObject().GetComponent<ql::Animator>();
    body_ = gameObject().GetComponent<ql::BoxCollider2D>();
    circle_ = gameObject().GetComponentInChildren<ql::CircleCollider2D>(true);
    mesh_ = gameObject().GetComponentInChildren<ql::WorldRenderer>(true);
    MCs = gameObject().GetComponent<mc>();
    MyPlayer = gameObject().GetComponent<player>();
    skills = gameObject().GetComponent<skill>();
    if (myAnim) myAnim->SetBool("start", true);
    ql::Engine& e = engine();
    hud.Find(e);
    if (ql::GameObject* cam = e.FindWithTag("CameraShaking")) CameraSkaing = cam->GetComponent<ql::Animator>();
    // IsTryGame makes both conditions true; otherwise the first needs a level above 0 and the
    // second a level above 2.
    hud.ShowIcons(e, ImageSkill, ImageLockSkill, ImageAvata, PublicClass::level > 0 || PublicClass::IsTryGame,
                  PublicClass::level > 2 || PublicClass::IsTryGame);
}

void mainController::Start() {
    if (skills) {
        // A failed load is logged and the start goes on; CountAttackPress tests for an empty skill
        // list before it reads the first entry.
        try {
            skills->Load();
        } catch (const RecordLoadError& e) {
            ql::Log::Error(std::string("hero: the skill table cannot be read: ") + e.what());
        }
    }
    hud.FindHitText(engine());
    // RespawnAfterShow sets checkXuatHien on the copy only after spawning it, so the flag is read
    // here; Awake could be too early.
    if (myAnim) myAnim->SetBool("start", !checkXuatHien);
    OnStart();
    // The name has to match a key in Operations.
    Invoke("OnUpdateFirst", 0.2f);
    if (ql::Button* b = hud.BtnJump.get()) {
        // The listener holds a handle and not `this`, because the button can outlive the hero:
        // RespawnAfterShow replaces the hero while the HUD stays.
        ql::Ref<mainController> self(this);
        b->AddListener([self] {
            if (mainController* m = self.get(); m && !m->destroyed()) m->jumpButton();
        });
    }
}

void mainController::OnStart() {
    bool found = false;
    if (MCs) {
        try {
            MCs->Load();
        } catch (const RecordLoadError& e) {
            ql::Log::Error(std::string("hero: the hero records cannot be read: ") + e.what());
        }
        // The first record with the right IdMC wins. myMC is a working copy, so damage taken in
        // the fight does not change the record in MCs.
        for (const MCDb& rec : MCs->Player.MC)
            if (rec.IdMC == MyID) {
                myMC = rec;
                found = true;
                break;
            }
    }
    // Reached as well when there is no mc component or its load failed.
    if (!found) {
        // A data error, not a reason to leave the player without a hero: fight with plain stats.
        ql::Log::Error("hero: no hero record has IdMC " + std::to_string(MyID) + "; the hero plays with default stats");
        myMC = MCDb{};
        myMC.IdMC = MyID;
        myMC.HpDefault = 300.f;
        myMC.MpDefault = 60.f;
        myMC.MoveSpeed = 5;
        myMC.LevelUp = 1;
    }
    hud.ShowLevel(myMC.LevelUp);
    attack = 0;
}

void mainController::OnUpdateFirst() {
    // The record's HpDefault and MpDefault serve both as starting values and as maxima, so the
    // maxima are taken here, before the fight uses them up. MaxPhase is copied too: SetLevelPhase
    // changes levelPhaseCount_ but not MaxPhase, so the level has to set the count before this
    // runs.
    moveSpeed = static_cast<float>(myMC.MoveSpeed);
    maxHp = myMC.HpDefault;
    maxMp = myMC.MpDefault;
    MaxPhase = levelPhaseCount_;
    start = false;
    update = true;
}

// ---------------------------------------------------------------------------------------------
// Per frame.

void mainController::Update() {
    // Stores the first positive attack value once, as the base that StepAttackAndJump restores in
    // the Idle state. With 20 stored, a skill bonus of 5 makes 25 during the attack and Idle
    // brings back 20.
    if (damgeAttack > 0 && !isDamge) {
        ql::PreferenceStore::SetInt(PrefKeys::damgeAttack, damgeAttack);
        isDamge = true;
    }
    // Stands before the gate, so it works during the start delay too. The circle is switched on
    // again every frame until OnTriggerExit2D or HitAreaClosed lowers the flag.
    if (check_herodao_event1 && circle_) circle_->SetEnabled(true);
    if (!update || die || start) return;

    // Die closes the gate only from the next frame on, so the rest of this update still shows the
    // empty bar and pushes the last animation values.
    if (myMC.HpDefault <= 0.f) Die();

    // A maximum of 0 gives an empty bar and avoids the division, and the clamp hides health below
    // 0 after a heavy hit.
    const float hpFill = maxHp > 0.f ? std::clamp(myMC.HpDefault / maxHp, 0.f, 1.f) : 0.f;
    const float mpFill = maxMp > 0.f ? std::clamp(myMC.MpDefault / maxMp, 0.f, 1.f) : 0.f;
    float phaseFill = 0.f;
    // The casts come before the division: phase 2 of 5 has to give 0.4, where whole numbers would
    // give 0.
    if (MaxPhase > 0) phaseFill = std::clamp(static_cast<float>(levelPhase_) / static_cast<float>(MaxPhase), 0.f, 1.f);
    hud.ShowBars(hpFill, mpFill, phaseFill);
    // Whole percent, cut off and not rounded: 50 of 300 health gives 16.
    resultStatic::Health = static_cast<int>(hpFill * 100.f);
    if (MyPlayer) hud.ShowGold(MyPlayer->Player.Coin);

    // Has to run before the push below, because it raises gethit for this frame.
    MonsterFxStep();
    PushAnimationParameters();
}

void mainController::LateUpdate() {
    if (!update || die) return;
    // gethit lasts for one frame; MonsterFxStep raises it anew in each update while an effect
    // runs. In the same way "shake2", raised by a hit in DealDamage, falls again here.
    gethit = false;
    if (myAnim) myAnim->SetBool("start", false);
    SetCameraBool("shake2", false);
}

void mainController::PushAnimationParameters() {
    if (!myAnim) return;
    myAnim->SetBool("gethit", gethit);
    // The animator gets only moving or not: running left, with speed −1, is sent as 1 too.
    myAnim->SetInteger("speed", speed != 0.f ? 1 : 0);
    myAnim->SetInteger("attack", attack);
    myAnim->SetInteger("jumpcount", jumpcount);
    myAnim->SetBool("inbag", inbag);
}

// ---------------------------------------------------------------------------------------------
// Per physics step.

// The state names the step logic tests, sampled once per physics step.
struct mainController::StepState {
    ql::AnimatorStateInfo info;
    bool Is(std::string_view n) const { return info.IsName(n); }
    bool GroundAttackStep() const {
        return Is("McAtkGroundStepa") || Is("McAtkGroundStepB") || Is("McAtkGroundStepC") || Is("McAtkGroundStepd");
    }
};

void mainController::FixedUpdate() {
    // A resting body would stop sensing the hit areas it opens and the pickups and traps that
    // lie still: the hero never sleeps.
    if (myRg && !die) myRg->WakeUp();
    if (!update || die || start) return;
    StepState state;
    if (myAnim) state.info = myAnim->GetCurrentAnimatorStateInfo(0);
    ql::Input& input = engine().input();
    // The press is counted first, so the weapon areas, the run and the air attack below already
    // work with the new attack value. A false result ends the step before movement and mana.
    if (input.GetButtonUpInStep("Attack") && !CountAttackPress(state)) return;
    ShowWeaponAreas();
    Run(state, input.GetAxis("Horizontal"));
    StepAttackAndJump(state);
    // Mana and hit counter.
    const int r = ql::Random::Range(55, 70);  // 55..69 inclusive
    // Mana grows by 0.01 per physics step, on a chance that thins out between 55 and 69. Below 55
    // every draw allows it; at 60 only the draws 61 to 69 do, 9 of 15; from 69 on none does.
    if (myMC.MpDefault < static_cast<float>(r)) myMC.MpDefault += 0.01f;
    hud.ShowHits(countHit);
}

// The result tells whether the physics step goes on, not whether the press counted: a gun hero's
// refused press in the air still returns true.
bool mainController::CountAttackPress(const StepState& state) {
    // A press while jumping through a skill ends the step.
    if (jump && useSkill) return false;
    // The skill's damage is added once per attack series. Further presses add nothing until the
    // Idle state clears the flag. Fractions are dropped, so 7.9 adds 7.
    if (!isUpDamgeLanDau) {
        if (skills && !skills->Skill.SkillList.empty()) damgeAttack += static_cast<int>(std::trunc(skills->Skill.SkillList[0].DameSkill));
        isUpDamgeLanDau = true;
    }
    bool counts = true;
    if (IsGunHero()) {
        // In the air a gun hero's press counts only during the "Jump" state.
        if (!IsGround && !state.Is("Jump")) counts = false;
    } else {
        inbag = false;
    }
    // The critical roll belongs to the press: DealDamage reads HCrist for every hit until the next
    // counted press rolls again.
    if (counts) {
        // A chance of 0 never rolls a critical (the draw includes 0).
        HCrist = Crist > 0.f && ql::Random::Value() <= Crist;
        attack += 1;
    }
    return true;
}

void mainController::ShowWeaponAreas() {
    if (IndexMCSpeedMove != 1) return;
    const bool heavy = attack >= 3;
    // Acts only on a change, so an area that stays open keeps its contacts. When an area closes,
    // its colliders are reported one by one to HitAreaClosed, or their entries in enemyContacts_
    // could stay behind.
    auto show = [this](ql::GameObject* area, bool on) {
        if (!area || area->activeSelf() == on) return;
        area->SetActive(on);
        if (!on)
            for (auto* box : area->GetComponentsInChildren<ql::Collider2D>(true)) HitAreaClosed(box);
    };
    show(boxcollider2d_weapon_1.get(), !heavy);
    show(boxcollider2d_weapon.get(), heavy);
}

void mainController::Run(const StepState& state, float axis) {
    speed = axis;
    // Leaving before Move keeps the facing fixed, and with it the direction of the push: a hero
    // facing right with Knock 3 slides at −3 however the stick is held.
    if (KnockBackActive()) {
        // The push of a hit wins over the stick (and over stopping) while it lasts.
        if (speed != 0.f) {
            speed = speed > 0.f ? 1.f : -1.f;
            inbag = true;
        }
        const ql::Vec2 v = Velocity();
        SetVelocity({static_cast<float>(monsterFx->Knock) * -FacingSign(), v.y});
        return;
    }
    // Tells the end of the method whether a state has already dealt with the horizontal speed.
    bool moved = false;
    if (speed != 0.f) {
        // Any stick deflection counts as full: 0.3 becomes 1.
        speed = speed > 0.f ? 1.f : -1.f;
        inbag = true;
        if (state.Is("Run") || state.Is("Jump") || state.Is("JumpI")) {
            Move(moveSpeed);
            moved = true;
        } else if (state.GroundAttackStep()) {
            moved = true;  // handled here, including the classes that do not move at all
            switch (IndexMCSpeedMove) {
                // With moveSpeed 5 these classes creep at 1.3 and the next pair walks at 4. The
                // subtraction needs a moveSpeed above 3.7 to keep the step going forward.
                case 1:
                case 3: Move(moveSpeed - 3.7f); break;
                case 2:
                case 4: Move(moveSpeed - 1.0f); break;
                // A speed of 0 stops the hero but still lets Move turn it; classes not listed here
                // neither turn nor change their velocity.
                case 5: Move(0.f); break;
                default: break;
            }
        }
    }
    // On the ground, no input or a state without movement stops the hero at once. In the air it
    // keeps its horizontal speed.
    if (!moved && !jump) {
        const ql::Vec2 v = Velocity();
        SetVelocity({0.f, v.y});
    }
}

void mainController::StepAttackAndJump(const StepState& state) {
    // The attack value comes back from the store while idle.
    if (state.Is("Idle")) {
        // A stored 0 means that no value has been saved, and the current one stays.
        const int stored = ql::PreferenceStore::GetInt(PrefKeys::damgeAttack, 0);
        if (stored != 0) damgeAttack = stored;
        isUpDamgeLanDau = false;
    }
    // Air attacks pull down; the slam and a flinch drop fast.
    if (state.Is("McJumpATKEnd") || state.Is("McJumpATKToGround") || state.Is("GetHit")) {
        // These states take precedence over the air attack below, and since this method runs after
        // Run, its fall speed is the one that holds.
        SetVelocity({Velocity().x, -5.f});
    } else if (attack >= 1 && jump) {
        // Up to the third attack the hero almost hovers, later ones sink faster. The halving
        // repeats every physics step, 4 to 2 to 1, unless Run has set a new speed in between.
        SetVelocity({Velocity().x * 0.5f, attack <= 3 ? -0.1f : -0.8f});
    }
    if (IsGunHero()) {
        if (attack != 0 && state.Is("JumpAttack4")) {
            // Comes after the pull-down above and so replaces it: the hero rises for as long as
            // this state lasts.
            inbag = true;
            jumpcount = 1;
            SetVelocity({Velocity().x, JumpHeightCungSkill1});
            jumpAttack4 = false;
        } else if (attack != 0) {
            inbag = false;
        }
    } else if (attack != 0) {
        inbag = false;
    }
    // lastInBag is a deadline, not a past moment: GetAttack2Zero sets it InBagDelay ahead, and
    // until then a finished attack does not by itself give inbag back.
    if (attack == 0 && Now() >= lastInBag) inbag = true;
    // jumpButton adds 1 to jumpcount and leaving the ground adds another. After a jump from the
    // ground the count is 2 and the button goes off; after walking off a ledge it is 1, so one
    // jump is left.
    SetJumpButtonUsable(jumpcount <= 1 && !useSkill &&
                        (state.Is("Idle") || state.Is("Run") || state.Is("JumpI") || state.Is("McAtkgroundPre2Idle")));
}

void mainController::Move(float runSpeed) {
    // `speed` is −1 or 1 when Run calls this. With a runSpeed of 5 and a slow-down of 0.4 the hero
    // moves at 5 × 0.6 = 3.
    const ql::Vec2 v = Velocity();
    SetVelocity({speed * runSpeed * MoveSlowFactor(), v.y});
    if (speed != 0.f) {
        // The sign of the x scale is the facing that FacingSign reads. Only the sign changes, so a
        // hero scaled to 1.2 turns to −1.2 and keeps its size.
        ql::Vec2 s = transform().localScale();
        const float want = speed > 0.f ? std::fabs(s.x) : -std::fabs(s.x);
        if (s.x != want) transform().SetLocalScale({want, s.y});
    }
    hud.KeepHpBarLevel();
}

void mainController::SetVelocity(ql::Vec2 v) {
    if (myRg) myRg->SetVelocity(v);
}

ql::Vec2 mainController::Velocity() const { return myRg ? myRg->velocity() : ql::Vec2{}; }

float mainController::FacingSign() const { return transform().localScale().x < 0.f ? -1.f : 1.f; }

bool mainController::IsGunHero() const {
    // A HeroSkillLink on the object has the last word; the ID decides only without one. 4 is also
    // the kind that MoveHeroSungAfterShow asks for.
    if (const auto* link = gameObject().GetComponent<HeroSkillLink>()) return link->IsHeroSung();
    return MyID == 4;
}

void mainController::SetJumpButtonUsable(bool usable) { hud.SetJumpUsable(usable); }

// ---------------------------------------------------------------------------------------------
// Ground contact. Several ground colliders may touch the body at once (tile seams): the hero is
// on the ground from the first of them until the last one lets go.

bool mainController::IsGroundContact(const ql::Contact2D& c) const {
    // Only the body collider counts, so a hit area that touches the floor does not ground the
    // hero. A negative number means there is no such layer.
    const int ground = ql::Layers::NameToLayer("Ground");
    return ground >= 0 && c.otherLayer == ground && c.collider == body_.get();
}

void mainController::OnCollisionEnter2D(const ql::Contact2D& c) {
    if (!IsGroundContact(c)) return;
    // The old count is tested, so only the first contact passes. OnCollisionStay2D waits for the
    // deadline set below before it frees the jump button.
    if (groundContacts_++ > 0) return;
    jumpcount = 0;
    TimeJump2Ground = Now() + TimeJumpDelay;
    if (myAnim) myAnim->SetBool("jump", false);
}

void mainController::OnCollisionStay2D(const ql::Contact2D& c) {
    if (!IsGroundContact(c)) return;
    // The step that launches a jump still reports the contact it is leaving; a rising hero is
    // not standing on the ground, and its jump count must survive that last report.
    if (Velocity().y > kRisingSpeed) return;
    IsGround = true;
    if (myAnim) myAnim->SetBool("jump", false);
    jump = false;
    jumpcount = 0;
    if (Now() >= TimeJump2Ground && inbag && !useSkill) SetJumpButtonUsable(true);
}

void mainController::OnCollisionExit2D(const ql::Contact2D& c) {
    if (!IsGroundContact(c)) return;
    // With two tiles under the hero the first exit takes the count from 2 to 1 and ends here; the
    // second reaches 0 and the hero is in the air. The test against 0 keeps the count from going
    // negative.
    if (groundContacts_ > 0 && --groundContacts_ > 0) return;
    IsGround = false;
    if (myAnim) myAnim->SetBool("jump", true);
    jump = true;
    jumpcount += 1;
}

// ---------------------------------------------------------------------------------------------
// Dealing damage.

void mainController::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.collider || !c.collider->isTrigger() || !c.otherObject) return;
    const int enemy = ql::Layers::NameToLayer("Enemy");
    if (enemy < 0 || c.otherLayer != enemy) return;
    // Recorded even when no attack runs, so that the end of the contact can be matched later.
    // Damage is dealt only on entering: an enemy that stays inside an area is not hit again by it.
    enemyContacts_.push_back({c.collider, c.otherCollider});
    if (attack == 0 || !c.otherObject->GetComponent<HeroHitReceiver>()) return;
    // Raised before the hit is dealt, so the first hit of a series is reported as number 1.
    countHit += 1;
    DealDamage(*c.otherObject, false, countHit);
}

void mainController::OnTriggerExit2D(const ql::Contact2D& c) {
    const int enemy = ql::Layers::NameToLayer("Enemy");
    if (enemy >= 0 && c.otherLayer == enemy && c.collider && c.collider->isTrigger()) {
        // Both colliders have to match, because one area can touch several enemies and one enemy
        // several areas.
        std::erase_if(enemyContacts_, [&](const EnemyContact& e) { return e.area == c.collider && e.other == c.otherCollider; });
        LeaveEnemyContact();
    }
    check_herodao_event1 = false;
}

void mainController::LeaveEnemyContact() {
    countHit = 0;
    hud.ClearHits();
    SetCameraBool("shake2", false);
}

void mainController::HitAreaClosed(const ql::Collider2D* area) {
    // Closing an area ends its contacts; the hero hears of that here even where the physics
    // report of the ending would only reach the area's own object.
    const size_t before = enemyContacts_.size();
    // `area` is only compared here, never dereferenced.
    std::erase_if(enemyContacts_, [&](const EnemyContact& e) { return e.area == area; });
    // Closing an area that touched no enemy must not break a running hit series.
    if (enemyContacts_.size() == before) return;
    LeaveEnemyContact();
    check_herodao_event1 = false;
}

void mainController::DealDamage(ql::GameObject& destination, bool, int hitCount) {
    auto* receiver = destination.GetComponent<HeroHitReceiver>();
    if (!receiver) return;
    // ZeroDame wins over a critical. Otherwise an attack value of 25 deals 25, or 50 when
    // critical.
    const int damage = ZeroDame ? 0 : HCrist ? damgeAttack * 2 : damgeAttack;
    receiver->TakeDamage(damage, gameObject(), HCrist, hitCount);
    // Cuts health back to the maximum in case the hit raised it. Without the test a maxHp of 0
    // would wipe out the health.
    if (maxHp > 0.f) myMC.HpDefault = std::min(myMC.HpDefault, maxHp);
    SetCameraBool("shake2", true);
}

// ---------------------------------------------------------------------------------------------
// Taking damage and monster effects.

void mainController::TakeDamage(int Damage, int, ql::GameObject*, bool, const MonsterFxDb* FX) {
    ChangeColorHero::AttackChangeColorHero(mesh_);
    // Effects do not stack: each hit replaces the one before and restarts its time. The effect is
    // copied, so FX need not outlive the call.
    monsterFx = FX ? std::optional<MonsterFxDb>(*FX) : std::nullopt;
    timeLastGetMonsterFx = Now();
    if (!BloodScreenEffect.empty())
        if (ql::Camera* cam = ql::Camera::main()) {
            ql::GameObject& camObject = cam->gameObject();
            engine().Spawn(BloodScreenEffect, camObject.transform().position(), 0.f, &camObject);
        }
    // May go below 0; death is left to the next Update.
    myMC.HpDefault -= static_cast<float>(Damage);
    TextEffectDamage(Damage, false);
}

void mainController::MonsterFxStep() {
    if (!monsterFx) return;
    const double t0 = timeLastGetMonsterFx;
    const double now = Now();
    // Both windows start at the last hit: Duration bounds the whole effect, Cooldown only the
    // push. With 2 s and 0.3 s the hero is pushed for 0.3 s and stays affected until 2 s have
    // passed.
    if (now > t0 + monsterFx->Duration) {
        monsterFx.reset();
        ZeroDame = false;
        return;
    }
    gethit = true;
    if (monsterFx->Blind == 1) ZeroDame = true;
    if (now < t0 + monsterFx->Cooldown) {
        const ql::Vec2 v = Velocity();
        SetVelocity({static_cast<float>(monsterFx->Knock) * -FacingSign(), v.y});
    }
}

float mainController::MoveSlowFactor() const {
    // Duration is tested again here because a physics step can come after the effect has run out
    // but before MonsterFxStep has removed it.
    if (!monsterFx || Now() > timeLastGetMonsterFx + monsterFx->Duration) return 1.f;
    // The clamp lets a slow-down of 1 stop the hero, while a larger value cannot reverse its run.
    return 1.f - std::clamp(monsterFx->MoveSlow, 0.f, 1.f);
}

bool mainController::KnockBackActive() const {
    if (!monsterFx || monsterFx->Knock == 0) return false;
    const double now = Now();
    // Duration is checked as well, so that a longer Cooldown cannot stretch the push beyond the
    // effect.
    return now < timeLastGetMonsterFx + monsterFx->Cooldown && now <= timeLastGetMonsterFx + monsterFx->Duration;
}

void mainController::TextEffectDamage(int Damage, bool critical) { hud.ShowDamage(Damage, critical); }

// ---------------------------------------------------------------------------------------------
// Death.

void mainController::Die() {
    int deaths = ql::PreferenceStore::GetInt(PrefKeys::PlayerDie, 0);
    // The stored count stops growing at ConstantPlayerDie.
    if (deaths < ConstantPlayerDie) ql::PreferenceStore::SetInt(PrefKeys::PlayerDie, ++deaths);
    ql::Log::Info("PlayerDie " + std::to_string(deaths));
    // From here on Update returns at its gate, so a health that stays at 0 does not start a second
    // death.
    die = true;
    for (auto* link : gameObject().GetComponents<HeroSkillLink>())
        if (auto* comp = dynamic_cast<ql::Component*>(link)) engine().Destroy(*comp);
    if (myAnim) myAnim->SetBool("die", true);
    resultStatic::Bonus = 0;
    resultStatic::win = false;
    if (MyPlayer) MyPlayer->Save();
    SettleBodyAfterDeath();
    Invoke("AfterDie", 3.f);
}

void mainController::SettleBodyAfterDeath() {
    // Without its body collider nothing holds the hero up any more: it stays where it fell.
    if (ql::BoxCollider2D* box = body_.get()) engine().Destroy(*box);
    if (myRg) {
        myRg->SetVelocity({});
        myRg->SetGravityScale(0.f);
        myRg->SetConstraints(ql::BodyConstraints::FreezeAll);
    }
}

void mainController::AfterDie() {
    // The level may have ended on time just before the hero fell; open the result screen once.
    if (!engine().IsSceneLoaded("winloseMenu")) engine().LoadScene("winloseMenu", ql::LoadSceneMode::Additive);
}

void mainController::ExitGame() { engine().RequestQuit(); }

// ---------------------------------------------------------------------------------------------
// Rewards.

void mainController::GetScore(int score) {
    // The level's total counts even without a player record; the lasting total needs one and is
    // saved at once. The saturating sum stays at the limit of the type where a plain one would
    // overflow.
    resultStatic::Score = ql::AddSaturated(resultStatic::Score, score);
    if (!MyPlayer) return;
    MyPlayer->Player.Score = ql::AddSaturated(MyPlayer->Player.Score, score);
    MyPlayer->Save();
}

void mainController::GetCoin(int coin) {
    resultStatic::Coin = ql::AddSaturated(resultStatic::Coin, coin);
    if (!MyPlayer) return;
    MyPlayer->Player.Coin = ql::AddSaturated(MyPlayer->Player.Coin, coin);
    MyPlayer->Save();
}

void mainController::GetIAP(int IAP) {
    if (!MyPlayer) return;
    MyPlayer->Player.IAP = ql::AddSaturated(MyPlayer->Player.IAP, IAP);
    MyPlayer->Save();
}

void mainController::GetEnergy(int Energy) {
    if (!MyPlayer) return;
    MyPlayer->Player.Energy += Energy;
    MyPlayer->Save();
}

// ---------------------------------------------------------------------------------------------
// Camera shakes.

void mainController::SetCameraBool(const char* name, bool value) {
    // Looks the camera up again when the handle has died or was never filled. If there is still
    // none, the call does nothing.
    if (!CameraSkaing.alive())
        if (ql::GameObject* cam = engine().FindWithTag("CameraShaking")) CameraSkaing = cam->GetComponent<ql::Animator>();
    if (ql::Animator* a = CameraSkaing.get()) a->SetBool(name, value);
}

void mainController::ShakingEnableHero() {
    // Unlike the flags above, this triggers the shake component of the main camera; the gun hero's
    // WeaponManager calls it for its volley and bullet rain.
    if (ql::GameObject* cam = engine().FindWithTag("MainCamera"))
        if (auto* shake = cam->GetComponent<CameraShakeControl>()) shake->Shake();
}

// "shake" stays on until ShakingDisable, while LateUpdate drops "shake2" by itself during play.
void mainController::ShakingEnable() { SetCameraBool("shake", true); }
void mainController::ShakingDisable() { SetCameraBool("shake", false); }
void mainController::ShakingEnable2() { SetCameraBool("shake2", true); }
void mainController::ShakingDisable2() { SetCameraBool("shake2", false); }

// ---------------------------------------------------------------------------------------------
// Jumping and the operations of the hero's clips.

void mainController::jumpButton() {
    // While the level holds the hero still (its animation frozen) a press does nothing at all.
    if (!die && !start && (!myAnim || myAnim->speed() != 0.f) && inbag) {
        jump = true;
        // OnCollisionStay2D ignores a rising hero, so this count survives the steps in which the
        // body still touches the ground.
        jumpcount += 1;
        SetVelocity({Velocity().x, jumpHeight});
    }
    // A press refused because inbag was false still raises it, so the next press can jump.
    if (!die) inbag = true;
}

void mainController::JumpDown() {
    jump = false;
    // Cleared before the push below, so the animator learns of the end of the attack now and not
    // at the next Update.
    attack = 0;
    PushAnimationParameters();
    SetVelocity({Velocity().x, -5.f});
    inbag = true;
}

void mainController::jumpButtonHeroCungSkill1() {
    jump = true;
    SetVelocity({Velocity().x, JumpHeightCungSkill1});
    inbag = true;
    transform().Translate({-speedGiatLuiHeroCung, 0.f});
}

void mainController::jumpButtonSungAttack4() { jumpAttack4 = true; }

void mainController::GetAttack2Zero() {
    // A repeated call must not move the deadline further away.
    if (attack == 0) return;
    lastInBag = Now() + InBagDelay;
    attack = 0;
}

void mainController::WaitRun() { StartRoutine(WaitRunRoutine()); }

ql::Routine mainController::WaitRunRoutine() {
    co_await ql::WaitSeconds{0.2f};
    // Also wipes presses counted during the wait. lastInBag is not touched, so no new inbag delay
    // begins.
    attack = 0;
}

void mainController::StartEffect() {
    if (EffectRun.empty()) return;
    const ql::Vec2 at = Footer.get() ? Footer->transform().position() : transform().position();
    ql::GameObject* dust = engine().Spawn(EffectRun, at);
    if (!dust) return;
    // One draw serves both axes and keeps the dust in proportion: 1 to 2 times its size, or 2 to 4
    // during a skill. The sign of x turns it with the hero.
    const float r = ql::Random::Range(1.f, 2.f) * (useSkill ? 2.f : 1.f);
    dust->transform().SetLocalScale({r * FacingSign(), r});
}

// Changes the running value only; the next Idle state puts a stored non-zero value back, so an
// unmatched pair does not add up.
void mainController::DameUp(int indexDamge) { damgeAttack += indexDamge; }
void mainController::DameDown(int indexDamge) { damgeAttack -= indexDamge; }
void mainController::InBag(int Type) { inbag = Type != 0; }

void mainController::SetPropertiesCircleCollider2D(bool showCollider, ql::Vec2 xy, float radius) {
    if (!circle_) return;
    // The shape is set before the circle is switched on, so it does not open with the previous
    // offset and radius.
    circle_->SetOffset(xy);
    circle_->SetRadius(radius);
    circle_->SetEnabled(showCollider);
    if (!showCollider) HitAreaClosed(circle_);
}

void mainController::SetPropertiesCircleCollider2DText(const std::string& args) {
    std::istringstream in(args);
    int show = 0;
    if (!(in >> show)) {
        ql::Log::Warning("hero: SetPropertiesCircleCollider2D wants \"show [x y radius]\", got \"" + args + "\"");
        return;
    }
    float x = 0.f, y = 0.f, radius = 0.f;
    // "1 0.5 1 0.8" opens the circle at (0.5, 1) with radius 0.8. "0" or "1" alone only switches
    // it and keeps its shape, while "1 0.5" is incomplete and refused with a warning.
    if (in >> x) {
        if (!(in >> y >> radius) || radius < 0.f) {
            ql::Log::Warning("hero: SetPropertiesCircleCollider2D wants \"show [x y radius]\", got \"" + args + "\"");
            return;
        }
        SetPropertiesCircleCollider2D(show != 0, {x, y}, radius);
        return;
    }
    if (!circle_) return;
    circle_->SetEnabled(show != 0);
    if (show == 0) HitAreaClosed(circle_);
}

// ---------------------------------------------------------------------------------------------
// Entrance show of the bow and gun heroes: the shown hero gives way to a fresh copy standing
// where the show ends, which starts without the show.

void mainController::MoveHeroCungAfterShow() { RespawnAfterShow(2); }
void mainController::MoveHeroSungAfterShow() { RespawnAfterShow(4); }

void mainController::RespawnAfterShow(int heroKind) {
    // A second call on a hero already being replaced would spawn another copy.
    if (destroyed()) return;
    std::string name = "Hero" + std::to_string(heroKind);
    // Kinds count from 1 and the list from 0: kind 2 takes entry 1, and a list with fewer than two
    // entries leaves the name "Hero2".
    if (static_cast<int>(levelHeroTemplates.size()) >= heroKind) name = levelHeroTemplates[static_cast<size_t>(heroKind - 1)];
    const ql::Vec2 at = pointMoveXuatHien.get() ? pointMoveXuatHien->transform().position() : transform().position();
    // The copy takes over what the level told this hero.
    std::vector<std::string> templates = levelHeroTemplates;
    const int phase = levelPhase_, phases = levelPhaseCount_;
    engine().Destroy(gameObject());
    ql::GameObject* copy = engine().Spawn(name, at, 0.f);
    if (!copy) return;
    if (auto* hero = copy->GetComponent<mainController>()) {
        // Set right after the spawn because the copy's Start reads the flag and its OnUpdateFirst
        // reads the phase count.
        hero->checkXuatHien = true;
        hero->levelHeroTemplates = std::move(templates);
        hero->SetLevelPhase(phase, phases);
    }
}

void mainController::SetLevelPhase(int started, int count) {
    levelPhase_ = started;
    levelPhaseCount_ = count;
}

const ql::OperationTable* mainController::Operations() const {
    // Built once, on the first call. The circle operation is bound to the variant that parses its
    // arguments from a string, and "OnUpdateFirst" and "AfterDie" are the names this class itself
    // passes to Invoke.
    static const auto table = ql::OperationTable::Of<mainController>(
        Behaviour::Operations(), {
                                     {"jumpButton", &mainController::jumpButton},
                                     {"JumpDown", &mainController::JumpDown},
                                     {"jumpButtonHeroCungSkill1", &mainController::jumpButtonHeroCungSkill1},
                                     {"jumpButtonSungAttack4", &mainController::jumpButtonSungAttack4},
                                     {"GetAttack2Zero", &mainController::GetAttack2Zero},
                                     {"WaitRun", &mainController::WaitRun},
                                     {"StartEffect", &mainController::StartEffect},
                                     {"ShakingEnable", &mainController::ShakingEnable},
                                     {"ShakingDisable", &mainController::ShakingDisable},
                                     {"ShakingEnable2", &mainController::ShakingEnable2},
                                     {"ShakingDisable2", &mainController::ShakingDisable2},
                                     {"ShakingEnableHero", &mainController::ShakingEnableHero},
                                     {"DameUp", &mainController::DameUp},
                                     {"DameDown", &mainController::DameDown},
                                     {"InBag", &mainController::InBag},
                                     {"SetPropertiesCircleCollider2D", &mainController::SetPropertiesCircleCollider2DText},
                                     {"MoveHeroCungAfterShow", &mainController::MoveHeroCungAfterShow},
                                     {"MoveHeroSungAfterShow", &mainController::MoveHeroSungAfterShow},
                                     {"AfterDie", &mainController::AfterDie},
                                     {"ExitGame", &mainController::ExitGame},
                                     {"OnUpdateFirst", &mainController::OnUpdateFirst},
                                 });
    return &table;
}
