/*
 * Checks the tweens by stepping the engine with fixed frame times and reading the object's
 * rotation or position in between. The frame lengths add up to known points of each tween's
 * duration, so values part of the way, the final value and the moment of the callback can all be
 * predicted. Turning, moving, a stopped time scale, a destroyed target and cancelling are covered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace {

class TweenTest : public EngineTest {};

TEST_F(TweenTest, RotateByTurnsRelativelyWithCubicEaseOutAndCompletes) {
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    auto& wheel = engine->CreateObject("Wheel", &canvas);
    wheel.AddComponent<ql::UIRect>().At({0.5f, 0.5f}, {}, {300, 300});
    wheel.transform().SetLocalRotation(30.f);
    int done = 0;
    ql::Tween::RotateBy(wheel, -3600.f, 10.f, [&] { ++done; });
    // Cubic ease-out: at 10 % of the time 1 − 0.9³ = 27.1 % of the turn is done.
    for (int i = 0; i < 10; ++i) engine->Frame(0.1);
    // Ten frames of 0.1 s are 1 s of the 10 s turn: 30 − 3600 × 0.271 = −945.6 degrees.
    EXPECT_NEAR(wheel.transform().localRotation(), 30.f - 3600.f * 0.271f, 0.5f);
    for (int i = 0; i < 85; ++i) engine->Frame(0.1);
    // 9.5 s have passed, so the callback must not have come yet; six more frames reach 10.1 s and
    // must bring it exactly once.
    EXPECT_EQ(done, 0);
    for (int i = 0; i < 6; ++i) engine->Frame(0.1);
    EXPECT_EQ(done, 1);
    // The end angle is −3570, kept as it is and not wrapped into one turn.
    EXPECT_FLOAT_EQ(wheel.transform().localRotation(), 30.f - 3600.f);
    // Held by a time scale of 0, as game time is.
    ql::Tween::RotateBy(wheel, 90.f, 1.f);
    ql::Time::SetTimeScale(0.f);
    // Three seconds of frames, three times the tween's length, yet no movement while the scale is
    // 0.
    for (int i = 0; i < 30; ++i) engine->Frame(0.1);
    EXPECT_FLOAT_EQ(wheel.transform().localRotation(), 30.f - 3600.f);
    // The time scale is static, so it is put back for whatever runs afterwards.
    ql::Time::SetTimeScale(1.f);
}

// Runs the same move on a plain object, through its transform, and on a UI element, through its
// anchored position.
TEST_F(TweenTest, MoveToOvershootsThenSettles) {
    struct Case {
        bool ui;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.ui);
        ql::GameObject* o;
        if (c.ui) {
            auto& canvas = ql::Canvas::Create(*engine, "Canvas");
            o = &engine->CreateObject("Panel", &canvas);
            o->AddComponent<ql::UIRect>().At({0.5f, 0.5f}, {0.f, 400.f}, {100, 100});
        } else {
            o = &engine->CreateObject("Thing");
            o->transform().SetPosition({0.f, 4.f});
        }
        auto position = [&] { return c.ui ? o->GetComponent<ql::UIRect>()->anchoredPosition : o->transform().position(); };
        const float start = position().y;
        bool done = false;
        ql::Tween::MoveTo(*o, {0.f, 0.f}, 0.25f, [&] { done = true; });
        float lowest = start;
        // 25 frames of 0.01 s make up the whole 0.25 s, so the callback is due by the last one.
        // The overshoot limit scales with the start: −0.2 from 4, −20 from 400.
        for (int i = 0; i < 25; ++i) {
            engine->Frame(0.01);
            lowest = std::min(lowest, position().y);
        }
        EXPECT_TRUE(done);
        EXPECT_LT(lowest, -0.05f * start);  // back-out passes the target first...
        EXPECT_FLOAT_EQ(position().y, 0.f);  // ...and ends on it
    }
}

TEST_F(TweenTest, TweensStopWhenTheirObjectGoes) {
    auto& o = engine->CreateObject("Doomed");
    bool done = false;
    auto id = ql::Tween::MoveTo(o, {10.f, 0.f}, 1.f, [&] { done = true; });
    auto& tweens = engine->GetSystem<ql::TweenSystem>();
    engine->Frame(0.1);
    EXPECT_TRUE(tweens.IsRunning(id));
    engine->Destroy(o);
    engine->Frame(0.1);
    // Together with the frame before, 2.1 s go by after the destruction; a tween that had survived
    // would have finished its 1 s and set done.
    for (int i = 0; i < 20; ++i) engine->Frame(0.1);
    EXPECT_FALSE(done);
    EXPECT_FALSE(tweens.IsRunning(id));
    EXPECT_EQ(tweens.count(), 0u);
    // Cancelling stops one where it is.
    auto& other = engine->CreateObject("Other");
    auto id2 = ql::Tween::MoveTo(other, {10.f, 0.f}, 1.f, [&] { done = true; });
    engine->Frame(0.5);
    const float x = other.transform().position().x;
    ql::Tween::Cancel(id2);
    // Another full second would have carried the tween to its end at x = 10 had it not been
    // cancelled halfway.
    engine->Frame(1.0);
    EXPECT_FLOAT_EQ(other.transform().position().x, x);
    EXPECT_FALSE(done);
}

}  // namespace
