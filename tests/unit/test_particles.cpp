/*
 * Drives ParticleSystem through a real engine frame by frame and compares particle counts, bounds
 * and play state with values worked out by hand. Each test takes a fresh emitter from the fixture,
 * sets its rate, bursts and lifetimes, then advances time with Run or single frames. Counts that
 * depend on a steady rate are given a tolerance of a particle or two, while bursts and explicit
 * emits are checked exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "EngineFixture.h"
#include "platform/anim/ParticleSystem.h"

namespace {

class ParticlesTest : public EngineTest {
protected:
    // Rate emission is switched off here, so a test gets particles only from the rate, bursts or
    // Emit calls it sets up itself.
    ql::ParticleSystem& Emitter() {
        auto& o = engine->CreateObject("Emitter");
        auto& ps = o.AddComponent<ql::ParticleSystem>();
        ps.rateOverTime = 0.f;
        return ps;
    }
    void Run(double seconds, double step = 0.02) {
        // The small margin absorbs rounding in the summed steps, which could otherwise add one
        // frame too many: 0.48 s must be 24 frames of 0.02 s.
        for (double t = 0; t < seconds - 1e-9; t += step) engine->Frame(step);
    }
};

TEST_F(ParticlesTest, RateAndBurstsEmitFromAnEmptyStart) {
    auto& ps = Emitter();
    ps.rateOverTime = 20.f;
    ps.duration = 1.f;
    ps.bursts = {{0.5f, 15}};
    ps.startLifetime = 10.f;
    EXPECT_EQ(ps.particleCount(), 0);  // no prewarming
    // Stops just short of the burst at 0.5 s: 20 × 0.48 is 9.6 particles. The next 0.04 s crosses
    // it and adds the 15.
    Run(0.48);
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    Run(0.04);
    EXPECT_NEAR(ps.particleCount(), 11 + 15, 1);
    // The second cycle bursts again; a long frame catches up on both rate and burst.
    engine->Frame(0.98);
    EXPECT_NEAR(ps.particleCount(), 26 + 20 + 15, 2);
    ps.maxParticles = 50;
    ps.Clear();
    // The rate alone would give 80 particles in 4 s, and none dies within its 10 s life, so the
    // count has to stop at the cap.
    Run(4.0);
    EXPECT_EQ(ps.particleCount(), 50);
}

TEST_F(ParticlesTest, StartLifetimeChangedWhileRunningAppliesToNewParticles) {
    auto& ps = Emitter();
    ps.rateOverTime = 10.f;
    ps.startLifetime = 1.f;
    Run(1.0);  // ~10 particles of 1 s
    const int early = ps.particleCount();
    EXPECT_NEAR(early, 10, 1);
    // Had the change reached living particles too, the next check would find about 20 instead of
    // 10.
    ps.startLifetime = 3.f;
    Run(1.0);  // the first ones die; the new ones (3 s) stay
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    Run(1.0);
    EXPECT_NEAR(ps.particleCount(), 20, 1);
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // what lives plays out
    // Slightly longer than the 3 s lifetime, so even particles emitted just before Stop are dead.
    Run(3.1);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticlesTest, DirectionSpreadGravityAndCurvesOverLife) {
    auto& ps = Emitter();
    ps.transform().SetPosition({5.f, 0.f});
    ps.looping = false;
    ps.duration = 0.1f;
    ps.bursts = {{0.f, 200}};
    ps.maxParticles = 500;
    ps.startLifetime = 2.f;
    // Equal limits take the randomness out of the speed, and of the size below, so the bounds can
    // be predicted.
    ps.startSpeedMin = ps.startSpeedMax = 4.f;
    ps.direction = 0.f;  // to the right
    ps.spread = 40.f;
    ps.gravityModifier = 1.f;
    ps.startSizeMin = ps.startSizeMax = 0.2f;
    ps.sizeOverLife = {{0.f, 1.f}, {1.f, 3.f}};
    // A frame of zero length fires the burst at time 0 without moving anything, so the 0.5 s that
    // follow are the particles' whole flight.
    engine->Frame(0.0);
    ASSERT_EQ(ps.particleCount(), 200);
    Run(0.5);
    // Everything flew right within ±20° and fell under gravity: the bounds say so.
    const ql::Rect b = ps.bounds();
    // In 0.5 s at speed 4 a particle travels 2 units, and at 20° off the axis it still gets 2 ×
    // cos 20° ≈ 1.88 to the right. The 0.5 leaves room for the particles' own size.
    EXPECT_GT(b.x, 5.f + 4.f * 0.5f * std::cos(20.f * 3.14159f / 180.f) - 0.5f);
    EXPECT_LT(b.x + b.w, 5.f + 4.f * 0.5f + 0.5f);
    // Half of g times t squared, with t = 0.5: a drop of about 1.23 units.
    const float fall = 0.5f * 9.81f * 0.25f;
    EXPECT_LT(b.y, -fall + 0.5f);
    EXPECT_GT(b.y + b.h, -fall - 0.5f);
    EXPECT_FALSE(ps.isEmitting());  // one cycle only
    // The particles grow over their life: at a quarter of it they are 1.5 × 0.2 across.
    EXPECT_NEAR(b.h, 4.f * 0.5f * 2.f * std::sin(20.f * 3.14159f / 180.f) + 0.3f, 0.25f);
}

TEST_F(ParticlesTest, PlayOutTimeIsWhenTheLastParticleOfACycleHasDied) {
    struct Case {
        const char* what;
        std::vector<ql::ParticleBurst> bursts;
        float rate, duration, lifetime, variation;
        bool looping;
        float expected;  // without the slack
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The expected time is the last moment of emission plus the longest possible life, lifetime ×
    // (1 + variation). The first case gives 0 + 0.55 × 1.3 = 0.715, the second 0.4 + 0.5 = 0.9.
    const Case cases[] = {
        {"one burst at the start", {{0.f, 10}}, 0.f, 0.6f, 0.55f, 0.3f, false, 0.55f * 1.3f},
        {"the latest burst counts", {{0.f, 4}, {0.4f, 4}}, 0.f, 1.f, 0.5f, 0.f, false, 0.9f},
        {"a burst past the cycle never fires", {{0.1f, 4}, {2.f, 4}}, 0.f, 1.f, 0.5f, 0.f, false, 0.6f},
        {"an empty burst emits nothing", {{0.1f, 4}, {0.8f, 0}}, 0.f, 1.f, 0.5f, 0.f, false, 0.6f},
        {"a steady rate emits to the end of the cycle", {}, 10.f, 0.5f, 0.3f, 0.f, false, 0.8f},
        {"nothing to emit", {}, 0.f, 1.f, 0.5f, 0.f, false, 0.f},
        {"looping never ends", {{0.f, 5}}, 0.f, 1.f, 0.5f, 0.f, true, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& ps = Emitter();
        ps.bursts = c.bursts;
        ps.rateOverTime = c.rate;
        ps.duration = c.duration;
        ps.startLifetime = c.lifetime;
        ps.lifetimeVariation = c.variation;
        ps.looping = c.looping;
        // Infinity needs its own check, because the difference of two infinities is not a number.
        if (std::isinf(c.expected)) EXPECT_TRUE(std::isinf(ps.PlayOutTime()));
        else EXPECT_NEAR(ps.PlayOutTime(), c.expected + ql::ParticleSystem::kPlayOutSlack, 1e-5f);
    }
    // Played for real, at an uneven frame rate: nothing outlives it.
    auto& ps = Emitter();
    ps.looping = false;
    ps.duration = 0.6f;
    ps.bursts = {{0.f, 16}, {0.25f, 16}};
    ps.startLifetime = 0.4f;
    ps.lifetimeVariation = 0.5f;
    // The last burst at 0.25 s plus a longest life of 0.4 × 1.5 = 0.6 s makes 0.85 s, and the
    // slack comes on top.
    const float end = ps.PlayOutTime();
    float t = 0.f;
    bool sawAny = false;
    // Leaves the loop with at most 0.021 s to go, so the single frame after it reaches the end
    // whichever step came last.
    for (int i = 0; t < end - 0.021f; ++i) {
        const float dt = i % 2 ? 0.021f : 0.013f;
        engine->Frame(dt);
        t += dt;
        // Guards against passing with an emitter that never produced a particle.
        sawAny = sawAny || ps.particleCount() > 0;
    }
    EXPECT_TRUE(sawAny);
    engine->Frame(0.021f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticlesTest, AFinishedSystemPlaysAndEmitsAgainWhenAsked) {
    auto& ps = Emitter();
    ps.looping = false;
    ps.duration = 0.2f;
    ps.bursts = {{0.f, 6}};
    ps.startLifetime = 0.3f;
    // Well past the 0.2 s cycle plus the 0.3 s lifetime, so the system has finished.
    Run(1.0);
    ASSERT_FALSE(ps.isPlaying());
    // Idle frames later, it still answers at once.
    ps.Play();
    Run(0.02);
    EXPECT_EQ(ps.particleCount(), 6);
    Run(1.0);
    EXPECT_EQ(ps.particleCount(), 0);
    // Emit adds its particles at once, without waiting for a frame.
    ps.Emit(4);
    EXPECT_EQ(ps.particleCount(), 4);
    Run(0.2);
    EXPECT_EQ(ps.particleCount(), 4) << "they live their 0.3 s";
    // Brings their age to 0.32 s, just over the lifetime.
    Run(0.12);
    EXPECT_EQ(ps.particleCount(), 0) << "and they age while it is otherwise idle";
    // Played while its object is inactive: it starts once the object is active again.
    ps.gameObject().SetActive(false);
    ps.Play();
    // Frames pass while the object is inactive, yet the requested burst must be neither fired nor
    // lost.
    Run(0.1);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.gameObject().SetActive(true);
    Run(0.02);
    EXPECT_EQ(ps.particleCount(), 6);
}

}  // namespace
