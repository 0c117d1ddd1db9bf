// The lucky wheel: the odds table, the spin ladder with its prices and doubled days, and the
// mends: a spin is settled (ladder moved, price and prize written together) before the wheel
// turns, so closing without Claim never gives the same step again; the offline video step is
// skipped with no wheel open.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "MenuFixture.h"
#include "data/PrefKeys.h"
#include "economy/GiftDays.h"
#include "economy/Spins.h"
#include "platform/core/Random.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/Settings.h"

using ql::PreferenceStore;

// Covers the wheel from its pure functions to the open screen. A draw from 0 to 99 picks a
// segment, and the step kept in NumberQuayThuong together with the day in IndexDayLucky decides
// the label, the price and the doubling. The screen tests set those preferences before OpenWheel,
// tap "spin" and read the stored profile at once, because prize and step are settled at the tap
// and the turn only shows the result. Later frames matter just for the animation and for scene
// changes.
TEST(LuckyWheelOdds, DrawsLandOnTheTableSegmentsAtTheTableRates) {
    EXPECT_EQ(Spins::SegmentFor(99), 6);
    EXPECT_EQ(Spins::Prizes[6].amount, 100);
    EXPECT_EQ(Spins::SegmentFor(19), 4);
    EXPECT_EQ(Spins::Prizes[4].amount, 10);
    EXPECT_EQ(Spins::SegmentFor(20), 1);
    EXPECT_EQ(Spins::Prizes[1].amount, 100);
    // The chances are percentages and add up to 100. The rarest segment, 6, is hit by a single
    // draw value, 99.
    constexpr std::array<double, Spins::SegmentCount> kChance = {26, 10, 5, 15, 20, 15, 1, 8};
    std::array<int, Spins::SegmentCount> seen{};
    ql::Random::Seed(7);
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) ++seen[static_cast<size_t>(Spins::SegmentFor(ql::Random::Range(0, 100)))];
    // With 100000 draws the spread of a 26% segment is about 0.14 points, so 0.5 is a wide margin,
    // and the fixed seed makes the run repeatable.
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(100.0 * seen[k] / kDraws, kChance[k], 0.5) << "segment " << k;
}

TEST(LuckyWheelLadder, LabelsAndPricesDoubleOnADoubledDay) {
    EXPECT_EQ(Spins::LabelOf(1, 1), "Free");
    EXPECT_EQ(Spins::LabelOf(2, 2), "Watch video");
    EXPECT_EQ(Spins::LabelOf(3, 1), "30");
    EXPECT_EQ(Spins::LabelOf(3, 2), "60");
    // The second argument is the day, not a multiplier: day 3 is doubled like day 2, and 140 could
    // not be a whole price times three.
    EXPECT_EQ(Spins::PriceOf(5, 3), 140);
    EXPECT_EQ(Spins::LabelOf(6, 1), "Max");
    EXPECT_EQ(Spins::LabelOf(7, 1), "");
}

class LuckyWheelTest : public MenuTest {
protected:
    // The offline test overrides "online", and the override would reach later tests if it were not
    // set back here.
    void TearDown() override {
        ql::Settings::Override("online", "true");
        MenuTest::TearDown();
    }
    // The returned reference belongs to the wheel just opened; after that wheel closes, a test has
    // to open a new one.
    Spins& OpenWheel() {
        Open("SpinWheel");
        auto* w = engine->FindObjectOfType<Spins>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // A prize may be gold, gems or power. The sum grows by the prize amount whichever it is, as
    // long as the spin itself costs nothing.
    static int Total(const PlayerDb& p) { return p.Coin + p.Gem + p.Power; }
};

TEST_F(LuckyWheelTest, AFreeSpinIsPaidOnceAndClosingWithoutClaimDoesNotGiveItAgain) {
    Spins& wheel = OpenWheel();
    EXPECT_EQ(TextOf("spin"), "Free");
    const int before = Total(LoadRecord<PlayerDb>());
    ASSERT_TRUE(Tap("spin"));
    EXPECT_TRUE(wheel.Spinning());
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong), 2) << "the ladder moves on when the prize is paid";
    const PlayerDb paid = LoadRecord<PlayerDb>();
    EXPECT_EQ(Total(paid), before + Spins::Prizes[wheel.numberItem].amount) << "paid before the wheel turns";
    Frames(30);
    wheel.HideSpins();  // close mid-spin, no Claim
    Frames(2);
    OpenWheel();
    EXPECT_EQ(TextOf("spin"), "Watch video");
    ASSERT_TRUE(Tap("spin"));  // the video step: the recording ad service does not finish it
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong), 2);
    EXPECT_EQ(Total(LoadRecord<PlayerDb>()), Total(paid)) << "no second prize";
}

TEST_F(LuckyWheelTest, TheTurnEndsOnTheWonSegmentAndClaimOnlyClosesTheResult) {
    Spins& wheel = OpenWheel();
    ASSERT_TRUE(Tap("spin"));
    // 660 frames are enough for the whole turn, so the wheel has stopped and the result is on
    // show.
    Frames(60 * 11);
    EXPECT_FALSE(wheel.Spinning());
    EXPECT_TRUE(Shown("EffectPanel"));
    const float rest = std::fmod(-wheel.obj->transform().localRotation(), 360.f);
    // The wheel turns in the negative direction, hence the sign above, and fmod drops the full
    // turns. Eight segments of 45 degrees start at 23, so segment 4 rests at 23 + 180 = 203 and
    // the last at 338, still below 360.
    EXPECT_NEAR(rest, 23.f + 45.f * wheel.numberItem, 0.5f);
    ASSERT_TRUE(Tap("Claim"));
    EXPECT_FALSE(Shown("EffectPanel"));
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong), 2);
}

TEST_F(LuckyWheelTest, PaidStepsChargeTheirPriceInTheSameWriteAsThePrize) {
    PreferenceStore::SetInt(PrefKeys::NumberQuayThuong, 3);
    PreferenceStore::SetInt(PrefKeys::IndexDayLucky, 2);
    // Exactly the doubled price of step 3, so the gold left after the spin is nothing but the
    // prize.
    EditRecord<PlayerDb>([](PlayerDb& p) { p.Coin = 60; });
    Spins& wheel = OpenWheel();
    EXPECT_EQ(TextOf("spin"), "60");
    EXPECT_EQ(TextOf("TextX2Gift"), "Reward x2");
    ASSERT_TRUE(Tap("spin"));
    const PlayerDb p = LoadRecord<PlayerDb>();
    const Spins::Prize prize = Spins::Prizes[wheel.numberItem];
    // 60 - 60 leaves 0, plus twice the amount if the prize is gold: 10 gold would leave 20. Any
    // other kind leaves the gold at 0.
    EXPECT_EQ(p.Coin, prize.kind == Spins::Prize::Gold ? 2 * prize.amount : 0);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong), 4);
}

TEST_F(LuckyWheelTest, StepFiveWithoutGoldCompletesTheDayAndTheNextDayIsDoubled) {
    PreferenceStore::SetInt(PrefKeys::NumberQuayThuong, 5);
    OpenWheel();
    ASSERT_TRUE(Tap("spin"));
    Frames(2);
    EXPECT_EQ(PublicClass::indexAlertShop, Spins::AlertNoGold);
    EXPECT_TRUE(engine->IsSceneLoaded("NotifyBoxBuySuccess"));
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong), 5);
    // The refused spin does not move the step, yet it marks the day as done, and that is what lets
    // the next day begin.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CheckDaNhanLuckyDay), 1);
    ql::WallClock::Advance(24 * 3600.0);
    GiftDays::AdvanceLuckyDay();
    // A day later the ladder starts again at step 1, and the day index goes from 1 to 2, a doubled
    // day.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong), 1);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexDayLucky), 2);
}

TEST_F(LuckyWheelTest, OfflineVideoStepIsSkippedByTheNoticeWithTheWheelGone) {
    ql::Settings::Override("online", "false");
    PreferenceStore::SetInt(PrefKeys::NumberQuayThuong, 2);
    OpenWheel();
    ASSERT_TRUE(Tap("spin"));
    Frames(2);
    // The notice replaces the wheel, so the skip below has to work from the stored step with no
    // wheel object alive.
    EXPECT_FALSE(engine->IsSceneLoaded("SpinWheel"));
    ASSERT_TRUE(engine->IsSceneLoaded("NotifyBoxGame"));
    ASSERT_TRUE(Tap("BtnNo"));
    Frames(2);
    // "BtnNo" moves the step from 2 to 3 and brings the wheel back, which then shows the plain
    // price of step 3.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong), 3);
    EXPECT_TRUE(engine->IsSceneLoaded("SpinWheel"));
    EXPECT_EQ(TextOf("spin"), "30");
}
