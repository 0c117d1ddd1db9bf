/*
 * Tests two separate ways of shaking the camera. CameraShakeControl pushes the camera object
 * itself and reports its push through offset(); the first two tests start it with Shake() and step
 * frames until the push has faded. The third test drives an animator on a rig object through its
 * bool parameters and reads the rig's local position instead. In both cases the shake has to stay
 * bounded and leave nothing of itself in the position afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "content/battlefield/CameraShakeState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "stage/CameraShakeControl.h"

namespace {

/// Moves its object by a fixed step every frame, like the camera follower does.
class Drifter : public ql::Behaviour {
public:
    ql::Vec2 step{};
    void Update() override { transform().Translate(step); }
};

}  // namespace

class CameraShakeTest : public EngineTest {
protected:
    CameraShakeControl& Shaker(ql::Vec2 at) {
        ql::GameObject& cam = engine->CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(at);
        return cam.AddComponent<CameraShakeControl>();
    }
};

TEST_F(CameraShakeTest, AShakeFadesOutAndLeavesTheCameraAtRest) {
    const ql::Vec2 rest{3.f, 1.f};
    CameraShakeControl& shake = Shaker(rest);
    Frames(1);
    shake.Shake();
    float largest = 0.f, previousBound = 1.f;
    int frames = 0;
    // The cap of 100 frames ends the loop if the intensity never reaches zero, and the frame count
    // below then fails.
    while (shake.shake_intensity > 0.f && frames < 100) {
        // The limit is read before the frame runs, because the frame lowers the intensity. It
        // shrinks in proportion: Shake() sets 0.3, so at 0.15 half of shake_intenity is allowed.
        const float bound = shake.shake_intenity * shake.shake_intensity / 0.3f;
        Frames(1);
        ++frames;
        const float off = (shake.transform().position() - rest).Length();
        ASSERT_LE(off, bound + 1e-5f) << "frame " << frames << ": the push never exceeds the fading amplitude";
        ASSERT_LE(bound, previousBound + 1e-6f);
        previousBound = bound;
        largest = std::max(largest, off);
    }
    EXPECT_EQ(frames, 30) << "half a second at 60 frames per second";
    EXPECT_GT(largest, 0.05f) << "the jolt is visible";
    EXPECT_EQ(shake.transform().position(), rest) << "back exactly where it was";
    EXPECT_EQ(shake.offset(), ql::Vec2{});
    Frames(10);
    EXPECT_EQ(shake.transform().position(), rest);
}

TEST_F(CameraShakeTest, KeepsWhateverElseMovesTheCameraAndRestartsWithoutDrifting) {
    const ql::Vec2 start{0.f, 0.f};
    CameraShakeControl& shake = Shaker(start);
    auto& drift = shake.gameObject().AddComponent<Drifter>();
    drift.step = {0.05f, 0.f};
    Frames(1);
    const ql::Vec2 before = shake.transform().position();
    shake.Shake();
    Frames(12);
    shake.Shake();  // a second hit mid-shake
    EXPECT_FLOAT_EQ(shake.shake_intensity, 0.3f);
    Frames(40);
    EXPECT_EQ(shake.offset(), ql::Vec2{});
    // Twelve frames before the second hit and 40 after it make 52 steps of 0.05, so x must have
    // grown by 2.6 with no share of either shake left in it.
    EXPECT_NEAR(shake.transform().position().x, before.x + 52 * 0.05f, 1e-4f);
    EXPECT_NEAR(shake.transform().position().y, before.y, 1e-6f);
}

TEST_F(CameraShakeTest, TheShakeStateMachineJoltsTheRigAndReturnsItToRest) {
    CameraShakeState::Register();
    ql::GameObject& rig = engine->CreateObject("CameraShaking");
    rig.SetTag("CameraShaking");
    auto& anim = rig.AddComponent<ql::Animator>();
    ASSERT_TRUE(anim.SetController("anim/camera/CameraShaking.json"));
    for (const char* p : {"shake", "shake2", "shake3"}) EXPECT_TRUE(anim.HasParameter(p)) << p;
    Frames(2);
    EXPECT_EQ(rig.transform().localPosition(), ql::Vec2{});

    struct Case {
        const char* parameter;
        const char* state;
        bool pulse;  // set for one frame only, like the hero's "shake2"
    };
    for (Case c : {Case{"shake", "Heavy", false}, Case{"shake3", "Thunder", false}, Case{"shake2", "Light", true}}) {
        SCOPED_TRACE(c.parameter);
        anim.SetBool(c.parameter, true);
        Frames(1);
        // A pulse is cleared before the eight sampled frames, so Light has to keep moving the rig
        // without its parameter, while Heavy and Thunder keep theirs set.
        if (c.pulse) anim.SetBool(c.parameter, false);
        EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName(c.state));
        float largest = 0.f;
        for (int i = 0; i < 8; ++i) {
            Frames(1);
            largest = std::max(largest, rig.transform().localPosition().Length());
            ASSERT_LE(rig.transform().localPosition().Length(), 0.3f);
        }
        EXPECT_GT(largest, 0.01f);
        anim.SetBool(c.parameter, false);
        Frames(20);
        EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo(0).IsName("Still"));
        EXPECT_EQ(rig.transform().localPosition(), ql::Vec2{});
    }
}
