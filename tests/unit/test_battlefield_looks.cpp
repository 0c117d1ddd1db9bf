/*
 * Checks what the player sees around the fight: the theme and hour chosen for each level, the
 * cloud cover and thunder that come with spawned weather, and the fading of the damage label. The
 * theme and label checks call plain functions and need no engine. The weather check spawns real
 * objects, so its fixture registers the content first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "content/battlefield/TimeOfDay.h"
#include "content/hud/HeroDamageRise.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/ShapeRenderer.h"
#include "stage/AutoThunder.h"

namespace {
// Compares the three colours exactly and ignores their alpha, so two themes with different names
// can still count as the same sky.
bool SameSky(const BattlefieldTheme& a, const BattlefieldTheme& b) {
    auto same = [](ql::Color x, ql::Color y) { return x.r == y.r && x.g == y.g && x.b == y.b; };
    return same(a.skyTop, b.skyTop) && same(a.skyLow, b.skyLow) && same(a.far, b.far);
}
}  // namespace

TEST(BattlefieldLooks, NeighbouringLevelsNeverLookAlikeAndTheCampaignVisitsFivePlaces) {
    std::set<std::string> places;
    std::set<std::string> placeAndHour;
    for (int level = 1; level <= 30; ++level) {
        const TimeOfDay now = TimeOfDay::For(level);
        places.insert(now.theme.name);
        placeAndHour.insert(now.theme.name + "/" + now.name);
        // Level 1 has no level before it, so 29 neighbouring pairs are compared.
        if (level > 1) {
            EXPECT_FALSE(SameSky(now.theme, TimeOfDay::For(level - 1).theme)) << "levels " << level - 1 << " and " << level;
        }
    }
    EXPECT_GE(places.size(), 5u);
    // A set drops repeats, so 30 entries for 30 levels means that no pair of place and hour occurs
    // twice.
    EXPECT_EQ(placeAndHour.size(), 30u) << "every level its own place and hour";
    // Levels outside the campaign fall back to the first place at its plain hour.
    EXPECT_TRUE(SameSky(TimeOfDay::For(0).theme, BattlefieldThemes().front()));
}

class FallingWeatherSkyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }
};

TEST_F(FallingWeatherSkyTest, RainAndSnowHideTheSkyAndOnlyRainThunders) {
    struct Case {
        const char* weather;
        bool cover;
        bool thunder;
    };
    for (Case c : {Case{"WeatherRain", true, true}, Case{"WeatherSnow", true, false}, Case{"WeatherLeaves", false, false},
                   Case{"WeatherEmbers", false, false}}) {
        ql::GameObject* w = engine->Spawn(c.weather, {0.f, 0.f});
        ASSERT_NE(w, nullptr) << c.weather;
        const ql::GameObject* cover = w->FindChild("CloudCover");
        // The cover is looked up under the spawned weather itself, so objects left from an earlier
        // case cannot affect the answer.
        EXPECT_EQ(cover != nullptr, c.cover) << c.weather;
        if (cover) {
            // Over the sky (drawn at -100), under the distant ridges (-90), and opaque enough to hide the sun.
            const auto* art = cover->GetComponent<ql::ShapeRenderer>();
            ASSERT_NE(art, nullptr);
            EXPECT_GT(art->sortingOrder, -100) << c.weather;
            EXPECT_LT(art->sortingOrder, -90) << c.weather;
        }
        EXPECT_EQ(w->GetComponentInChildren<AutoThunder>(true) != nullptr, c.thunder) << c.weather;
    }
}

// The label is whole up to 0.55 of its pass and gone at 1. The point 0.775 lies halfway between
// them, hence 0.5, and a time past the end stays at 0 instead of going negative.
TEST(HeroDamageLabel, StaysWholeThenFadesOutByTheEndOfItsPass) {
    struct Case {
        float t, alpha;
    };
    for (Case c : {Case{0.f, 1.f}, Case{0.5f, 1.f}, Case{0.55f, 1.f}, Case{0.775f, 0.5f}, Case{1.f, 0.f}, Case{1.5f, 0.f}})
        EXPECT_NEAR(HeroDamageRise::AlphaAt(c.t), c.alpha, 1e-4f) << c.t;
}
