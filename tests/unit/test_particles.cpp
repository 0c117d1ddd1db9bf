#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/anim/ParticleSystem.h"

namespace {

class ParticlesTest : public EngineTest {
protected:
    ql::ParticleSystem& Emitter() {
        auto& o = engine->CreateObject("Emitter");
        auto& ps = o.AddComponent<ql::ParticleSystem>();
        ps.rateOverTime = 0.f;
        return ps;
    }
    void Run(double seconds, double step = 0.02) {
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
    Run(0.48);
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    Run(0.04);
    EXPECT_NEAR(ps.particleCount(), 11 + 15, 1);
    // The second cycle bursts again; a long frame catches up on both rate and burst.
    engine->Frame(0.98);
    EXPECT_NEAR(ps.particleCount(), 26 + 20 + 15, 2);
    ps.maxParticles = 50;
    ps.Clear();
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
    ps.startLifetime = 3.f;
    Run(1.0);  // the first ones die; the new ones (3 s) stay
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    Run(1.0);
    EXPECT_NEAR(ps.particleCount(), 20, 1);
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // what lives plays out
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
    ps.startSpeedMin = ps.startSpeedMax = 4.f;
    ps.direction = 0.f;  // to the right
    ps.spread = 40.f;
    ps.gravityModifier = 1.f;
    ps.startSizeMin = ps.startSizeMax = 0.2f;
    ps.sizeOverLife = {{0.f, 1.f}, {1.f, 3.f}};
    engine->Frame(0.0);
    ASSERT_EQ(ps.particleCount(), 200);
    Run(0.5);
    // Everything flew right within ±20° and fell under gravity: the bounds say so.
    const ql::Rect b = ps.bounds();
    EXPECT_GT(b.x, 5.f + 4.f * 0.5f * std::cos(20.f * 3.14159f / 180.f) - 0.5f);
    EXPECT_LT(b.x + b.w, 5.f + 4.f * 0.5f + 0.5f);
    const float fall = 0.5f * 9.81f * 0.25f;
    EXPECT_LT(b.y, -fall + 0.5f);
    EXPECT_GT(b.y + b.h, -fall - 0.5f);
    EXPECT_FALSE(ps.isEmitting());  // one cycle only
    // The particles grow over their life: at a quarter of it they are 1.5 × 0.2 across.
    EXPECT_NEAR(b.h, 4.f * 0.5f * 2.f * std::sin(20.f * 3.14159f / 180.f) + 0.3f, 0.25f);
}

}  // namespace
