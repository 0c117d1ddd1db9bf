#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "content/heroes/HeroProjectiles.h"
#include "content/monsters/MonsterEffects.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Handle.h"

class ParticleEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }
};

// The effects that come by the hundred a second in a battle (blood on every landed hit, a spark
// where every bullet ends) go as soon as their particles have faded: never while one still shows,
// and not long after the last one.
TEST_F(ParticleEffectsTest, HitEffectsAreRemovedOnceTheirParticlesHaveFaded) {
    for (const char* name : {MonsterEffects::Blood, HeroProjectiles::BulletSpark, HeroProjectiles::ArrowSplinter, HeroProjectiles::MagicBurst}) {
        SCOPED_TRACE(name);
        ql::GameObject* effect = engine->Spawn(name, {1.f, 2.f});
        ASSERT_NE(effect, nullptr);
        ql::Ref<ql::GameObject> ref(effect);
        constexpr double kFrame = 1.0 / 60.0;
        double t = 0.0, faded = -1.0;
        int most = 0;
        while (ref.get() && t < 3.0) {
            int live = 0;
            for (auto* ps : ref->GetComponentsInChildren<ql::ParticleSystem>()) live += ps->particleCount();
            most = std::max(most, live);
            if (live == 0 && most > 0 && faded < 0.0) faded = t;
            EXPECT_TRUE(live == 0 || faded < 0.0) << "particles again after they had all faded";
            engine->Frame(kFrame);
            t += kFrame;
        }
        EXPECT_EQ(ref.get(), nullptr) << "never removed";
        EXPECT_GT(most, 0);
        ASSERT_GE(faded, 0.0) << "removed while particles still showed";
        EXPECT_LE(t - faded, 0.12) << "lingered after its particles";
    }
}
