/*
 * Drives monsters through a stepped engine and compares their health, position, animator state and
 * stored counters with worked figures. Field sets up the level, Hero and Monster place the
 * fighters, and Steps or Seconds let time pass at 0.02 s a step. A monster takes its numbers from
 * its record, the level and the play mode while it loads, so a test changes those before it calls
 * Monster. Where a rule is tested alone, the controller is disabled and its methods are called
 * directly, so that its own step does not interfere.
 */
#include <cmath>
#include <vector>

#include "campaign/ListItemControll.h"
#include "content/monsters/MonsterEffects.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PrefKeys.h"
#include "data/holders/player.h"
#include "enemies/MonsterRules.h"
#include "platform/anim/Puppet.h"
#include "platform/files/PreferenceStore.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/CameraFollow.h"
#include "test_enemy_fixture.h"

namespace {

// Counts root objects in the loaded scenes, so a child with the same name is not found. Destroyed
// objects can still be listed for a while and are passed over.
int CountNamed(ql::Engine& e, const char* name) {
    int n = 0;
    for (ql::Scene* s : e.LoadedScenes())
        for (const ql::GameObject* root : s->RootObjects())
            if (root->name() == name && !root->destroyed()) ++n;
    return n;
}

// ---- loading ---------------------------------------------------------------------------------

TEST_F(EnemyTest, LoadsItsRecordATenthOfASecondAfterItStarts) {
    Field();
    Hero();
    // Spawned directly rather than through Monster, because this test has to see the controller
    // before its record is there.
    ql::GameObject* go = engine->Spawn("Monster2", {4.f, 0.02f});
    auto& e = *go->GetComponent<EnemyControll>();
    EXPECT_TRUE(go->CompareTag("Enemy"));
    EXPECT_EQ(go->layer(), ql::Layers::NameToLayer("Enemy"));
    // Three steps make 0.06 s, short of the tenth of a second; the four below bring it to 0.14 s,
    // just past it.
    Steps(3);
    EXPECT_FALSE(e.m_bDataLoaded);
    EXPECT_TRUE(e.animator()->GetBool("isAppeared"));
    EXPECT_EQ(e.m_nDirection, 0) << "nothing runs before the record is loaded";
    Steps(4);
    ASSERT_TRUE(e.m_bDataLoaded);
    EXPECT_FALSE(e.animator()->GetBool("isAppeared"));
    EXPECT_FLOAT_EQ(e.m_fMaxHP, 90.f);
    EXPECT_FLOAT_EQ(e.m_fCurrentHP, e.m_fMaxHP);
    EXPECT_FLOAT_EQ(e.m_fAttack1Rate, 0.7f);
    EXPECT_FLOAT_EQ(e.m_fAttack2Rate, 0.3f);
    EXPECT_FLOAT_EQ(e.m_fAttack3Rate, 0.f);
    ASSERT_TRUE(e.m_dbMonsterFX.has_value());
    EXPECT_EQ(e.m_dbMonsterFX->IdMonsterFX, 2);
    EXPECT_GE(e.m_fMoveCycle, 1.f);
    EXPECT_LE(e.m_fMoveCycle, 4.f);
    EXPECT_GE(e.m_fBreakTimeCycle, 1.f);
    EXPECT_LE(e.m_fBreakTimeCycle, 2.f);
    Steps(2);
    EXPECT_EQ(e.m_nDirection, -1) << "the hero stands toward -x";
    EXPECT_FLOAT_EQ(e.m_imgHPBar->fillAmount, 1.f);
}

TEST_F(EnemyTest, MaxHealthFollowsTheLevelAndThePlayMode) {
    struct Case {
        int level, mode, hpDefault;
        float expected;
    };
    Field();
    // The base health grows by a factor that depends on the level, loses its fraction and is then
    // tripled in play mode 2. The 101 rows show that order: at level 17, 1.6 times 101 is 161.6,
    // cut to 161, and 161 times 3 is 483, where tripling first would give 484.
    for (Case c : {Case{12, 1, 100, 140.f}, Case{12, 2, 100, 420.f}, Case{17, 1, 101, 161.f}, Case{17, 2, 101, 483.f},
                   Case{9, 2, 60, 180.f}, Case{22, 1, 100, 180.f}, Case{27, 2, 100, 600.f}, Case{30, 1, 101, 454.f}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " mode " + std::to_string(c.mode));
        // Level, play mode and row all have to be set before Monster, since the maximum health is
        // worked out once during loading.
        PublicClass::level = c.level;
        ql::PreferenceStore::SetInt(PrefKeys::ModePlay, c.mode);
        Row(1).HpDefault = c.hpDefault;
        EnemyControll& e = Monster(1);
        EXPECT_FLOAT_EQ(e.m_fMaxHP, c.expected);
        EXPECT_FLOAT_EQ(e.m_fCurrentHP, c.expected);
        engine->Destroy(e.gameObject());
    }
}

TEST_F(EnemyTest, AMonsterWithoutARecordIsRemovedInsteadOfBlockingItsLevel) {
    Field();
    ql::GameObject* go = engine->Spawn("Monster1", {4.f, 0.02f});
    // The id is replaced before the first step, so the lookup a tenth of a second later finds no
    // record for it. Eight steps are 0.16 s, enough for the load to fail and the object to go.
    go->GetComponent<EnemyControll>()->m_nID = 77;
    Steps(8);
    EXPECT_EQ(engine->FindWithTag("Enemy"), nullptr);
}

// ---- hurting the hero ------------------------------------------------------------------------

TEST_F(EnemyTest, DealDamageAdjustsByLevelAndDoublesCriticalsAfterwards) {
    struct Case {
        float damage;
        int level;
        bool critical;
        int expected;
    };
    Field();
    mainController& h = Hero();
    EnemyControll& e = Monster(1, {12.f, 0.02f});
    const MonsterFxDb fx = *e.m_dbMonsterFX;
    // At low levels five is taken off, so 9 at level 3 becomes 4, while 4.9 just loses its
    // fraction. Level 7 leaves 9 as it is and level 30 raises it to 30. A critical doubles the
    // adjusted value: 9 becomes 4 and then 8, where doubling first would give 13.
    for (Case c : {Case{4.9f, 3, false, 4}, Case{9.f, 3, false, 4}, Case{9.f, 7, false, 9}, Case{9.f, 30, false, 30},
                   Case{9.f, 3, true, 8}, Case{12.f, 12, true, 40}, Case{6.f, 9, false, 8}}) {
        SCOPED_TRACE("damage " + std::to_string(c.damage) + " level " + std::to_string(c.level));
        PublicClass::level = c.level;
        e.m_oSelectedAttack.Damage = c.damage;
        e.m_bIsCritical = c.critical;
        e.m_bIsAbleToAttack = true;
        // No step runs between this reading and the check, so the difference comes from the one
        // direct call.
        const float before = h.myMC.HpDefault;
        e.DealDamage(h.gameObject());
        EXPECT_FLOAT_EQ(before - h.myMC.HpDefault, static_cast<float>(c.expected));
        ASSERT_TRUE(h.monsterFx.has_value()) << "the hit carries the monster's effect row";
        EXPECT_EQ(h.monsterFx->IdMonsterFX, fx.IdMonsterFX);
    }
    // The gate and the target.
    const float before = h.myMC.HpDefault;
    // First the right target with the gate closed, then an open gate with the monster itself as
    // target. Neither call may cost the hero health.
    e.m_bIsAbleToAttack = false;
    e.DealDamage(h.gameObject());
    e.m_bIsAbleToAttack = true;
    e.DealDamage(e.gameObject());
    EXPECT_FLOAT_EQ(h.myMC.HpDefault, before);
}

TEST_F(EnemyTest, AMonsterWalksUpToTheHeroAndItsSwingsHurt) {
    Field();
    mainController& h = Hero();
    EnemyControll& e = Monster(2, {3.5f, 0.02f});
    std::vector<float> hits;
    float hp = h.myMC.HpDefault;
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        // Health is compared after each step, so swings are recorded one by one and not as a sum
        // that would match none of the amounts below.
        if (h.myMC.HpDefault < hp) hits.push_back(hp - h.myMC.HpDefault);
        hp = h.myMC.HpDefault;
    }
    ASSERT_FALSE(hits.empty()) << "a goblin in reach for 8 s must land a swing";
    // The monster has two attacks worth 6 and 10 here, and a critical makes them 12 or 20. Which
    // ones land is left to chance, so the check is for membership of that set.
    for (float d : hits) EXPECT_TRUE(d == 6.f || d == 10.f || d == 12.f || d == 20.f) << d;
    EXPECT_LE(std::fabs(e.transform().position().x - h.transform().position().x), 2.2f);
    // The skeleton faces -x at positive scale, so a monster turned to the right has a negative
    // one.
    EXPECT_GT(e.skeleton()->transform().localScale().x, 0.f) << "facing -x, toward the hero";
}

TEST_F(EnemyTest, TheBumperTurnsIntoATriggerAndTheFirstTouchHitsWhileTheGateIsOpen) {
    Field();
    mainController& h = Hero();
    // Without criticals the touch is worth exactly 3; a doubled one would be 6. The row is changed
    // before Monster so that the loaded attack carries it.
    Row(1).ATKList[0].RateCrist = 0.f;
    EnemyControll& e = Monster(1, {8.f, 0.02f});
    auto* bumper = e.gameObject().GetComponentInChildren<ql::CircleCollider2D>(true);
    ASSERT_NE(bumper, nullptr);
    EXPECT_FALSE(bumper->isTrigger());
    const float before = h.myMC.HpDefault;
    // The monster is put straight onto the hero, so the single step below has to both turn the
    // bumper into a trigger and deliver the touch.
    e.body()->SetPosition(h.transform().position() + ql::Vec2{0.3f, 0.f});
    Steps(1);
    EXPECT_TRUE(bumper->isTrigger());
    EXPECT_FLOAT_EQ(before - h.myMC.HpDefault, 3.f) << "8 at level 1 is 3, from the first touch";
}

// ---- taking the hero's hits --------------------------------------------------------------------

TEST_F(EnemyTest, TakeDamagePushesBumpsDodgesAndDoublesCriticals) {
    struct Case {
        const char* what;
        int direction;
        float height;
        int countHit;
        bool critical;
        bool swinging;   // in "atk_1" with an attack immune while swinging
        float dodge;
        float pushX, bumpY;
        float hpLoss;
        const char* label;
        float labelSize;
    };
    Field();
    EnemyControll& e = Monster(1, {8.f, 0.02f});
    e.SetEnabled(false);  // only the hits move it here
    // The push is 0.4 against the facing direction, and none at direction 0. The bump is 0.2 times
    // the hit count, given below a height of 0.3: the second hit of a combo lifts by 0.4, and at
    // 0.3 exactly there is no lift. An immune or dodging monster loses no health and shows no
    // number, yet it is still pushed and bumped.
    for (const Case& c : {
             Case{"plain hit", 1, 0.02f, 1, false, false, 0.f, -0.4f, 0.2f, 10.f, "10", 25.f},
             Case{"second hit of a combo", -1, 0.02f, 2, false, false, 0.f, 0.4f, 0.4f, 10.f, "10", 25.f},
             Case{"no push before facing", 0, 0.02f, 1, false, false, 0.f, 0.f, 0.2f, 10.f, "10", 25.f},
             Case{"high up: no bump", 1, 0.3f, 2, false, false, 0.f, -0.4f, 0.f, 10.f, "10", 25.f},
             Case{"just below the bump height", 1, 0.29f, 1, false, false, 0.f, -0.4f, 0.2f, 10.f, "10", 25.f},
             Case{"critical doubles again", 1, 0.02f, 1, true, false, 0.f, -0.4f, 0.2f, 20.f, "20", 28.f},
             Case{"immune while swinging", 1, 0.02f, 1, true, true, 0.f, -0.4f, 0.2f, 0.f, "", 0.f},
             Case{"dodged", -1, 0.02f, 1, false, false, 1.f, 0.4f, 0.2f, 0.f, "", 0.f},
         }) {
        SCOPED_TRACE(c.what);
        e.m_nDirection = c.direction;
        e.m_fRateDodge = c.dodge;
        // One monster serves all the cases, so health, the hit flag, the label and the velocity
        // are put back each time. A critical's knockback or an old label would otherwise leak into
        // the next case.
        e.m_fCurrentHP = 100.f;
        e.m_bGotHit = false;
        e.m_oSelectedAttack.DamageInfu = c.swinging ? 1 : 0;
        e.animator()->Play(c.swinging ? "atk_1" : "idle", 0);
        e.damageLabel()->text.clear();
        e.body()->SetVelocity({0.f, 0.f});
        e.transform().SetPosition({8.f, c.height});
        e.TakeDamage(10, nullptr, c.critical, c.countHit);
        // The position is read before any step, so it holds the push and bump alone, without
        // gravity or velocity.
        const ql::Vec2 p = e.transform().position();
        EXPECT_NEAR(p.x - 8.f, c.pushX, 1e-5f);
        EXPECT_NEAR(p.y - c.height, c.bumpY, 1e-5f);
        EXPECT_FLOAT_EQ(100.f - e.m_fCurrentHP, c.hpLoss);
        EXPECT_EQ(e.damageLabel()->text, c.label);
        EXPECT_EQ(e.m_bGotHit, c.hpLoss > 0.f);
        if (c.hpLoss > 0.f) {
            EXPECT_FLOAT_EQ(e.damageLabel()->fontSize, c.labelSize);
            EXPECT_TRUE(e.damageLabel()->bold);
        }
        // The knockback is a velocity whose size varies between 1 and 3, so its range is checked.
        // A negative product with the facing direction means it points away from the hero.
        if (c.critical && c.hpLoss > 0.f) {
            const float vx = e.body()->velocity().x;
            EXPECT_LE(std::fabs(vx), 3.f);
            EXPECT_GE(std::fabs(vx), 1.f);
            EXPECT_LT(vx * static_cast<float>(c.direction), 0.f) << "knocked away from the hero";
        }
    }
}

TEST_F(EnemyTest, TheStateMachineReactsToHitsFallsAndDeath) {
    Field();
    EnemyControll& e = Monster(8, {8.f, 0.02f});
    e.m_fRateDodge = 0.f;
    ql::Animator* anim = e.animator();  // outlives the controller, which goes when it dies
    // Steps until the state is reached or the steps run out, and returns the state it ended in.
    // That serves both ways: equal to the wanted name means it arrived, and different from get_hit
    // means the reaction is over, whatever follows it.
    auto runUntil = [&](const char* state, int steps) {
        for (int i = 0; i < steps && anim->GetCurrentAnimatorStateInfo(0).name != state; ++i) Steps(1);
        return anim->GetCurrentAnimatorStateInfo(0).name;
    };
    for (const char* from : {"idle", "walk", "atk_1"}) {
        SCOPED_TRACE(from);
        e.animator()->Play(from, 0);
        e.m_oSelectedAttack.DamageInfu = 0;
        e.TakeDamage(5, nullptr, false, 1);
        EXPECT_EQ(runUntil("get_hit", 3), "get_hit");
        Steps(1);
        EXPECT_FALSE(e.m_bGotHit) << "cleared once the hit reaction plays";
        EXPECT_NE(runUntil("idle", 40), "get_hit");
    }
    // The controller has to clear the flag once the fall plays. Left set, it would still ask for a
    // fall when the monster is getting up.
    e.animator()->SetBool("isFall", true);
    EXPECT_EQ(runUntil("fall", 3), "fall");
    Steps(1);
    EXPECT_FALSE(e.animator()->GetBool("isFall"));
    EXPECT_EQ(runUntil("get_up", 60), "get_up");
    EXPECT_EQ(runUntil("idle", 60), "idle");
    // Health is set to zero without a hit, so it is the controller's own step that must notice it
    // and start the death.
    e.m_fCurrentHP = 0.f;
    EXPECT_EQ(runUntil("die", 4), "die");
}

TEST_F(EnemyTest, AMonsterOutsideTheBattleAreaWalksInBeforeItShoots) {
    Field();
    Hero({0.f, 0.02f});
    EnemyControll& e = Monster(3, {6.f, 0.02f});
    // The limit is narrowed after loading so that the monster at 6 starts two units outside. The
    // lower bound of 3 below shows that it does not go on toward the hero at 0.
    e.m_fRightLimit = 4.f;  // the camera keeps the hero left of about 5
    Seconds(8.f);
    EXPECT_LE(e.transform().position().x, 4.1f);
    EXPECT_GE(e.transform().position().x, 3.f) << "it stops as soon as it stands inside";
}

TEST_F(EnemyTest, AHitForNothingShowsNoNumber) {
    Field();
    EnemyControll& e = Monster(1, {8.f, 0.02f});
    // A dodged hit also leaves the label empty, so dodging is ruled out to make the zero damage
    // the cause.
    e.m_fRateDodge = 0.f;
    const float hp = e.m_fCurrentHP;
    e.TakeDamage(0, nullptr, false, 0);
    EXPECT_FLOAT_EQ(e.m_fCurrentHP, hp);
    EXPECT_TRUE(e.damageLabel()->text.empty());
}

TEST_F(EnemyTest, StrikesThrowDustAtTheirPointAndShakeTheCameraUntilTheSwingIsOver) {
    Field();
    ql::GameObject& rig = engine->CreateObject("CameraShaking");
    // The monster's shaking acts on the animator of the object with this tag, so the test supplies
    // one with the real controller file.
    rig.SetTag("CameraShaking");
    auto& shake = rig.AddComponent<ql::Animator>();
    ASSERT_TRUE(shake.SetController("anim/camera/CameraShaking.json"));
    EnemyControll& e = Monster(8, {8.f, 0.02f});
    e.SetEnabled(false);
    for (int direction : {-1, 1}) {
        SCOPED_TRACE(direction);
        e.m_nDirection = direction;
        // A move at speed 0 turns the monster without shifting it, which mirrors the strike point
        // to the other side of x = 8.
        e.Move(0.f, direction);
        const ql::Vec2 strike = e.gameObject().FindDescendant("Attack2Effect")->transform().position();
        EXPECT_GT((strike.x - 8.f) * static_cast<float>(direction), 0.5f) << "the strike point is toward the hero";
        e.ShowDustOnAttack();
        Steps(1);
        ql::GameObject* dust = nullptr;
        for (ql::GameObject* root : engine->ActiveScene()->RootObjects())
            if (root->name() == MonsterEffects::Dust && !root->destroyed()) dust = root;
        ASSERT_NE(dust, nullptr);
        EXPECT_NEAR(dust->transform().position().x, strike.x, 1e-3f);
        EXPECT_GT(dust->transform().position().y, strike.y) << "raised by a quarter of its height";
        EXPECT_EQ(dust->transform().localScale().x < 0.f, direction < 0) << "turned with the monster";
        // Removed so that the search in the second round finds the new dust and not the one from
        // the first direction.
        engine->Destroy(*dust);
    }
    // Switching the shake off is done in the controller's own step, so it must be enabled again
    // before the idle state is played.
    e.SetEnabled(true);
    e.ShakingEnable();
    EXPECT_TRUE(shake.GetBool("shake"));
    e.animator()->Play("idle", 0);
    Steps(1);
    EXPECT_FALSE(shake.GetBool("shake")) << "off again outside the attack states";
}

// ---- walking, resting, fleeing ---------------------------------------------------------------

TEST_F(EnemyTest, ALateMonsterRestsUntilItsAnchorCatchesUpOneCyclePerStep) {
    Field();
    // The clock jumps after Field has started the level, so the monster's anchor is about 150 s
    // behind when it appears.
    engine->Frame(150.0);  // the level has been running for a while
    Hero();
    EnemyControll& e = Monster(1, {10.f, 0.02f});
    const float cycle = e.m_fMoveCycle + e.m_fBreakTimeCycle;
    const float now = static_cast<float>(ql::Time::time());
    // Each step moves the anchor on by one cycle, so catching up takes about now / cycle steps.
    // With the longest cycle, 4 + 2 = 6 s, that is 150 / 6 = 25, and one is left off to stay clear
    // of the step in which it catches up. The ten steps further down cover the remainder.
    const int restSteps = static_cast<int>(now / cycle) - 1;
    ASSERT_GT(restSteps, 20);
    const float x0 = e.transform().position().x;
    float anchor = e.m_fAnchorTimeForNextMove;
    for (int i = 0; i < restSteps; ++i) {
        Steps(1);
        EXPECT_NEAR(e.m_fAnchorTimeForNextMove - anchor, cycle, 1e-3f) << "step " << i;
        anchor = e.m_fAnchorTimeForNextMove;
        ASSERT_FALSE(e.m_bIsAbleToMove) << "step " << i;
    }
    EXPECT_NEAR(e.transform().position().x, x0, 1e-3f);
    Steps(10);
    EXPECT_GT(e.m_fAnchorTimeForNextMove, static_cast<float>(ql::Time::time())) << "caught up";
}

// The rest above counts from the level's start: after an hour of earlier levels in the same
// sitting, a monster of the new level is on its way as soon as one early in the first level.
TEST_F(EnemyTest, AMonsterLateInASittingRestsNoLongerThanOneInTheFirstLevel) {
    // The order matters: the hour passes before Field starts the level, whereas the test above
    // lets the time pass after it.
    engine->Frame(3600.0);  // an hour of menus and levels before this one
    ASSERT_GT(ql::Time::time(), 3000.0);
    Field();
    Hero();
    EnemyControll& e = Monster(1, {10.f, 0.02f});
    int rested = 0;
    // The cap of 2000 steps ends the loop if the monster never gets going. The limit of 120 steps
    // is 2.4 s, a little more than the longest rest of 2 s.
    while (!e.m_bIsAbleToMove && rested < 2000) {
        Steps(1);
        ++rested;
    }
    EXPECT_LT(rested, 120) << "at most one rest of its cycle (1-2 s), not an hour's catching up";
}

// Once inside the part of the view the HUD leaves open, a monster's moves stop at its edges; one
// still coming in from beyond the view walks in freely.
TEST_F(EnemyTest, AMonsterInsideTheOpenBandOfTheViewStaysInIt) {
    Field();
    auto& follow = engine->Find("Main Camera")->AddComponent<CameraFollow>();
    follow.StartLook = -100.f;  // bounds far away: the camera stays where it is
    follow.EndLook = 100.f;
    Hero({0.f, 0.02f});
    const CameraFollow::Band band = follow.FightBand();
    ASSERT_LT(band.right, 8.f);
    struct Case {
        const char* what;
        float from;
        int direction;
        float lowest, highest;  // where it may end up
    };
    // Speed 4 for 150 steps of 0.02 s covers 12 units if nothing stops it. The first two start 1.5
    // inside an edge and must end within the last unit before it; the third starts 4 outside and
    // must get well past the edge, so it has no real lower bound.
    for (const Case& c : {Case{"walking out on the right", band.right - 1.5f, 1, band.right - 1.f, band.right},
                          Case{"walking out on the left", band.left + 1.5f, -1, band.left, band.left + 1.f},
                          Case{"coming in from beyond", band.right + 4.f, -1, -1e9f, band.right - 1.f}}) {
        SCOPED_TRACE(c.what);
        EnemyControll& e = Monster(1, {c.from, 0.02f});
        e.SetEnabled(false);  // only the moves below
        for (int i = 0; i < 150; ++i) {
            e.Move(4.f, c.direction);
            Steps(1);
        }
        const float x = e.transform().position().x;
        EXPECT_GE(x, c.lowest);
        EXPECT_LE(x, c.highest);
        engine->Destroy(e.gameObject());
        Steps(1);
    }
}

// A monster under the buttons, within reach of a hero at the open band's edge, walks on into the
// band before it strikes instead of fighting from under them.
TEST_F(EnemyTest, AMonsterUnderTheButtonsWalksIntoTheOpenBandBeforeItAttacks) {
    Field();
    auto& follow = engine->Find("Main Camera")->AddComponent<CameraFollow>();
    follow.StartLook = -100.f;
    follow.EndLook = 100.f;
    // Lets the camera settle before the band is read, since the band depends on where the camera
    // stands.
    Steps(2);
    const CameraFollow::Band band = follow.FightBand();
    // Hero and monster stand 0.8 apart on either side of the edge, which is within the reach of 1.
    // Going by reach alone, the monster would strike from where it is.
    Hero({band.right - 0.3f, 0.02f});
    EnemyControll& e = Monster(1, {band.right + 0.5f, 0.02f});  // its reach is 1
    Seconds(6.f);
    EXPECT_LT(e.transform().position().x, band.right) << "it came out from under the buttons";
}

TEST_F(EnemyTest, AvoidHeroFleesButTurnsBackAtItsLimits) {
    struct Case {
        const char* what;
        float x, hero;
        int counter;
        int expected;  // direction after, from facing the hero
    };
    Field();
    mainController& h = Hero({0.f, 0.02f});
    EnemyControll& e = Monster(1, {4.f, 0.02f});
    e.SetEnabled(false);
    e.m_oMonsterEsc.RangerArlet = 3;
    e.m_fLeftLimit = -6.f;
    e.m_fRightLimit = 6.f;
    // Fleeing means turning from the hero, unless a limit is in the way. At x = 2 with the hero at
    // 0 it turns from -1 to 1. At -5.5 with the hero at -4, the hero is 2 from the limit at -6,
    // less than the range of 3, so it keeps facing 1 and runs past him. With an attack already
    // chosen it neither turns nor moves.
    for (const Case& c : {Case{"flees away", 2.f, 0.f, 0, 1}, Case{"at the left limit", -6.f, -4.f, 0, 1},
                          Case{"beyond the right limit", 6.5f, 4.f, 0, -1},
                          Case{"hero too close to the left limit", -5.5f, -4.f, 0, 1},
                          Case{"hero too close to the right limit", 5.5f, 4.f, 0, -1},
                          Case{"an attack is chosen", 2.f, 0.f, 1, -1}}) {
        SCOPED_TRACE(c.what);
        h.transform().SetPosition({c.hero, 0.02f});
        e.transform().SetPosition({c.x, 0.02f});
        // Starts out facing the hero, with the same position counting as hero to the right, so a
        // flight shows up as a change of sign.
        e.m_nDirection = c.x - c.hero <= 0.f ? 1 : -1;
        e.m_nAttackCounter = c.counter;
        // Both flags start at the opposite of what a flight leaves, so AvoidHero has to write them
        // itself.
        e.m_bIsAbleToAttack = true;
        e.m_bIsAbleToMove = false;
        e.AvoidHero();
        EXPECT_EQ(e.m_nDirection, c.expected);
        EXPECT_FALSE(e.m_bIsAbleToAttack);
        EXPECT_EQ(e.m_bIsAbleToMove, c.counter == 0);
    }
}

// ---- freeze effect -------------------------------------------------------------------------------

TEST_F(EnemyTest, TheFreezeEffectShowsFromHalfSpeedDownAndGoesAboveIt) {
    Field();
    EnemyControll& e = Monster(5, {8.f, 0.02f});
    struct Step {
        float speed;
        bool shown;
    };
    // The speeds are one sequence on the same monster: the effect must appear at 0.3, stay through
    // 0.5, go at 0.6 and come back at 0. The boundary of 0.5 itself still shows it.
    for (Step s : {Step{1.f, false}, Step{0.3f, true}, Step{0.45f, true}, Step{0.5f, true}, Step{0.6f, false},
                   Step{0.f, true}, Step{0.2f, true}, Step{1.f, false}}) {
        SCOPED_TRACE("speed " + std::to_string(s.speed));
        e.animator()->SetSpeed(s.speed);
        Steps(1);
        EXPECT_EQ(e.m_bIsAffectedFreeze, s.shown);
        ql::GameObject* ice = e.gameObject().FindChild("Effect Freeze(Clone)");
        ASSERT_EQ(ice != nullptr, s.shown);
        if (!ice) continue;
        float width = 0.f;
        // The effect may be made of several renderers, so the widest one stands for its width.
        for (auto* r : ice->GetComponentsInChildren<ql::WorldRenderer>()) width = std::max(width, r->bounds().w);
        EXPECT_NEAR(width, e.gameObject().GetComponent<ql::BoxCollider2D>()->size().x, 0.05f) << "as wide as the body";
    }
}

// ---- death ---------------------------------------------------------------------------------------

TEST_F(EnemyTest, AKillPaysTheScoreCountsTheKillAndRemovesTheMonster) {
    Field();
    mainController& h = Hero();
    // The score is read from the stored record as well as from the hero's copy, because a kill has
    // to update both.
    const int scoreBefore = DataRader::Load<PlayerDb>(DataRader::RecordName(PlayerDb::RecordName)).Score;
    EnemyControll& e = Monster(1, {1.2f, 0.02f});
    ql::GameObject& go = e.gameObject();
    e.m_fRateDodge = 0.f;
    // Five health against a hit of 10 without dodge or critical makes the first blow the killing
    // one.
    e.m_fCurrentHP = 5.f;
    h.damgeAttack = 10;
    h.HCrist = false;
    h.DealDamage(go);
    Steps(2);
    // The controller is removed but the object stays, so its animator and health bar can be
    // checked through go until the removal.
    EXPECT_EQ(go.GetComponent<EnemyControll>(), nullptr) << "the controller goes at once";
    EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::CountMonsterDie, 0), 1);
    EXPECT_EQ(resultStatic::Score, 10);
    EXPECT_EQ(h.MyPlayer->Player.Score, scoreBefore + 10);
    EXPECT_EQ(DataRader::Load<PlayerDb>(DataRader::RecordName(PlayerDb::RecordName)).Score, scoreBefore + 10) << "saved";
    EXPECT_TRUE(go.GetComponent<ql::Animator>()->GetBool("isDead"));
    EXPECT_FALSE(go.FindChild("HealthBarFrame")->activeSelf());
    Seconds(0.5f);
    EXPECT_EQ(go.GetComponent<ql::Animator>()->GetCurrentAnimatorStateInfo(0).name, "die") << "the dying clip plays on";
    // Together with the steps above this makes about 2.14 s, just past the two seconds after which
    // the object is removed.
    Seconds(1.6f);
    EXPECT_EQ(engine->FindWithTag("Enemy"), nullptr) << "removed 2 s after dying";
}

TEST_F(EnemyTest, KillCountersStopAtTheirCaps) {
    struct Case {
        bool boss;
        int monsters, bosses;
        int expectMonsters, expectBosses;
    };
    Field();
    // Monsters are counted up to 100 and bosses up to 1. A boss counts as both: from 5 and 0 it
    // leads to 6 and 1, and with the boss count full at 1 it still raises the monsters from 99 to
    // 100.
    for (Case c : {Case{false, 0, 0, 1, 0}, Case{false, 99, 0, 100, 0}, Case{false, 100, 0, 100, 0}, Case{true, 5, 0, 6, 1},
                   Case{true, 100, 1, 100, 1}, Case{true, 99, 1, 100, 1}}) {
        SCOPED_TRACE(std::to_string(c.monsters) + (c.boss ? " boss" : ""));
        ql::PreferenceStore::SetInt(PrefKeys::CountMonsterDie, c.monsters);
        ql::PreferenceStore::SetInt(PrefKeys::CountBOSSDie, c.bosses);
        EnemyControll& e = Monster(1, {8.f, 0.02f});
        e.IsBoss = c.boss;
        e.Die();
        EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::CountMonsterDie, 0), c.expectMonsters);
        EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::CountBOSSDie, 0), c.expectBosses);
    }
}

TEST_F(EnemyTest, EachDropSlotRollsOnceAndACountOfZeroNeverDrops) {
    Field();
    ql::SceneRegistry::RegisterTemplate("TestDrop", [](ql::Engine& en) -> ql::GameObject& { return en.CreateObject("TestDrop"); });
    ql::GameObject& spawner = engine->CreateObject("ItemControll");
    // Both ids lead to the same template, so pickups can be counted by one name. Id 9 is left out
    // on purpose to give a slot without a pickup.
    spawner.AddComponent<ListItemControll>().Items = {{"TestDrop", 7}, {"TestDrop", 8}};
    Row(1).Droplist.clear();
    // The values are item id, count and rate, in that order.
    for (auto [id, count, rate] : {std::tuple{7, 0, 2}, {7, 1, 2}, {8, 1, 0}, {8, 3, 1}, {9, 1, 2}}) {
        SlotItem s;
        s.IdItem = id, s.Count = count, s.RateSlot = rate;
        Row(1).Droplist.push_back(s);
    }
    EnemyControll& e = Monster(1, {8.f, 0.02f});
    e.Die();
    // 7 with Count 0: never; 7: always; 8 at rate 0: never; 8 at rate 1: every draw below 1; 9 has
    // no pickup template.
    const int drops = CountNamed(*engine, "TestDrop");
    EXPECT_TRUE(drops == 2 || drops == 1) << drops;
    ql::Random::Seed(3);
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        EnemyControll& m = Monster(1, {8.f, 0.02f});
        // Pickups from earlier deaths stay on the field, so the difference around each death is
        // added up.
        const int before = CountNamed(*engine, "TestDrop");
        m.Die();
        total += CountNamed(*engine, "TestDrop") - before;
    }
    // Two pickups from each of five deaths, one for item 7 and one for item 8 at rate 1. A count
    // of 3 still gives a single pickup.
    EXPECT_EQ(total, 10);
}

TEST_F(EnemyTest, ATimedMonsterExplodesOnceAndHurtsAHeroInReach) {
    Field();
    mainController& h = Hero();
    // Both changes go into the row before the monster loads it; the lifetime of 0.5 s then runs
    // out within the 0.6 s below.
    Row(18).TimeLife = 0.5f;
    Row(18).ATKList[0].RangerATK = 0;  // never in reach of its own swing: only the blast hurts
    EnemyControll& e = Monster(18, {9.f, 0.02f});
    ql::GameObject& go = e.gameObject();
    const float before = h.myMC.HpDefault;
    Seconds(0.6f);
    EXPECT_TRUE(go.GetComponent<ql::Animator>()->GetBool("isPrepareToExplode"));
    EXPECT_EQ(go.GetComponent<ql::Animator>()->GetCurrentAnimatorStateInfo(0).name, "prepare_to_explode");
    e.m_fCurrentHP = 0.f;  // a killing blow while it burns changes nothing: the death step ran
    Seconds(1.5f);
    EXPECT_EQ(go.GetComponent<EnemyControll>(), nullptr);
    EXPECT_EQ(CountNamed(*engine, MonsterEffects::Explosion), 1);
    EXPECT_FLOAT_EQ(before - h.myMC.HpDefault, 30.f) << "20 at level 1 is 15, doubled: the blast is critical";
    EXPECT_TRUE(go.GetComponent<ql::Animator>()->GetBool("isDead"));
}

TEST_F(EnemyTest, ABlastOutOfReachSparesTheHero) {
    Field();
    mainController& h = Hero();
    Row(18).TimeLife = 0.3f;
    Row(18).ATKList[0].RangerATK = 0;
    Monster(18, {11.f, 0.02f});
    const float before = h.myMC.HpDefault;
    // Long enough for the 0.3 s lifetime and the burning that follows. The explosion is counted
    // first, because unchanged health would mean nothing if the blast had not gone off.
    Seconds(2.5f);
    EXPECT_EQ(CountNamed(*engine, MonsterEffects::Explosion), 1);
    EXPECT_FLOAT_EQ(h.myMC.HpDefault, before);
}

}  // namespace
