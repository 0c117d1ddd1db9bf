#include <gtest/gtest.h>

#include <cmath>

#include "hero/mainController.h"
#include "test_campaign_fixture.h"

using namespace campaign_test;

namespace {

void RegisterSkillHero() {
    // A hero whose controller reports a running skill; the controller is switched off so only
    // its flags are read.
    ql::SceneRegistry::RegisterTemplate("TestHeroSkill", [](ql::Engine& e) -> ql::GameObject& {
        ql::GameObject& hero = e.CreateObject("TestHeroSkill");
        hero.SetTag("Player");
        hero.AddComponent<ql::Animator>();
        auto& mc = hero.AddComponent<mainController>();
        mc.SetEnabled(false);
        mc.useSkill = true;
        return hero;
    });
}

}  // namespace

class CameraFollowTest : public LevelTest {
protected:
    /// Two phases: the first locked from 0 to 1280 level units with one monster that stays, the
    /// second starting at 2200 with one more.
    void TwoPhases() {
        SaveHeroKind(1);
        SaveLevels({MakeLevel(1, 300,
                              {MakePhase(0, 0, 1280, {MakeTurn(0, 1, 3000, 80)}),
                               MakePhase(2200, 2000, 3280, {MakeTurn(0, 1, 5000, 80)})})});
    }
    void SetHeroX(float x) { Hero()->transform().SetPosition({x, Hero()->transform().position().y}); }
    float CameraX() { return Camera().transform().position().x; }
    bool NavigatorShown() { return engine->Find("Navigator") != nullptr; }
};

TEST_F(CameraFollowTest, StaysInsideThePhaseWhileMonstersRemainThenLeadsTheHeroOn) {
    TwoPhases();
    CampingControl& level = Enter({}, true);
    ASSERT_TRUE(RunUntilFirstPhase(level));
    Frames(2);
    ASSERT_EQ(engine->FindGameObjectsWithTag("Enemy").size(), 1u);
    const float endLook = 1280 * PublicClass::dpp;
    EXPECT_FLOAT_EQ(Follow().EndLook, endLook);

    // Inside the bounds the camera follows the hero; beyond EndLook (widened by what the HUD
    // covers on the right) it stops at the bound, and moved past it by hand it comes back.
    const float high = endLook + CameraFollow::kHudRight;
    SetHeroX(14.f);
    Seconds(3.f);
    EXPECT_NEAR(CameraX(), 14.f, 0.1f);
    SetHeroX(40.f);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_LE(CameraX(), high + 1e-4f);
        ASSERT_FALSE(NavigatorShown());
        ASSERT_FALSE(Follow().nextPhase);
    }
    SetCameraX(high + 3.f);
    Seconds(1.f);
    EXPECT_NEAR(CameraX(), high, 1e-4f);

    // The last monster falls: the way opens and the camera leads the hero towards phase two.
    engine->Destroy(*engine->FindWithTag("Enemy"));
    SetHeroX(24.f);
    Frames(3);
    EXPECT_TRUE(Follow().nextPhase);
    EXPECT_TRUE(NavigatorShown());
    Seconds(2.f);
    EXPECT_GE(CameraX(), 24.f - Follow().DistanceX - 0.1f) << "caught up to its lead distance";
    EXPECT_LE(CameraX(), 24.f + Follow().DistanceX);
    EXPECT_EQ(level.inPhase, 1) << "phase two starts at 2200 units, further on";

    SetHeroX(33.f);
    Seconds(2.f);
    EXPECT_EQ(level.inPhase, 2);
    EXPECT_FLOAT_EQ(Follow().StartLook, 2000 * PublicClass::dpp);
    EXPECT_FLOAT_EQ(Follow().EndLook, 3280 * PublicClass::dpp);
    EXPECT_FALSE(Follow().nextPhase);
    EXPECT_FALSE(NavigatorShown());
    EXPECT_TRUE(Follow().endLevel);
}

TEST_F(CameraFollowTest, MovesThreeTimesAsFastDuringASkill) {
    RegisterSkillHero();
    SaveHeroKind(1);
    SaveLevels({MakeLevel(1, 300, {MakePhase(0, 0, 1280, {MakeTurn(0, 1, 3000, 80)})})});
    float moved[2] = {};
    for (int skill = 0; skill < 2; ++skill) {
        SCOPED_TRACE(skill ? "during a skill" : "no skill");
        CampingControl& level = Enter(
            [skill](CampingControl& c) {
                if (skill) c.MainCharacter[0] = "TestHeroSkill";
            },
            true);
        ASSERT_TRUE(RunUntilFirstPhase(level));
        Frames(2);
        SetCameraX(6.f);
        SetHeroX(16.f);
        Frames(30);
        moved[skill] = CameraX() - 6.f;
        EXPECT_FLOAT_EQ(Follow().index, skill ? 3.f : 1.f);
    }
    EXPECT_GT(moved[0], 0.5f);
    EXPECT_NEAR(moved[1] / moved[0], 3.f, 0.01f);
}

TEST_F(CameraFollowTest, WallsStandAtTheEdgesOfThePartOfTheViewTheHudLeavesOpen) {
    SaveHeroKind(1);
    SaveLevels({MakeLevel(1, 300, {MakePhase(0, 0, 1280)})});
    Enter(
        [](CampingControl&) {
            ql::Engine& e = ql::Engine::Get();
            ql::GameObject& cam = *e.Find("Main Camera");
            auto* follow = cam.GetComponent<CameraFollow>();
            for (const char* name : {"Box1", "Box2"}) {
                ql::GameObject& wall = e.CreateObject(name, &cam);
                wall.transform().SetLocalPosition({0.f, -1.5f});
            }
            follow->Box1 = cam.FindChild("Box1");
            follow->Box2 = cam.FindChild("Box2");
        },
        true);
    Frames(2);
    // The band: the view less the strips the buttons (right) and the screen edge (left) take.
    const float w = kOrthoSize * 16.f / 9.f;
    const CameraFollow::Band band = Follow().FightBand();
    const float camX = CameraX();
    EXPECT_NEAR(band.left, camX - w + CameraFollow::kHudLeft, 1e-4f);
    EXPECT_NEAR(band.right, camX + w - CameraFollow::kHudRight, 1e-4f);
    // Each wall's inner face (0.4 from its middle) is at an edge of the band.
    EXPECT_NEAR(engine->Find("Box1")->transform().position().x - 0.4f, band.right, 1e-3f);
    EXPECT_NEAR(engine->Find("Box2")->transform().position().x + 0.4f, band.left, 1e-3f);
    EXPECT_FLOAT_EQ(engine->Find("Box1")->transform().position().y, -1.5f) << "both at Box2's height";
    // The band moves with the camera.
    SetCameraX(camX + 3.f);
    EXPECT_NEAR(Follow().FightBand().left, band.left + 3.f, 1e-4f);
}

TEST_F(CameraFollowTest, AHeroCarriedPastASideWallIsPutBackInsideIt) {
    SaveHeroKind(1);
    SaveLevels({MakeLevel(1, 300, {MakePhase(0, 0, 1280, {MakeTurn(0, 1, 3000, 80)})})});
    CampingControl& level = Enter(
        [](CampingControl&) {
            ql::Engine& e = ql::Engine::Get();
            ql::GameObject& cam = *e.Find("Main Camera");
            auto* follow = cam.GetComponent<CameraFollow>();
            for (const char* name : {"Box1", "Box2"}) e.CreateObject(name, &cam);
            follow->Box1 = cam.FindChild("Box1");
            follow->Box2 = cam.FindChild("Box2");
        },
        true);
    ASSERT_TRUE(RunUntilFirstPhase(level));
    Frames(2);
    ASSERT_NE(engine->Find("Box1"), nullptr);
    const float right = engine->Find("Box1")->transform().position().x;
    const float left = engine->Find("Box2")->transform().position().x;
    struct Case {
        float x;
        float expected;
    };
    for (const Case& c : {Case{right + 0.3f, right - CameraFollow::kWallReturn},
                          Case{left - 2.f, left + CameraFollow::kWallReturn}}) {
        SetHeroX(c.x);
        Frames(2);
        EXPECT_NEAR(Hero()->transform().position().x, c.expected, 0.3f) << "hero left at " << c.x;
    }
    // Inside the walls nothing moves him.
    SetHeroX(right - 1.5f);
    Frames(1);
    EXPECT_NEAR(Hero()->transform().position().x, right - 1.5f, 0.1f);
}
