#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "content/battlefield/CameraShakeState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/ShapeRenderer.h"
#include "stage/AutoThunder.h"

// The stormy sky: with Value 0 it only flickers, with 1 it strikes at every try, once per
// TimeDelay, each strike shaking the camera for 0.33 s.
class ThunderSkyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ql::Random::Seed(3);
        if (!ql::StateMachineBehaviour::IsRegistered("CameraShakeState")) CameraShakeState::Register();
        ql::SceneRegistry::RegisterTemplate("TestBolt", [](ql::Engine& e) -> ql::GameObject& {
            ql::GameObject& bolt = e.CreateObject("TestBolt");
            bolt.SetTag("TestBolt");
            return bolt;
        });
        ql::GameObject& rig = engine->CreateObject("CameraShaking");
        rig.SetTag("CameraShaking");
        shaker = &rig.AddComponent<ql::Animator>();
        shaker->SetController("anim/camera/CameraShaking.json");
        ql::GameObject& sky = engine->CreateObject("Sky");
        sky.transform().SetPosition({10.f, 3.f});
        drawing = &sky.AddComponent<ql::ShapeRenderer>();
        thunder = &sky.AddComponent<AutoThunder>();
        thunder->EffectThunder = "TestBolt";
    }
    int Bolts() const { return static_cast<int>(engine->FindGameObjectsWithTag("TestBolt").size()); }

    ql::Animator* shaker = nullptr;
    ql::ShapeRenderer* drawing = nullptr;
    AutoThunder* thunder = nullptr;
};

TEST_F(ThunderSkyTest, ValueZeroFlickersWithinItsBoundsAndNeverStrikes) {
    thunder->Value = 0.f;
    float low = 1.f, high = 0.f;
    bool fell = false;
    for (int i = 0; i < 60 * 6; ++i) {
        Frames(1);
        const float a = drawing->color.a;
        EXPECT_FLOAT_EQ(a, thunder->alpha());
        EXPECT_EQ(drawing->color.r, 1.f);
        // Past its first rise the flicker stays between min and max (one frame's step over).
        if (a >= thunder->max) fell = true;
        if (fell) low = std::min(low, a);
        high = std::max(high, a);
        ASSERT_FALSE(shaker->GetBool("shake3")) << "frame " << i;
    }
    EXPECT_EQ(Bolts(), 0);
    EXPECT_EQ(thunder->strikes(), 0);
    EXPECT_NEAR(high, thunder->max, 0.02f);
    EXPECT_NEAR(low, thunder->min, 0.01f);
}

TEST_F(ThunderSkyTest, ValueOneStrikesOncePerDelayAndShakesTheCameraBriefly) {
    thunder->Value = 1.f;
    thunder->TimeDelay = 1.f;
    Frames(1);  // the first try comes with the first frame
    EXPECT_EQ(Bolts(), 1);
    EXPECT_TRUE(shaker->GetBool("shake3"));
    Frames(18);  // 0.32 s after the strike: still shaking
    EXPECT_TRUE(shaker->GetBool("shake3"));
    Frames(3);
    EXPECT_FALSE(shaker->GetBool("shake3")) << "the shake lasts 0.33 s";
    Frames(60 * 4 - 22 + 50);  // about 4.8 s in: tries at about 0, 1, 2, 3 and 4 s
    EXPECT_EQ(Bolts(), 5);
    EXPECT_EQ(thunder->strikes(), 5);
    for (ql::GameObject* bolt : engine->FindGameObjectsWithTag("TestBolt")) {
        const ql::Vec2 p = bolt->transform().position();
        EXPECT_GE(p.x, 5.f);
        EXPECT_LE(p.x, 15.f);
        EXPECT_GE(p.y, 2.f);
        EXPECT_LE(p.y, 4.f);
    }
}

TEST_F(ThunderSkyTest, LongerDelaySpacesTheStrikes) {
    thunder->Value = 1.f;
    thunder->TimeDelay = 2.5f;
    Frames(60 * 6);  // tries at about 0, 2.5 and 5 s
    EXPECT_EQ(Bolts(), 3);
}
