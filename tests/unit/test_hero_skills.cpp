// The heroes' skills (mainSkillControll): the buttons' gate by level, mana, cool-downs and the
// running skill; what each kind's click starts and how a skill ends; the pushes, the sword hero's
// explosions and the shield bearer's whirlwind with its trail of fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PrefKeys.h"
#include "hero/ColliderSkillHeroKhien.h"
#include "hero/mainSkillControll.h"
#include "platform/anim/AnimatorController.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "test_hero_fixture.h"

namespace {

/// A monster stand-in that the hero's monster-only hits (the whirlwind's, the explosions') reach.
class TestMonster : public TestHitReceiver {
public:
    bool IsMonster() const override { return true; }
};

// Two ways lead to a skill here. Press clicks the HUD button, so it meets the button's
// interactable flag first and then the click handler. A direct call such as
// Skills(h).Skill1Onclick() goes past the button and shows that the handler refuses by itself.
class HeroSkills : public HeroTest {
protected:
    static mainSkillControll& Skills(mainController& h) { return *h.gameObject().GetComponent<mainSkillControll>(); }
    /// The hero of `kind` on the field, released, its cool-downs run out and its mana full.
    mainController& Ready(int kind, ql::Vec2 at = {0.f, 0.02f}) {
        // Kinds 2 and 4 settle for 2.4 s, which Seconds turns into 120 frames of 0.02 s; the
        // others take 1.4 s, 70 frames. The bow hero, kind 2, replaces itself after its show, and
        // a shorter wait could hand the test the object about to go.
        Hero(kind, at, kind == 2 || kind == 4 ? 2.4f : 1.4f);
        // Looked up again by tag once the settling is over, so the reference belongs to the hero
        // that stays in play.
        mainController& h = *Current();
        mainSkillControll& s = Skills(h);
        // A freshly spawned hero has its cool-downs running, so they are cleared by hand instead
        // of being waited out.
        s.cSkill1 = s.cSkill2 = s.cSkill3 = 0.f;
        h.myMC.MpDefault = 100.f;
        // The buttons' interactable flags are brought up to date during a frame. Without this one
        // they would still show the state before the cool-downs were cleared and the mana filled.
        Steps(1);
        return h;
    }
    /// A press on a skill button as a player's would land: nothing while it is not usable.
    bool Press(const char* button) { return engine->Find(button)->GetComponent<ql::Button>()->Click(); }
    bool Usable(const char* button) { return engine->Find(button)->GetComponent<ql::Button>()->interactable; }
    // The file name of the animator set in use, which tells whether a skill has swapped its own
    // set in. Without a slash in the path, find_last_of gives npos, npos + 1 wraps to 0 and the
    // whole string is returned.
    static std::string SetName(const mainController& h) {
        const std::string& source = h.myAnim->controller()->source;
        return source.substr(source.find_last_of('/') + 1);
    }
    // Position means the feet: the box is shifted up by half its height, so a target of height 1.6
    // at y = 0 spans 0 to 1.6.
    TestMonster& Target(ql::Vec2 at, ql::Vec2 size = {0.8f, 1.6f}) {
        ql::GameObject& go = engine->CreateObject("TestMonster");
        go.SetLayer(ql::Layers::Define("Enemy"));
        go.transform().SetPosition(at);
        // Like a monster: a moving body (the whirlwind's is kinematic; two such never touch).
        go.AddComponent<ql::Rigidbody2D>().SetGravityScale(0.f);
        auto& box = go.AddComponent<ql::BoxCollider2D>();
        box.SetSize(size);
        box.SetOffset({0.f, size.y * 0.5f});
        box.SetTrigger(true);
        return go.AddComponent<TestMonster>();
    }
};

// ---- the gate: level, mana, cool-down, the running skill -------------------------------------

TEST_F(HeroSkills, SkillOneOpensFromLevelOneAndSkillTwoFromLevelThreeOrInATrial) {
    struct Case {
        int level;
        bool trial;
        bool skill1, skill2;
    };
    // Level 0 shuts both skills, 1 and 2 open the first, 3 opens both, and a trial opens both even
    // at level 0.
    for (Case c : {Case{0, false, false, false}, Case{1, false, true, false}, Case{2, false, true, false}, Case{3, false, true, true},
                   Case{0, true, true, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.trial ? " trial" : ""));
        // Set before Field and Ready, so that the HUD and the hero are both built under this
        // case's level and trial flag.
        PublicClass::level = c.level;
        PublicClass::IsTryGame = c.trial;
        Field();
        mainController& h = Ready(1);
        EXPECT_EQ(Usable("Skill1"), c.skill1);
        EXPECT_EQ(Usable("Skill2"), c.skill2);
        EXPECT_TRUE(Usable("SkillLuot")) << "the dash is always open";
        // An open skill has its badge switched off, so the lookup has to include inactive objects.
        EXPECT_EQ(engine->FindIncludingInactive("ImageKhoa1")->activeSelf(), !c.skill1) << "the lock badge";
        EXPECT_EQ(engine->FindIncludingInactive("ImageKhoa2")->activeSelf(), !c.skill2);
        // A press of a shut skill does nothing, whatever the device or the timing.
        Skills(h).Skill1Onclick();
        // An accepted press costs 5 of the 100 mana; a refused one must leave all of it.
        EXPECT_FLOAT_EQ(h.myMC.MpDefault, c.skill1 ? 95.f : 100.f);
        EXPECT_EQ(Skills(h).indexSkillEnable, c.skill1 ? 1 : 0);
        // The frame after Destroy lets the old hero go before the next case looks its own up by
        // the tag "Player".
        engine->Destroy(h.gameObject());
        Steps(1);
    }
    // The last case leaves the trial flag set, and TearDown puts back the level but not this flag.
    PublicClass::IsTryGame = false;
}

TEST_F(HeroSkills, EverySkillStartsTheLevelCoolingDownAndShowsItOnItsIconAndItsPrice) {
    PublicClass::level = 3;
    Field();
    // Spawned with Hero and not Ready, because Ready would clear the very cool-downs this test
    // looks at. One second leaves them partly run.
    mainController& h = Hero(1, {0.f, 0.02f}, 1.f);
    mainSkillControll& s = Skills(h);
    EXPECT_GT(s.maxSkill1, 0.f);
    // MCSkills counts from 0 while the fields count from 1: slot 0 feeds maxSkill1 and slot 2, the
    // dash, feeds maxSkill3.
    EXPECT_FLOAT_EQ(s.maxSkill1, s.MCSkills[0].DBSkill.CoolDown);
    EXPECT_FLOAT_EQ(s.maxSkill3, s.MCSkills[2].DBSkill.CoolDown);
    const float fill = engine->Find("ISkill1")->GetComponent<ql::Image>()->fillAmount;
    // The icon shows the share still to wait, falling from 1 at the start to 0 when the skill is
    // ready.
    EXPECT_NEAR(fill, s.cSkill1 / s.maxSkill1, 0.01f);
    EXPECT_GT(fill, 0.5f);
    EXPECT_FALSE(Usable("Skill1"));
    EXPECT_FALSE(Usable("SkillLuot"));
    EXPECT_EQ(engine->Find("txtMpSkill1")->GetComponent<ql::Text>()->text, "5");
    EXPECT_EQ(engine->Find("txtMpSkill2")->GetComponent<ql::Text>()->text, "10");
    // Part of the cool-down is already over, so waiting its full length is sure to reach the end.
    Seconds(s.maxSkill1);
    EXPECT_FLOAT_EQ(engine->Find("ISkill1")->GetComponent<ql::Image>()->fillAmount, 0.f);
    EXPECT_TRUE(Usable("Skill1"));
}

TEST_F(HeroSkills, ManaIsTakenAtTheCostExactlyAndRefusedBelowIt) {
    PublicClass::level = 3;
    struct Case {
        const char* button;
        int slot;
        float mp;
        bool starts;
        float left;
    };
    // Each paid skill is tried 0.01 below its price and exactly at it: 4.99 is refused and kept, 5
    // is accepted and leaves 0. The dash starts with no mana at all.
    for (Case c : {Case{"Skill1", 0, 4.99f, false, 4.99f}, Case{"Skill1", 0, 5.f, true, 0.f}, Case{"Skill2", 1, 9.99f, false, 9.99f},
                   Case{"Skill2", 1, 10.f, true, 0.f}, Case{"SkillLuot", 2, 0.f, true, 0.f}}) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.mp) + " MP");
        Field();
        mainController& h = Ready(1);
        mainSkillControll& s = Skills(h);
        h.myMC.MpDefault = c.mp;  // the press comes before the next frame's regeneration and gate
        // The button was last refreshed at 100 mana and is still interactable, so a refusal at
        // 4.99 comes from the click handler's own check.
        Press(c.button);
        EXPECT_FLOAT_EQ(h.myMC.MpDefault, c.left);
        const bool started = c.slot == 0 ? s.Skill1Enable : c.slot == 1 ? s.Skill2Enable : s.Skill3Enable;
        EXPECT_EQ(started, c.starts);
        // indexSkillEnable counts from 1, with 0 for no running skill, so slot 2 is expected as 3.
        EXPECT_EQ(s.indexSkillEnable, c.starts ? c.slot + 1 : 0);
        engine->Destroy(h.gameObject());
        Steps(1);
    }
}

TEST_F(HeroSkills, ASecondPressOnTheRunningSkillTakesTheManaAgainButDoesNotRestartIt) {
    PublicClass::level = 3;
    // Kind 3 is left out: its first skill keeps indexSkillEnable at 0 and its own animator set, so
    // the checks below do not fit it.
    for (int kind : {1, 2, 4, 5}) {
        SCOPED_TRACE("hero " + std::to_string(kind));
        Field();
        mainController& h = Ready(kind);
        mainSkillControll& s = Skills(h);
        const float speed = h.moveSpeed;
        ASSERT_TRUE(Press("Skill1"));
        Seconds(kind == 2 ? 0.5f : 0.1f);  // the bow hero's skill starts 0.4 s after its click
        ASSERT_EQ(s.indexSkillEnable, 1);
        // A running skill plays from its own animator set, recognised by "Skill1" in the file
        // name.
        ASSERT_NE(SetName(h).find("Skill1"), std::string::npos);
        // The share of the state already played. A restart would drop it back towards 0, so a
        // larger value after the second press shows that the skill ran on.
        const float into = h.myAnim->GetCurrentAnimatorStateInfo(0).normalizedTime;
        EXPECT_TRUE(Usable("Skill1")) << "the running skill's own button stays usable";
        EXPECT_FALSE(Usable("Skill2"));
        EXPECT_FALSE(Usable("SkillLuot"));
        ASSERT_TRUE(Press("Skill1"));
        Steps(1);
        EXPECT_FLOAT_EQ(h.myMC.MpDefault, 90.f) << "paid twice";
        EXPECT_GT(h.myAnim->GetCurrentAnimatorStateInfo(0).normalizedTime, into) << "not restarted";
        EXPECT_FLOAT_EQ(h.moveSpeed, speed);
        engine->Destroy(h.gameObject());
        Steps(1);
    }
}

// The bow hero's skill 1 waits 0.4 s after its click. A second tap in that time used to take the
// mana again and start the skill twice: the move speed multiplied twice, divided once. The click
// now marks the skill as about to start, and the second tap is refused.
TEST_F(HeroSkills, TheBowHerosWaitingSkillOneRefusesASecondTapAndItsSpeedUpEnds) {
    Field();
    mainController& h = Ready(2);
    mainSkillControll& s = Skills(h);
    // A speed-up makes an uneven count of starts and ends visible. Were the factor 1.5, two starts
    // and one end would leave the hero at 1.5 times its speed, and the last check would fail.
    s.MCSkills[0].DBSkill.SpeedUp = 0.5f;
    const float speed = h.moveSpeed;
    ASSERT_TRUE(Press("Skill1"));
    EXPECT_TRUE(s.isSkill1Pending);
    EXPECT_EQ(s.indexSkillEnable, 0) << "nothing runs before its moment";
    // Halfway through the 0.4 s wait, so the calls below arrive while the skill is pending and not
    // yet running.
    Seconds(0.2f);
    EXPECT_FALSE(Usable("Skill2")) << "the waiting skill counts as running";
    // Called directly to go past the buttons, which are shut by now. The dash is refused as well,
    // although it costs nothing.
    s.Skill1Onclick();
    s.Skill3Onclick();
    EXPECT_FLOAT_EQ(h.myMC.MpDefault, 95.f) << "the second tap is refused, mana and all";
    // 0.5 s after the click in all, just past the 0.4 s wait.
    Seconds(0.3f);
    EXPECT_EQ(s.indexSkillEnable, 1);
    EXPECT_FALSE(s.isSkill1Pending);
    Seconds(3.f);
    EXPECT_EQ(s.indexSkillEnable, 0);
    EXPECT_FLOAT_EQ(h.moveSpeed, speed) << "one start, one end";
}

// ---- what a skill does and how it ends -------------------------------------------------------

TEST_F(HeroSkills, SkillOneAddsItsDamageUntilTheEndTakesTheStoredAttackValueBack) {
    Field();
    mainController& h = Ready(1);
    mainSkillControll& s = Skills(h);
    // The stored value differs from the current 42, so the end of the skill can show which of the
    // two it goes back to.
    ql::PreferenceStore::SetInt(PrefKeys::damgeAttack, 30);
    h.isDamge = true;  // the value of this hero's life is stored
    h.damgeAttack = 42;  // 30 and a bonus picked up meanwhile
    // The fraction tells cutting from rounding: 42 + 7.9 = 49.9 gives 49 when cut and would give
    // 50 when rounded.
    s.MCSkills[0].DBSkill.DameSkill = 7.9f;
    ASSERT_TRUE(Press("Skill1"));
    EXPECT_EQ(h.damgeAttack, 49) << "the integer part of 42 + 7.9";
    EXPECT_EQ(h.attack, 0);
    EXPECT_TRUE(h.useSkill);
    ASSERT_TRUE(s.EnableSkill);
    EXPECT_EQ(s.EnableSkill->IdSkill, s.MCSkills[0].IDSkill);
    Seconds(1.2f);
    // Going back to the stored 30 also drops the bonus of 12 picked up before the skill.
    EXPECT_EQ(h.damgeAttack, 30) << "the stored value, not the one before the skill";
    EXPECT_EQ(s.indexSkillEnable, 0);
    EXPECT_FALSE(s.EnableSkill);
    EXPECT_EQ(SetName(h), "HeroSword.json");
    EXPECT_FALSE(h.useSkill);
}

TEST_F(HeroSkills, SkillTwoStepsTheHeroToDepthTwoForOneFrame) {
    PublicClass::level = 3;
    Field();
    mainController& h = Ready(1);
    ASSERT_TRUE(Press("Skill2"));
    // Read straight after the click, before any frame runs, because the next frame already takes
    // the depth back to 0.
    EXPECT_FLOAT_EQ(h.transform().z(), 2.f);
    EXPECT_EQ(Skills(h).indexSkillEnable, 2);
    Steps(1);
    EXPECT_FLOAT_EQ(h.transform().z(), 0.f) << "the end of effect on the next frame";
    EXPECT_EQ(Skills(h).indexSkillEnable, 2) << "while the skill itself runs on";
    EXPECT_GT(Skills(h).cSkill2, 0.f) << "its cool-down starts at once";
}

TEST_F(HeroSkills, TheDashRunsItsDurationFastThenItsButtonIsUsableAgainWithoutACoolDown) {
    Field();
    mainController& h = Ready(1);
    mainSkillControll& s = Skills(h);
    const SkillDb& dash = s.MCSkills[2].DBSkill;
    ASSERT_GT(dash.Duration, 0.f);
    const float speed = h.moveSpeed;
    const float x0 = h.transform().position().x;
    ASSERT_TRUE(Press("SkillLuot"));
    EXPECT_FLOAT_EQ(h.moveSpeed, speed * (1.f + dash.SpeedUp));
    // While the dash runs, cSkill3 counts down its duration and not its cool-down, which is why
    // the button opens again as soon as the dash is over.
    EXPECT_FLOAT_EQ(s.cSkill3, dash.Duration);
    EXPECT_EQ(h.myAnim->GetBool("start"), true);
    Seconds(dash.Duration * 0.5f);
    EXPECT_FALSE(Usable("Skill1"));
    // The second half of the dash and 0.1 s to spare, so that its end has been handled before the
    // speed and the flags are read.
    Seconds(dash.Duration * 0.5f + 0.1f);
    EXPECT_GT(h.transform().position().x - x0, 2.5f) << "the dash pushes the hero on";
    EXPECT_FLOAT_EQ(h.moveSpeed, speed);
    EXPECT_FALSE(s.Skill3Enable);
    EXPECT_TRUE(Usable("SkillLuot"));
    EXPECT_FLOAT_EQ(s.maxSkill3, dash.CoolDown) << "the icon still measures by the cool-down";
}

TEST_F(HeroSkills, PushesMoveTheWayTheHeroFacesInStepsOfAPhysicsStep) {
    struct Case {
        bool bow;
        float x;
        float facing;
        float moved;
        int steps;
    };
    // ChangePosition covers 0.4 per physics step and finishes the step it is in: a push of 1 needs
    // 2.5 steps, takes 3 and ends at 1.2. ChangePositionCung covers 0.3 per step, taking 5 steps
    // for 1 (1.5 in all) and 3 for 0.5 (0.9).
    for (Case c : {Case{false, 2.f, 1.f, 2.f, 5}, Case{false, 1.f, -1.f, -1.2f, 3}, Case{true, 1.f, 1.f, 1.5f, 5},
                   Case{true, 0.5f, -1.f, -0.9f, 3}}) {
        SCOPED_TRACE(std::string(c.bow ? "ChangePositionCung " : "ChangePosition ") + std::to_string(c.x));
        Field();
        mainController& h = Ready(1);
        const ql::Vec2 s = h.transform().localScale();
        // The sign of the x scale is the way the hero faces. Taking the absolute value first lets
        // c.facing alone decide it.
        h.transform().SetLocalScale({std::fabs(s.x) * c.facing, s.y});
        h.myRg->SetGravityScale(0.f);
        const float x0 = h.transform().position().x;
        if (c.bow) Skills(h).ChangePositionCung(c.x);
        else Skills(h).ChangePosition(c.x);
        Steps(c.steps);
        EXPECT_NEAR(h.transform().position().x - x0, c.moved, 1e-3f);
        // Three more steps would add at least 0.9 if the push were still running.
        Steps(3);
        EXPECT_NEAR(h.transform().position().x - x0, c.moved, 1e-3f) << "and stops";
        engine->Destroy(h.gameObject());
        Steps(1);
    }
}

TEST_F(HeroSkills, TheSwordHerosExplosionLandsThreeTimesUnderBehindAndAheadOfIt) {
    std::vector<ql::Vec2> blasts;
    ql::SceneRegistry::RegisterTemplate("TestBlast", [&blasts](ql::Engine& e) -> ql::GameObject& {
        ql::GameObject& go = e.CreateObject("TestBlast");
        // Serves as a counter. The template is not told where its object will stand, so the places
        // are read from the scene below.
        blasts.push_back({});
        return go;
    });
    Field();
    mainController& h = Ready(1, {2.f, 0.02f});
    Skills(h).EffectNoHeroDao = "TestBlast";
    Skills(h).EventEffectNoHeroDao();
    EXPECT_TRUE(blasts.empty()) << "a moment later";
    Steps(2);
    ASSERT_EQ(blasts.size(), 3u);
    std::vector<ql::Vec2> at;
    // Collected relative to the hero, which stands at x = 2, so an explosion placed by world
    // coordinates would not match.
    for (ql::Scene* sc : engine->LoadedScenes())
        for (ql::GameObject* root : sc->RootObjects())
            if (root->name() == "TestBlast") at.push_back(root->transform().position() - h.transform().position());
    ASSERT_EQ(at.size(), 3u);
    // Each wanted offset may match any of the explosions, so the order in which they appear does
    // not matter.
    for (ql::Vec2 want : {ql::Vec2{0.f, -1.1f}, ql::Vec2{-3.2f, -1.1f}, ql::Vec2{3.f, -1.1f}}) {
        bool found = false;
        for (ql::Vec2 a : at) found |= std::fabs(a.x - want.x) < 1e-3f && std::fabs(a.y - want.y) < 0.02f;
        EXPECT_TRUE(found) << want.x;
    }
}

// ---- the shield bearer -------------------------------------------------------------------------

TEST_F(HeroSkills, TheWhirlwindHitsWhatEntersItAndTheFirstStartsTimerCutsASecondOneShort) {
    Field();
    mainController& h = Ready(3);
    mainSkillControll& s = Skills(h);
    ql::GameObject* whirlwind = s.LocXoayKhien.get();
    ASSERT_NE(whirlwind, nullptr);
    EXPECT_FALSE(whirlwind->activeSelf());
    // Shorter than the whirlwind's 6 s, so that a second press is possible while the first
    // whirlwind still turns.
    s.MCSkills[0].DBSkill.CoolDown = 2.f;
    const std::string set = SetName(h);
    ASSERT_TRUE(Press("Skill1"));
    EXPECT_TRUE(whirlwind->activeSelf());
    EXPECT_TRUE(whirlwind->GetComponent<ColliderSkillHeroKhien>()->IsGround);
    EXPECT_FLOAT_EQ(h.myMC.MpDefault, 95.f);
    Steps(1);
    EXPECT_EQ(SetName(h), set) << "the shield bearer keeps its own set";
    EXPECT_EQ(s.indexSkillEnable, 0) << "so its skill is not one that monsters receive";

    h.damgeAttack = 17;
    TestMonster& m = Target({1.2f, 0.f});
    Steps(3);
    ASSERT_EQ(m.hits.size(), 1u) << "one hit as it enters";
    EXPECT_EQ(m.hits[0].damage, 17);

    // With the four steps above, the second press comes 2.58 s after the first. The next wait ends
    // at 5.88 s, just before the first start's 6 s are up.
    Seconds(2.5f);
    ASSERT_TRUE(Usable("Skill1")) << "cooled down while the first whirlwind runs";
    ASSERT_TRUE(Press("Skill1"));
    Seconds(3.3f);
    EXPECT_TRUE(whirlwind->activeSelf());
    Seconds(0.2f);  // just past 6 s after the first start, 3.5 s after the second
    EXPECT_FALSE(whirlwind->activeSelf());
    EXPECT_FALSE(whirlwind->GetComponent<ColliderSkillHeroKhien>()->IsGround);
    // Now 8.68 s after the first press, past the 8.58 s at which the second start's own 6 s end.
    // That moment must find the whirlwind off and leave it off.
    Seconds(2.6f);
    EXPECT_FALSE(whirlwind->activeSelf());
}

TEST_F(HeroSkills, TheWhirlwindsFireTrailFollowsTheHeroInJumpsOfTwentyFires) {
    std::vector<float> fires;
    ql::SceneRegistry::RegisterTemplate("TestFire", [](ql::Engine& e) -> ql::GameObject& { return e.CreateObject("TestFire"); });
    Field();
    mainController& h = Ready(3);
    mainSkillControll& s = Skills(h);
    auto* trail = s.LocXoayKhien->GetComponent<ColliderSkillHeroKhien>();
    trail->EffectLocXoayHeroKhien = "TestFire";
    h.myRg->SetGravityScale(0.f);
    ASSERT_TRUE(Press("Skill1"));
    const float x0 = h.transform().position().x;
    for (int i = 0; i < 70; ++i) {
        // The hero moves 0.05 each frame, 3.45 over the loop, so fires laid at different moments
        // get clearly different places.
        h.myRg->SetPosition({x0 + 0.05f * static_cast<float>(i), h.transform().position().y});
        Steps(1);
    }
    for (ql::Scene* sc : engine->LoadedScenes())
        for (ql::GameObject* root : sc->RootObjects())
            if (root->name() == "TestFire") fires.push_back(root->transform().position().x);
    ASSERT_GE(fires.size(), 60u);
    EXPECT_EQ(trail->count, static_cast<int>(fires.size()));
    // Laid in runs at one place each: the place jumps when the count of fires laid reaches a
    // multiple of 20, to where the hero stands then.
    std::vector<int> runs{1};
    // Exact comparison of floats is right here: the fires of one run share one stored place, and a
    // jump changes it by far more than rounding. The scan relies on the root objects coming in the
    // order they were created.
    for (size_t i = 1; i < fires.size(); ++i) {
        if (fires[i] == fires[i - 1]) ++runs.back();
        else runs.push_back(1);
    }
    ASSERT_GE(runs.size(), 3u);
    // The first and the last run are skipped, since the loop's end may cut the last one short. At
    // least three runs are needed for one to lie between them.
    for (size_t r = 1; r + 1 < runs.size(); ++r) EXPECT_EQ(runs[r], 20) << "run " << r;
    EXPECT_GT(fires.back(), fires.front() + 1.5f) << "following the hero";
}

TEST_F(HeroSkills, TheRedShieldStandsEightSecondsAndItsDepthStepEndsAtOnce) {
    PublicClass::level = 3;
    Field();
    mainController& h = Ready(3);
    mainSkillControll& s = Skills(h);
    ASSERT_TRUE(Press("Skill2"));
    EXPECT_TRUE(s.isSuDungKhienDo);
    EXPECT_TRUE(s.SkeletonKhienDo->activeSelf());
    EXPECT_TRUE(mainSkillControll::ShieldsAgainstWeapons(h.gameObject()));
    Steps(1);
    EXPECT_FLOAT_EQ(h.transform().z(), 0.f);
    // 7.82 s after the press, shortly before the end; the next wait reaches 8.12 s, just past it.
    Seconds(7.8f);
    EXPECT_TRUE(s.isSuDungKhienDo);
    Seconds(0.3f);
    EXPECT_FALSE(s.isSuDungKhienDo);
    EXPECT_FALSE(s.SkeletonKhienDo->activeSelf());
    EXPECT_FALSE(mainSkillControll::ShieldsAgainstWeapons(h.gameObject()));
}

}  // namespace
