// The campaign energy: the regeneration engine's catch-up after an absence (with the two mends:
// a clock set back pays nothing, the catch-up stops at the cap), its ticking read-outs, and the
// energy exchange.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "data/RealTimeDb.h"
#include "economy/BuyEnergy.h"
#include "economy/RegenCatchUp.h"
#include "economy/ReplayProperties.h"
#include "platform/core/SceneRegistry.h"

// Checks the catch-up arithmetic alone, without scenes or records. Times are in seconds and the
// period is 300.
TEST(RegenCatchUpRule, PeriodsCountFromTheMomentTheSavedCountdownRanOut) {
    struct Case {
        const char* what;
        double elapsed;
        int stored;
        bool neverSaved;
        int points;
        double countdown;
    };
    // For 1000 s away with 120 s left, 880 s remain after the countdown ran out: two periods of
    // 300 and a remainder of 280, which is the expected countdown. A week is 604800 s; less 300
    // that is exactly 2015 periods with nothing over. Negative time and a first start both keep
    // the stored countdown.
    const Case cases[] = {
        {"shorter than the countdown: it resumes", 100, 120, false, 0, 20},
        {"longer: whole periods after it ran out", 1000, 120, false, 2, 280},
        {"exactly the countdown: due now", 120, 120, false, 0, 0},
        {"a clock set back an hour pays nothing", -3600, 120, false, 0, 120},
        {"the first start counts no absence", 5e9, 300, true, 0, 300},
        {"a week away", 7 * 86400.0, 300, false, 2015, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RegenCatchUp up = RegenCatchUp::After(c.elapsed, c.stored, 300, c.neverSaved);
        EXPECT_EQ(up.points, c.points);
        EXPECT_DOUBLE_EQ(up.countdown, c.countdown);
    }
}

TEST(RegenCatchUpRule, RaisesUpToTheCapAndNeverLowers) {
    EXPECT_EQ(RegenCatchUp::Raise(12, 2, 30), 14);
    EXPECT_EQ(RegenCatchUp::Raise(12, 2015, 30), 30);
    EXPECT_EQ(RegenCatchUp::Raise(45, 3, 30), 45) << "a bought balance above the cap stays";
    // A negative balance is raised like any other and is not lifted to zero first.
    EXPECT_EQ(RegenCatchUp::Raise(-5, 1, 30), -4);
    // Room for the five characters of "mm:ss" and the terminator.
    char buf[8];
    EXPECT_STREQ(RegenCatchUp::Clock(280, buf), "04:40");
    EXPECT_STREQ(RegenCatchUp::Clock(3725, buf), "02:05") << "hours are not shown";
}

class EnergyTest : public MenuTest {
protected:
    // A negative secondsAgo puts the last save in the future, which is how a clock set back looks
    // to the game. The time is taken from DateTime::Now, so a test that sets the clock must do so
    // first.
    static void SetTimers(double secondsAgo, int left) {
        EditRecord<RealTimeDb>([&](RealTimeDb& r) {
            r.LastTimeUpdate = DateTime::Now().AddSeconds(-secondsAgo);
            r.TimeEnergy = left;
        });
    }
    // Also overwrites the premium balance, with 0 unless the caller passes one.
    static void SetEnergy(int energy, int iap = 0) {
        EditRecord<PlayerDb>([&](PlayerDb& p) {
            p.Energy = energy;
            p.IAP = iap;
        });
    }
    void SetUp() override {
        MenuTest::SetUp();
        // A scene without a ReplayProperties, for Leave to switch to.
        ql::SceneRegistry::RegisterScene("EnergyTestEmpty", [](ql::Engine& e) { e.CreateObject("Empty"); });
    }
    /// Leaves every screen, so that no engine saves over the records a case sets.
    void Leave() {
        engine->LoadScene("EnergyTestEmpty");
        Frames(1);
    }
    ReplayProperties& OpenHub() {
        Open("MainMenu");
        auto* e = engine->FindObjectOfType<ReplayProperties>();
        EXPECT_NE(e, nullptr);
        return *e;
    }
};

TEST_F(EnergyTest, HubCatchesUpAndShowsTheAmountAndCountdown) {
    struct Case {
        const char* what;
        int energy;
        double ago;
        int left;
        int want;
        const char* amount;
        const char* countdown;
    };
    // The same absences as in the rule test, now seen through the hub: two points raise 12 to 14
    // and 280 s read as 04:40. At or above 30 the countdown text is empty.
    const Case cases[] = {
        {"back after 100 s", 12, 100, 120, 12, "12/30 Energy", "00:20"},
        {"back after 1000 s", 12, 1000, 120, 14, "14/30 Energy", "04:40"},
        {"clock set back an hour", 12, -3600, 120, 12, "12/30 Energy", "02:00"},
        {"a week away stops at the cap", 3, 7 * 86400.0, 120, 30, "30/30 Energy", ""},
        {"at the cap: no countdown", 30, 10, 120, 30, "30/30 Energy", ""},
        {"above the cap is kept", 50, 86400, 120, 50, "50/30 Energy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: leave the screen, set the clock, write the records that depend on it,
        // and only then open the hub, which reads them.
        Leave();
        SetClock("2026-01-05 12:00:00");
        SetEnergy(c.energy);
        SetTimers(c.ago, c.left);
        OpenHub();
        EXPECT_EQ(LoadRecord<PlayerDb>().Energy, c.want);
        EXPECT_EQ(TextOf("TextEnergy"), c.amount);
        EXPECT_EQ(TextOf("TextEnergyRegen"), c.countdown);
        Leave();
        Open("MainMenu");  // leave and come back: nothing is paid twice
        EXPECT_EQ(LoadRecord<PlayerDb>().Energy, c.want);
    }
}

TEST_F(EnergyTest, FirstStartCountsNoAbsence) {
    // No timers are written here, so the time record still has its default date and counts as
    // never saved. The countdown begins at the full 300 s, shown as 05:00.
    SetEnergy(10);
    OpenHub();
    EXPECT_EQ(LoadRecord<PlayerDb>().Energy, 10);
    EXPECT_EQ(TextOf("TextEnergyRegen"), "05:00");
    EXPECT_GT(LoadRecord<RealTimeDb>().LastTimeUpdate.Year(), 1) << "saved at once";
}

TEST_F(EnergyTest, CountdownReachingZeroAddsAPointUpToTheCapKeepingOtherChanges) {
    SetEnergy(29);
    // Two seconds are left and the test runs 180 frames, enough for the countdown to reach zero
    // once. That one point takes 29 to the cap of 30.
    SetTimers(0, 2);
    OpenHub();
    // Another screen buys meanwhile: the engine's point must not undo it.
    EditRecord<PlayerDb>([](PlayerDb& p) { p.IAP = 25; p.Coin = 70; });
    Frames(60 * 3);
    const PlayerDb p = LoadRecord<PlayerDb>();
    EXPECT_EQ(p.Energy, 30);
    EXPECT_EQ(p.IAP, 25);
    EXPECT_EQ(p.Coin, 70);
    EXPECT_EQ(TextOf("TextEnergyRegen"), "") << "the cap stops the timer";
    // The display is empty at the cap, but the saved countdown is back at 300.
    EXPECT_EQ(LoadRecord<RealTimeDb>().TimeEnergy, 300) << "restarted at the full period";
}

TEST_F(EnergyTest, ExchangeBuysInStepsWithinThePremiumBalance) {
    // 4 energy and a premium balance of 25, so 20 is the largest amount in steps of 10 that can be
    // paid for.
    SetEnergy(4, 25);
    Open("BuyEnergy", 12);
    auto* shop = engine->FindObjectOfType<BuyEnergy>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TextOf("TextView"), "10");
    // The amount starts at 10 and each tap adds 10, so two taps give 30. A false result from Tap
    // means the button could not be used.
    ASSERT_TRUE(Tap("Add_Onclick"));
    ASSERT_TRUE(Tap("Add_Onclick"));
    Frames(1);
    EXPECT_EQ(TextOf("TextView"), "30");
    EXPECT_FALSE(Tap("Buy_OnClick")) << "30 is above the 25 held";
    ASSERT_TRUE(Tap("Minus_Onclick"));
    Frames(1);
    // Buys 20 at one premium point each: energy goes from 4 to 24 and the balance from 25 to 5.
    EXPECT_TRUE(Tap("Buy_OnClick"));
    Frames(2);
    const PlayerDb p = LoadRecord<PlayerDb>();
    EXPECT_EQ(p.Energy, 24);
    EXPECT_EQ(p.IAP, 5);
    // The message number travels in a global that is set for the notice box, which opens as the
    // shop closes.
    EXPECT_EQ(PublicClass::indexNotify, BuyEnergy::NoticeBought);
    EXPECT_TRUE(engine->IsSceneLoaded("notifyBox"));
    EXPECT_FALSE(engine->IsSceneLoaded("BuyEnergy"));

    // A reopened shop starts at 10 again, so a single minus tap reaches 0.
    Open("BuyEnergy", 12);
    ASSERT_TRUE(Tap("Minus_Onclick"));
    Frames(1);
    EXPECT_EQ(TextOf("TextView"), "0");
    EXPECT_FALSE(Tap("Buy_OnClick")) << "below one step";
}
