/*
 * Runs the hero controller inside a live engine and checks what comes out: movement, jumps, attack
 * combos, mana, hits, death, rewards, the entrance show and the skill icons. A test builds the
 * scene with Field, gets a hero from Hero or engine->Spawn, feeds it axis values, taps or direct
 * calls, and advances time with Steps or Seconds. It then reads controller fields, the animator
 * state, HUD objects and stored preferences. PublicClass, resultStatic and the preference store
 * are static state shared with the controller, so the order in which a test sets, plays and reads
 * them matters.
 */
#include <cmath>
#include <limits>

#include "content/hud/HudArt.h"
#include "data/PrefKeys.h"
#include "data/holders/player.h"
#include "platform/files/PreferenceStore.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "test_hero_fixture.h"

// ---- creation and start ----------------------------------------------------------------------

TEST_F(HeroTest, StartCopiesTheRecordAndRunsAfterTheFirstDelayedUpdate) {
    Field();
    ql::GameObject* go = engine->Spawn("Hero1", {0.f, 0.02f});
    ASSERT_NE(go, nullptr);
    auto& h = *go->GetComponent<mainController>();
    EXPECT_TRUE(go->CompareTag("Player"));
    EXPECT_TRUE(h.start);
    // The two waits bracket the delay: at 0.1 s the record is already copied into myMC and the
    // level text is set, but update is still false; at 0.3 s update has taken over from start, and
    // maxHp and moveSpeed match the record.
    Seconds(0.1f);
    EXPECT_FALSE(h.update) << "nothing runs before the delayed first update";
    EXPECT_EQ(h.myMC.IdMC, 1);
    EXPECT_FLOAT_EQ(h.myMC.HpDefault, 435.f);
    EXPECT_EQ(engine->Find("LevelTxt")->GetComponent<ql::Text>()->text, "1");
    Seconds(0.2f);
    EXPECT_TRUE(h.update);
    EXPECT_FALSE(h.start);
    EXPECT_FLOAT_EQ(h.maxHp, h.myMC.HpDefault);
    EXPECT_FLOAT_EQ(h.moveSpeed, static_cast<float>(h.myMC.MoveSpeed));
}

// ---- running -------------------------------------------------------------------------------

TEST_F(HeroTest, RunsRightUnderTheAxisAndFacesTheWayItRuns) {
    Field();
    auto& h = Hero(1);
    ASSERT_EQ(State(h), "Idle");
    const float x0 = h.transform().position().x;
    engine->input().SetAxis("Horizontal", 1.f, 70);
    Seconds(1.f);
    EXPECT_EQ(State(h), "Run");
    EXPECT_NEAR(h.myRg->velocity().x, h.moveSpeed, 1e-3f);
    // A full second at top speed would cover moveSpeed units. The bound asks for 0.8 * 0.9 = 0.72
    // of that, which leaves room for the time before the run gets going.
    EXPECT_GT(h.transform().position().x, x0 + 0.8f * h.moveSpeed * 0.9f);
    EXPECT_TRUE(h.FacingRight());
    // A weak tilt shows that only the sign of the axis counts: -0.3 must give a speed of -1, not
    // -0.3.
    engine->input().SetAxis("Horizontal", -0.3f, 70);
    Seconds(0.1f);
    EXPECT_FALSE(h.FacingRight());
    EXPECT_FLOAT_EQ(h.speed, -1.f) << "any tilt runs at full speed";
    engine->input().SetAxis("Horizontal", 0.f, 70);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(h.myRg->velocity().x, 0.f) << "no input on the ground stops the hero";
}

// IndexMCSpeedMove picks how running mixes with a ground attack. Indexes 1 and 3 run at moveSpeed
// - 3.7, 2 and 4 at moveSpeed - 1, 5 stands still, and 7 leaves the velocity alone.
TEST_F(HeroTest, MovingDuringAGroundAttackStepFollowsTheMoveClass) {
    struct Case {
        int index;
        float expected;  // from moveSpeed; NAN: the hero keeps the velocity it had
    };
    Field();
    auto& h = Hero(1);
    for (Case c : {Case{1, -3.7f}, Case{3, -3.7f}, Case{2, -1.f}, Case{4, -1.f}, Case{5, 0.f}, Case{7, NAN}}) {
        SCOPED_TRACE("IndexMCSpeedMove " + std::to_string(c.index));
        h.IndexMCSpeedMove = c.index;
        // The attack state is set up by hand instead of by a press, so the move class is the only
        // thing that differs between cases. The assert after the two steps makes sure the clip is
        // still the one playing when the velocity is read.
        h.attack = 1;
        h.myAnim->Play("McAtkGroundStepa", 0);
        // The start velocity is neither zero nor in the direction of the axis. That lets index 7
        // tell an untouched velocity from a stop, which would give 0, and from a run to the right.
        h.myRg->SetVelocity({-1.25f, 0.f});
        engine->input().SetAxis("Horizontal", 1.f, 70);
        Steps(2);
        ASSERT_EQ(State(h), "McAtkGroundStepa");
        // NAN has to be caught with isnan first, because a comparison with it is never true and
        // EXPECT_NEAR would fail whatever the velocity was.
        if (std::isnan(c.expected)) EXPECT_NEAR(h.myRg->velocity().x, -1.25f, 1e-3f) << "no run call and no stop";
        else EXPECT_NEAR(h.myRg->velocity().x, c.index == 5 ? 0.f : h.moveSpeed + c.expected, 1e-3f);
        EXPECT_TRUE(h.FacingRight());
        engine->input().SetAxis("Horizontal", 0.f, 70);
    }
}

// ---- jumping ---------------------------------------------------------------------------------

TEST_F(HeroTest, AGroundJumpEndsAtTwoAndTheButtonWaitsForTheGround) {
    Field();
    auto& h = Hero(1);
    auto* button = engine->Find("btnJump")->GetComponent<ql::Button>();
    ASSERT_TRUE(button->interactable);
    Tap("Jump");
    Seconds(0.2f);
    EXPECT_TRUE(h.jump);
    EXPECT_FALSE(h.IsGround);
    EXPECT_EQ(h.jumpcount, 2) << "one for the press, one for leaving the ground";
    EXPECT_FALSE(button->interactable);
    // Taken 0.2 s after the press, so this is the height at that moment and not necessarily the
    // top of the arc.
    const float apex = h.transform().position().y;
    Tap("Jump");
    Steps(3);
    // A jump sets the vertical velocity to jumpHeight, so a second one would put it close to that
    // value again three steps later. Staying under half of it shows the press was ignored.
    EXPECT_LT(h.myRg->velocity().y, h.jumpHeight * 0.5f) << "no second jump";
    EXPECT_GT(apex, 0.5f);
    Seconds(1.5f);
    EXPECT_TRUE(h.IsGround);
    EXPECT_EQ(h.jumpcount, 0);
    EXPECT_TRUE(button->interactable);
}

// Leaving the ground counts as one even without a press, so a walk off the edge gives jumpcount 1
// and leaves one press before the limit of two. After that press the count is 2 and the button
// locks.
TEST_F(HeroTest, WalkingOffALedgeLeavesOneJumpInTheAir) {
    Field(-30.f, 1.5f);
    auto& h = Hero(1);
    engine->input().SetAxis("Horizontal", 1.f, 70);
    // Stops on the first step without ground, so the count is read before anything else can change
    // it. The limit of 200 steps turns a hero that never falls into a failed assert instead of an
    // endless loop.
    for (int i = 0; i < 200 && h.IsGround; ++i) Steps(1);
    engine->input().SetAxis("Horizontal", 0.f, 70);
    ASSERT_FALSE(h.IsGround);
    EXPECT_EQ(h.jumpcount, 1);
    Seconds(0.4f);  // past the take-off into the airborne state
    ASSERT_EQ(State(h), "JumpI");
    EXPECT_TRUE(engine->Find("btnJump")->GetComponent<ql::Button>()->interactable);
    Tap("Jump");
    Steps(2);
    EXPECT_EQ(h.jumpcount, 2);
    EXPECT_GT(h.myRg->velocity().y, h.jumpHeight * 0.8f);
    EXPECT_FALSE(engine->Find("btnJump")->GetComponent<ql::Button>()->interactable);
}

// With inbag false, jumpButton spends the press on setting inbag and returns without touching jump
// or jumpcount. The second call then jumps. Both are direct calls with no step between them, so
// the results come from jumpButton itself and not from the update.
TEST_F(HeroTest, AJumpPressWithTheWeaponOutOnlyPutsItAway) {
    Field();
    auto& h = Hero(1);
    h.inbag = false;
    h.jumpButton();
    EXPECT_FALSE(h.jump);
    EXPECT_EQ(h.jumpcount, 0);
    EXPECT_TRUE(h.inbag);
    h.jumpButton();
    EXPECT_TRUE(h.jump);
    EXPECT_EQ(h.jumpcount, 1);
    EXPECT_FLOAT_EQ(h.myRg->velocity().y, h.jumpHeight);
}

// An animator speed of 0 is the sign that the level holds the hero, and jumpButton refuses while
// it is set. Putting the speed back to 1 is enough to allow the jump again.
TEST_F(HeroTest, AHeroHeldStillByTheLevelDoesNotJump) {
    Field();
    auto& h = Hero(1);
    h.myAnim->SetSpeed(0.f);
    h.jumpButton();
    EXPECT_FALSE(h.jump);
    h.myAnim->SetSpeed(1.f);
    h.jumpButton();
    EXPECT_TRUE(h.jump);
}

// ---- attack steps ----------------------------------------------------------------------------

TEST_F(HeroTest, AttackReleasesCountStepsThatTheStateMachinePlaysAndTheComboResets) {
    Field();
    auto& h = Hero(1);
    // Clears the value an earlier run may have stored, so the one read back below was written by
    // this combo.
    ql::PreferenceStore::DeleteKey(PrefKeys::damgeAttack);
    // The damage is traced from here. With a base of 10, the first press gives 15 and stores 15,
    // the second gives 20, the third stays at 20, and the return to Idle restores 15.
    const int base = h.damgeAttack;
    Tap("Attack");
    Steps(1);
    EXPECT_EQ(h.attack, 1);
    EXPECT_FALSE(h.inbag) << "an attack draws the weapon";
    EXPECT_EQ(h.damgeAttack, base + 5) << "the first-attack bonus of the first skill record";
    Steps(2);
    EXPECT_EQ(State(h), "McAtkGroundStepa");
    Tap("Attack");
    Steps(1);
    EXPECT_EQ(h.attack, 2);
    // The press made in "Idle" had its mark cleared by the idle reset in the same step, so the
    // second press adds the bonus once more; the idle reset later restores the stored value.
    EXPECT_EQ(h.damgeAttack, base + 10);
    // The store happens after the bonus is added, so it holds base + 5 and not base. This is also
    // why Idle later settles on base + 5.
    EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::damgeAttack, 0), base + 5) << "the first positive attack value is stored";
    Tap("Attack");
    Steps(1);
    EXPECT_EQ(h.damgeAttack, base + 10) << "no bonus again until the hero is idle";
    // The three presses were all made within five steps, well before the first clip ended. Steps B
    // and C still follow, so presses are counted ahead and the state machine plays them out one
    // after another.
    Seconds(0.45f);
    EXPECT_EQ(State(h), "McAtkGroundStepB");
    Seconds(0.5f);
    EXPECT_EQ(State(h), "McAtkGroundStepC");
    Seconds(0.8f);
    EXPECT_EQ(h.attack, 0) << "the recovery ends the combo";
    EXPECT_EQ(State(h), "Idle");
    EXPECT_EQ(h.damgeAttack, base + 5) << "back to the stored value in Idle";
    EXPECT_FALSE(h.inbag) << "the weapon stays out for InBagDelay after a combo";
    Seconds(4.f);
    EXPECT_TRUE(h.inbag);
}

TEST_F(HeroTest, TheGunHeroCountsAirPressesOnlyInItsTakeOff) {
    Field();
    auto& h = Hero(4, {0.f, 0.02f}, 3.2f);  // past the show and the respawn
    ASSERT_TRUE(h.checkXuatHien);
    ASSERT_EQ(State(h), "Idle");
    h.jumpButton();
    Steps(4);
    ASSERT_FALSE(h.IsGround);
    ASSERT_EQ(State(h), "Jump");
    Tap("Attack");
    Steps(1);
    EXPECT_EQ(h.attack, 1) << "counted in the take-off";
    // The count goes back to zero and the clip is switched by hand, so the second press differs
    // from the first only in the animator state: JumpI instead of Jump.
    h.attack = 0;
    h.myAnim->Play("JumpI", 0);
    Steps(1);
    Tap("Attack");
    Steps(1);
    EXPECT_EQ(h.attack, 0) << "not counted later in the air";
}

TEST_F(HeroTest, AnAirPressWithASkillActiveEndsTheWholeStep) {
    Field();
    auto& h = Hero(1, {0.f, 30.f}, 0.4f);  // far above the ground: airborne
    h.myAnim->Play("JumpI", 0);
    Steps(1);
    auto* hitText = engine->Find("TextHit")->GetComponent<ql::Text>();
    struct Case {
        bool useSkill;
        bool stepRuns;
    };
    // An air press with useSkill set leaves the step early, so nothing after it runs: no attack
    // count, no mana, no hit text. The second case repeats the same setup without a skill and
    // expects all three.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.useSkill ? "skill active" : "no skill");
        h.jump = true;
        h.useSkill = c.useSkill;
        // 10 lies below the lowest value of the regeneration band, 55, so a step that runs to the
        // end must add its 0.01. The result does not depend on the random draw.
        h.myMC.MpDefault = 10.f;
        h.attack = 0;
        // With the text cleared and the count at 3, the words "Hit 3" can only appear if this very
        // step gets as far as writing them.
        h.countHit = 3;
        hitText->text.clear();
        h.myRg->SetVelocity({0.f, 0.f});
        engine->input().SetAxis("Horizontal", 1.f, 70);
        Tap("Attack");
        Steps(1);
        EXPECT_EQ(h.attack, c.stepRuns ? 1 : 0);
        EXPECT_FLOAT_EQ(h.myMC.MpDefault, c.stepRuns ? 10.01f : 10.f);
        EXPECT_EQ(hitText->text, c.stepRuns ? "Hit 3" : "");
        engine->input().SetAxis("Horizontal", 0.f, 70);
    }
}

// ---- mana ------------------------------------------------------------------------------------

TEST_F(HeroTest, ManaRegeneratesBelowARandomBandOf55To69) {
    Field();
    auto& h = Hero(1);
    struct Case {
        float mp;
        double minShare, maxShare;
    };
    // Above 62 lie 7 of the 15 values 55..69.
    for (Case c : {Case{54.99f, 1.0, 1.0}, Case{62.f, 0.3, 0.65}, Case{69.f, 0.0, 0.0}, Case{120.f, 0.0, 0.0}}) {
        SCOPED_TRACE("MP " + std::to_string(c.mp));
        int grew = 0;
        constexpr int kTrials = 300;
        // Mana is put back before each step so that growth in one trial does not shift the odds of
        // the next. At 62 about 140 of 300 trials should grow; the limits of 90 and 195 are wide
        // enough that chance alone hardly ever crosses them.
        for (int i = 0; i < kTrials; ++i) {
            h.myMC.MpDefault = c.mp;
            Steps(1);
            grew += h.myMC.MpDefault > c.mp;
        }
        EXPECT_GE(grew / double(kTrials), c.minShare);
        EXPECT_LE(grew / double(kTrials), c.maxShare);
    }
}

// ---- hits dealt --------------------------------------------------------------------------------

TEST_F(HeroTest, DealDamagePassesCriticalAndBlindedHitsAndClampsHp) {
    Field();
    auto& h = Hero(1);
    auto& dummy = Dummy({10.f, 0.f});
    h.damgeAttack = 12;
    // Health starts above the maximum so that the clamp leaves a visible trace: after the hits it
    // must read maxHp exactly.
    h.myMC.HpDefault = h.maxHp + 50.f;
    h.HCrist = false;
    h.DealDamage(dummy.gameObject(), true, 2);
    h.HCrist = true;
    h.DealDamage(dummy.gameObject());
    // HCrist is still true here, so the 0 expected for the third hit shows that ZeroDame wins over
    // a critical. The sequence for 12 damage is 12, then 24, then 0.
    h.ZeroDame = true;
    h.DealDamage(dummy.gameObject());
    ASSERT_EQ(dummy.hits.size(), 3u);
    EXPECT_EQ(dummy.hits[0].damage, 12);
    EXPECT_FALSE(dummy.hits[0].critical) << "the argument has no effect; the hero's roll decides";
    EXPECT_EQ(dummy.hits[0].hitCount, 2);
    EXPECT_EQ(dummy.hits[1].damage, 24);
    EXPECT_TRUE(dummy.hits[1].critical);
    EXPECT_EQ(dummy.hits[2].damage, 0);
    EXPECT_FLOAT_EQ(h.myMC.HpDefault, h.maxHp);

    // For a target that cannot take hits DealDamage stops before the clamp, so the extra 5 health
    // stays.
    ql::GameObject& rock = engine->CreateObject("Rock");
    h.myMC.HpDefault = h.maxHp + 5.f;
    h.DealDamage(rock);
    EXPECT_FLOAT_EQ(h.myMC.HpDefault, h.maxHp + 5.f) << "an object that takes no hits is not hit at all";
}

TEST_F(HeroTest, AMeleeStepOpensItsHitAreaOnTheMonsterInFront) {
    Field();
    auto& h = Hero(1);
    auto& dummy = Dummy({1.2f, 0.f});
    Steps(2);
    EXPECT_TRUE(dummy.hits.empty()) << "standing next to a monster hits nothing";
    Tap("Attack");
    // By 0.4 s the blow has landed once. Exactly one hit is expected although the monster stands
    // in the area the whole time the area is open.
    Seconds(0.4f);
    ASSERT_EQ(dummy.hits.size(), 1u);
    EXPECT_EQ(dummy.hits[0].damage, h.damgeAttack);
    EXPECT_EQ(dummy.hits[0].hitCount, 1);
    Seconds(0.2f);
    EXPECT_FALSE(h.circleHitArea()->enabled()) << "the clip closes the area after the blow";
    EXPECT_EQ(h.countHit, 0) << "leaving the area clears the count";
}

TEST_F(HeroTest, CircleAreaTextFormIsCheckedBeforeAnythingChanges) {
    Field();
    auto& h = Hero(1);
    auto* circle = h.circleHitArea();
    // The first number switches the area on, the second is the x offset and the fourth is the
    // radius.
    h.SetPropertiesCircleCollider2DText("1 0.5 0.25 1.5");
    EXPECT_TRUE(circle->enabled());
    EXPECT_FLOAT_EQ(circle->radius(), 1.5f);
    EXPECT_FLOAT_EQ(circle->offset().x, 0.5f);
    // Too few numbers, words instead of numbers and a negative radius must all be rejected as a
    // whole. The circle keeps the state from the good text above, because a partly applied one
    // would leave the hit area in a mix of old and new values.
    for (const char* bad : {"", "yes", "1 0.5", "1 0.5 0.25 -2", "1 a b c"}) {
        SCOPED_TRACE(bad);
        h.SetPropertiesCircleCollider2DText(bad);
        EXPECT_TRUE(circle->enabled());
        EXPECT_FLOAT_EQ(circle->radius(), 1.5f);
    }
    // Switching off needs only the first number, and the radius stays at 1.5.
    h.SetPropertiesCircleCollider2DText("0");
    EXPECT_FALSE(circle->enabled());
    EXPECT_FLOAT_EQ(circle->radius(), 1.5f);
}

// ---- hits taken and monster effects ------------------------------------------------------------

TEST_F(HeroTest, KnockBackLetsGoAfterCooldownWhileBlindingLasts) {
    Field();
    auto& h = Hero(1);
    auto& dummy = Dummy({20.f, 0.f});
    h.damgeAttack = 9;
    MonsterFxDb fx;
    // The effect has two clocks: Cooldown limits the push and Duration limits the blinding. The
    // checks fall at 0.2 s, with both active, at 0.4 s, with only the blinding left, and at 1.1 s,
    // when both are over.
    fx.Cooldown = 0.3f;
    fx.Duration = 1.0f;
    fx.Knock = 4;
    fx.Blind = 1;
    const float hp = h.myMC.HpDefault;
    const float x0 = h.transform().position().x;
    h.TakeDamage(25, 0, nullptr, false, &fx);
    EXPECT_FLOAT_EQ(h.myMC.HpDefault, hp - 25.f);
    Seconds(0.2f);
    EXPECT_NEAR(h.myRg->velocity().x, -4.f, 1e-3f) << "pushed back, away from the way it faces";
    EXPECT_TRUE(h.ZeroDame);
    EXPECT_TRUE(h.gethit || h.myAnim->GetBool("gethit"));
    Seconds(0.2f);
    const float pushed = x0 - h.transform().position().x;
    // A push of 4 units per second for 0.3 s makes 1.2 units; the tolerance covers the steps at
    // either end.
    EXPECT_NEAR(pushed, 4.f * 0.3f, 0.15f);
    EXPECT_FLOAT_EQ(h.myRg->velocity().x, 0.f) << "let go after the cooldown";
    h.DealDamage(dummy.gameObject());
    EXPECT_EQ(dummy.hits.back().damage, 0) << "still blinded";
    Seconds(0.7f);
    EXPECT_FALSE(h.monsterFx.has_value());
    EXPECT_FALSE(h.ZeroDame);
    // Without this a critical roll could double the expected 9 to 18.
    h.HCrist = false;
    h.DealDamage(dummy.gameObject());
    EXPECT_EQ(dummy.hits.back().damage, 9);
}

TEST_F(HeroTest, ASlowCutsTheRunWhileItLastsAndAPlainHitEndsIt) {
    Field();
    auto& h = Hero(1);
    engine->input().SetAxis("Horizontal", 1.f, 70);
    Seconds(0.5f);
    ASSERT_NEAR(h.myRg->velocity().x, h.moveSpeed, 1e-3f);
    MonsterFxDb fx;
    fx.Duration = 0.6f;
    // MoveSlow is the share taken away, so 0.25 leaves 0.75 of moveSpeed.
    fx.MoveSlow = 0.25f;
    h.TakeDamage(1, 0, nullptr, false, &fx);
    Seconds(0.2f);
    EXPECT_EQ(State(h), "Run") << "a slowed hero keeps running";
    EXPECT_NEAR(h.myRg->velocity().x, h.moveSpeed * 0.75f, 1e-3f);
    Seconds(0.6f);
    EXPECT_NEAR(h.myRg->velocity().x, h.moveSpeed, 1e-3f) << "full speed once the effect ends";
    h.TakeDamage(1, 0, nullptr, false, &fx);
    Seconds(0.1f);
    // Only 0.2 s of the 0.6 s slow have passed when the result is read, so the effect cannot have
    // run out by itself. The hit with a null effect must have ended it.
    h.TakeDamage(1, 0, nullptr, false, nullptr);
    Seconds(0.1f);
    EXPECT_FALSE(h.monsterFx.has_value()) << "a hit without an effect ends the running one";
    EXPECT_NEAR(h.myRg->velocity().x, h.moveSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(h.moveSpeed, static_cast<float>(h.myMC.MoveSpeed)) << "the slow never touches the hero's own speed";
}

TEST_F(HeroTest, DamageTextShowsMissForZeroAndStylesCriticals) {
    Field();
    auto& h = Hero(1);
    auto* text = engine->Find("txtDamage")->GetComponent<ql::Text>();
    auto* pop = text->gameObject().GetComponent<ql::Animator>();
    // The critical flag is set on purpose: a zero still has to read "Miss" and must not start the
    // pop animation.
    h.TextEffectDamage(0, true);
    Steps(1);
    EXPECT_EQ(text->text, "Miss");
    EXPECT_EQ(pop->GetCurrentAnimatorStateInfo(0).name, "Idle") << "a miss does not pop";
    h.TextEffectDamage(37, true);
    Steps(1);
    EXPECT_EQ(pop->GetCurrentAnimatorStateInfo(0).name, "TextEffect");
    EXPECT_GT(text->gameObject().transform().localScale().x, 1.f);
    EXPECT_EQ(text->text, "37");
    EXPECT_TRUE(text->bold);
    EXPECT_FLOAT_EQ(text->fontSize, 28.f);
    // Checked without a step in between, so the call itself has to reset the bold face and the
    // size left by the critical.
    h.TextEffectDamage(5, false);
    EXPECT_FALSE(text->bold);
    EXPECT_FLOAT_EQ(text->fontSize, 18.f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(text->gameObject().transform().localScale().x, 1.f) << "settles back";
}

// ---- death and rewards -------------------------------------------------------------------------

TEST_F(HeroTest, HpOfExactlyZeroKillsAndTheResultOpensThreeSecondsLater) {
    // The result is opened by scene name, so a scene must be registered under it before the hero
    // dies. This one just creates a single object.
    ql::SceneRegistry::RegisterScene("winloseMenu", [](ql::Engine& e) { e.CreateObject("TestResult"); });
    Field();
    auto& h = Hero(1);
    // Leaves a little health after the hit: with 435 the hero takes 434 and keeps 1.
    h.TakeDamage(static_cast<int>(h.myMC.HpDefault) - 1, 0, nullptr, false, nullptr);
    // Cut to a whole number this would be 0, so the hero survives only if death is decided on the
    // fractional health.
    h.myMC.HpDefault = 0.01f;
    Steps(3);
    EXPECT_FALSE(h.die) << "any health left keeps the hero alive";
    h.myMC.HpDefault = 0.f;
    Steps(1);
    EXPECT_TRUE(h.die);
    EXPECT_TRUE(h.myAnim->GetBool("die"));
    EXPECT_FALSE(resultStatic::win);
    EXPECT_EQ(resultStatic::Bonus, 0);
    EXPECT_EQ(resultStatic::Health, 0);
    EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::PlayerDie, 0), 1);
    Steps(2);
    EXPECT_EQ(h.bodyCollider(), nullptr) << "monsters stop touching the dead hero";
    // The body collider is gone by now, so the ground can no longer carry the hero. An unchanged
    // height shows that the dead hero is kept from falling in some other way.
    const float y = h.transform().position().y;
    Seconds(1.f);
    EXPECT_NEAR(h.transform().position().y, y, 1e-3f) << "the hero stays where it fell";
    EXPECT_EQ(State(h), "Die");
    EXPECT_FALSE(engine->IsSceneLoaded("winloseMenu"));
    // Together with the second above this is a little over 3 s since death, just past the moment
    // the result opens.
    Seconds(2.1f);
    EXPECT_TRUE(engine->IsSceneLoaded("winloseMenu"));
    EXPECT_TRUE(engine->IsSceneLoaded("HeroTestField")) << "the result opens over the battle";
    // The death counter stops at one.
    h.die = false;
    h.myMC.HpDefault = -1.f;
    Steps(1);
    EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::PlayerDie, 0), 1);
}

TEST_F(HeroTest, RewardsCreditTheProfileAndSaveAtOnce) {
    Field();
    auto& h = Hero(1);
    // A copy, not a reference, because the calls below change the profile and the expected sums
    // need the old values.
    const PlayerDb before = h.MyPlayer->Player;
    h.GetCoin(7);
    h.GetScore(40);
    h.GetIAP(2);
    h.GetEnergy(3);
    EXPECT_EQ(resultStatic::Coin, 7);
    EXPECT_EQ(resultStatic::Score, 40);
    Steps(1);
    EXPECT_EQ(engine->Find("txtGold")->GetComponent<ql::Text>()->text, std::to_string(before.Coin + 7));
    // A second player object loads from storage, so the sums match only if the rewards were saved
    // without a separate save call.
    player fresh;
    fresh.Load();
    EXPECT_EQ(fresh.Player.Coin, before.Coin + 7);
    EXPECT_EQ(fresh.Player.Score, before.Score + 40);
    EXPECT_EQ(fresh.Player.IAP, before.IAP + 2);
    EXPECT_EQ(fresh.Player.Energy, before.Energy + 3);
}

// The profile balance and the totals of the battle are capped separately. From kTop - 5 a gain of
// 10 would go 5 past the limit, and from kTop - 3 it would go 7 past. The later gain of 1000
// starts at the limit itself and must change nothing.
TEST_F(HeroTest, RewardsStopAtTheTopOfTheIntRangeInsteadOfWrapping) {
    Field();
    auto& h = Hero(1);
    constexpr int kTop = std::numeric_limits<int>::max();
    h.MyPlayer->Player.Coin = kTop - 5;
    h.MyPlayer->Player.Score = kTop - 5;
    resultStatic::Coin = kTop - 3;
    resultStatic::Score = kTop - 3;
    h.GetCoin(10);
    h.GetScore(40);
    h.GetCoin(1000);
    EXPECT_EQ(resultStatic::Coin, kTop);
    EXPECT_EQ(resultStatic::Score, kTop);
    player fresh;
    fresh.Load();
    EXPECT_EQ(fresh.Player.Coin, kTop) << "never a wrapped negative balance on disk";
    EXPECT_EQ(fresh.Player.Score, kTop);
}

// ---- entrance show and HUD icons ---------------------------------------------------------------

TEST_F(HeroTest, TheBowAndGunHeroesGiveWayToAFreshCopyAfterTheirShow) {
    Field();
    for (int kind : {2, 4}) {
        SCOPED_TRACE("hero " + std::to_string(kind));
        ql::GameObject* first = engine->Spawn("Hero" + std::to_string(kind), {-5.f, 0.02f});
        ASSERT_NE(first, nullptr);
        first->GetComponent<ql::Animator>()->SetSpeed(0.f);  // the level holds a new hero still
        Seconds(2.f);
        ASSERT_EQ(Current(), first->GetComponent<mainController>()) << "no show while held";
        first->GetComponent<ql::Animator>()->SetSpeed(1.f);
        Seconds(1.8f);
        mainController* copy = Current();
        ASSERT_NE(copy, nullptr);
        // Compares addresses only. The first object has been replaced by now, so it must not be
        // dereferenced any more.
        EXPECT_NE(&copy->gameObject(), first);
        EXPECT_EQ(engine->FindGameObjectsWithTag("Player").size(), 1u);
        EXPECT_TRUE(copy->checkXuatHien);
        EXPECT_EQ(copy->MyID, kind);
        // The hero spawned at x = -5, so the show carries it 3 units to the right and the copy
        // takes over at that spot.
        EXPECT_NEAR(copy->transform().position().x, -2.f, 0.05f) << "where the show ended";
        EXPECT_EQ(State(*copy), "Idle") << "the copy skips the show";
        Seconds(1.f);
        EXPECT_EQ(Current(), copy) << "and stays";
        // Removes the copy before the next kind spawns, because the check above expects exactly
        // one object tagged Player.
        engine->Destroy(copy->gameObject());
        Steps(1);
    }
}

TEST_F(HeroTest, SkillIconsFollowTheLevelThatOpensThem) {
    using Fn = void (*)(ql::Painter&, const ql::Rect&, ql::Color);
    // target returns a pointer only when the stored callable has exactly the type Fn, and null
    // otherwise, for example for a lambda. Fn must therefore keep the same signature as
    // HudArt::Lock, or locked icons would be reported as open.
    auto lockedIcon = [&](const char* button, const char* icon) {
        const auto& paint = engine->Find(button)->FindChild(icon)->GetComponent<ql::Image>()->paint;
        const Fn* fn = paint.target<Fn>();
        return fn && *fn == &HudArt::Lock;
    };
    struct Case {
        int level;
        bool trial;
        bool skill1Open, skill2Open;
    };
    // Skill 1 opens by level 1 and skill 2 by level 3, while a trial game opens both even at level
    // 0. Skill 3 stays locked and the dash icon stays open in all four cases.
    for (Case c : {Case{0, false, false, false}, Case{1, false, true, false}, Case{3, false, true, true}, Case{0, true, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.trial ? " trial" : ""));
        // Set before the scene is built and the hero spawned, since the icons are read straight
        // after the spawn without a step.
        PublicClass::level = c.level;
        PublicClass::IsTryGame = c.trial;
        Field();
        ASSERT_NE(engine->Spawn("Hero1", {0.f, 0.02f}), nullptr);
        EXPECT_EQ(lockedIcon("Skill1", "Image_Skill_01"), !c.skill1Open);
        EXPECT_EQ(lockedIcon("Skill2", "Image_Skill_02"), !c.skill2Open);
        EXPECT_TRUE(lockedIcon("Skill3", "Image_Skill_03"));
        EXPECT_FALSE(lockedIcon("SkillLuot", "Image_Skill_Luot"));
        EXPECT_TRUE(engine->Find("AvataImage")->GetComponent<ql::Image>()->paint) << "the hero's portrait";
    }
    // The flag is static, so leaving it on would open skills in tests that run later in the same
    // process.
    PublicClass::IsTryGame = false;
}
