// The advertising service: the interstitial gate, the house-ad overlays and the rewarded video.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "data/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRect.h"
#include "services/AdGate.h"
#include "services/Ads.h"
#include "services/CheckInternet.h"
#include "services/HouseAdInterstitial.h"
#include "services/HouseAdService.h"
#include "services/HouseAdVideo.h"

using ql::PreferenceStore;

namespace {
// A function-local static, because Capture is a plain function and has no object to keep its lines
// in. The list outlives a single test, so whoever captures clears it first.
std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}
// Fits the signature that ql::Log::SetSink takes. The level is dropped, and the view is copied
// into a string because its text need not outlive the call.
void Capture(ql::Log::Level, std::string_view line) { LogLines().emplace_back(line); }
}  // namespace

// Fixture with two small scenes, so that a test can change the scene under an open ad. The
// connection setting and the advertising service are reset both before and after a test, since
// both are reached through static calls and not through the engine object.
class AdTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        ql::SceneRegistry::RegisterScene("AdTestScreen", [](ql::Engine& e) { e.CreateObject("AdTestScreenRoot"); });
        ql::SceneRegistry::RegisterScene("AdTestOther", [](ql::Engine& e) { e.CreateObject("AdTestOtherRoot"); });
        ql::Settings::Override("online", "true");
        Ads::Use(nullptr);
        engine->LoadScene("AdTestScreen");
        Frames(1);
    }
    void TearDown() override {
        // The offline test ends with this setting at "false"; putting it back keeps that away from
        // whatever runs next.
        ql::Settings::Override("online", "true");
        Ads::Use(nullptr);
        EngineTest::TearDown();
    }
    // Turns seconds into frames at 60 per second. The added 0.5 rounds to the nearest frame before
    // the cast cuts off the fraction: 1.6 s gives 96 frames even if the product comes out slightly
    // below 96.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    ql::GameObject* Overlay(const char* name) const { return engine->Find(name); }
};

// ---- the gate ---------------------------------------------------------------------------------

TEST_F(AdTest, GateCountsVisitsAndNeedsBothDatesInOrder) {
    // One row: the stored values before the visit, and the answer and counter after it. An empty
    // optional means that the key is not stored at all, which is different from an empty string.
    struct Case {
        const char* what;
        std::optional<int> count;
        std::optional<std::string> future, now;
        int threshold;
        bool show;
        int countAfter;
    };
    // Fixed dates as eight digits, year first, so the results do not depend on the clock of the
    // machine.
    const std::string past = "20201102", today = "20260105";
    // The counter is compared before it is raised: with threshold 2, a stored 2 becomes 3 without
    // an ad, while a stored 3 passes and goes back to 1. That reset happens even when the dates
    // forbid the ad. A missing counter ends at 2, as if it had been 1. The dates allow an ad when
    // both are valid and datefuture lies strictly before datenow.
    const Case cases[] = {
        {"first visit", std::nullopt, past, today, 2, false, 2},
        {"second visit", 2, past, today, 2, false, 3},
        {"third visit, reference date before the first start", 3, past, today, 2, true, 1},
        {"same day", 3, today, today, 2, false, 1},
        {"reference date after the first start", 3, "20270101", today, 2, false, 1},
        {"one day before", 3, "20260104", today, 2, true, 1},
        {"only datefuture", 3, past, std::nullopt, 2, false, 1},
        {"only datenow", 3, std::nullopt, today, 2, false, 1},
        {"datenow in the stamp layout", 3, past, "2026-01-05", 2, false, 1},
        {"datefuture not a calendar date", 3, "20201340", today, 2, false, 1},
        {"empty date", 3, "", today, 2, false, 1},
        {"hub threshold not reached", 4, past, today, 4, false, 5},
        {"hub threshold passed", 5, past, today, 4, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a key that a row leaves out would still hold the value of the row before.
        PreferenceStore::DeleteAll();
        if (c.count) PreferenceStore::SetInt(PrefKeys::CountAdmod, *c.count);
        if (c.future) PreferenceStore::SetString(PrefKeys::datefuture, *c.future);
        if (c.now) PreferenceStore::SetString(PrefKeys::datenow, *c.now);
        EXPECT_EQ(AdGate::CountVisit(PrefKeys::CountAdmod, c.threshold), c.show);
        // The fallback -99 is no expected result, so a counter that was never written cannot pass
        // for a stored one.
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CountAdmod, -99), c.countAfter);
    }
}

TEST_F(AdTest, GateOffersEveryThirdVisitFromAFreshStart) {
    PreferenceStore::SetString(PrefKeys::datefuture, "20201102");
    PreferenceStore::SetString(PrefKeys::datenow, "20260105");
    std::string pattern;
    // The counter runs missing, 2, 3, then back to 1 with an ad on visit 3; 1, 2, 3 and back to 1
    // gives the next on visit 6, and visit 7 starts a new round.
    for (int visit = 1; visit <= 7; ++visit) pattern += AdGate::CountVisit(PrefKeys::CountAdmod, 2) ? 'x' : '.';
    EXPECT_EQ(pattern, "..x..x.");
}

// ---- full-screen ad -----------------------------------------------------------------------------

TEST_F(AdTest, InterstitialCoversScreenLoadsPausesGameAndClosesItself) {
    Ads::Get().ShowInterstitial();
    ASSERT_NE(Overlay("HouseAdInterstitial"), nullptr);
    EXPECT_TRUE(Ads::Get().FullScreenShowing());
    EXPECT_FLOAT_EQ(ql::Time::timeScale(), 0.f) << "the game stands still under a full-screen ad";
    Ads::Get().ShowInterstitial();
    EXPECT_EQ(engine->FindObjectsOfType<HouseAdInterstitial>().size(), 1u) << "one full-screen ad at a time";

    // The caller loads its next scene at once; the ad stays on top.
    engine->LoadScene("AdTestOther");
    Frames(2);
    ASSERT_TRUE(engine->IsSceneLoaded("AdTestOther"));
    ASSERT_NE(Overlay("HouseAdInterstitial"), nullptr);
    EXPECT_EQ(Overlay("AdClose"), nullptr) << "the close button waits a moment";
    // The time scale is 0 here, so the ad's own delays have to run on real frame time; on game
    // time the button would never come.
    Wait(1.6);
    EXPECT_NE(Overlay("AdClose"), nullptr);
    // Together with the frames before, this makes 2 + 96 + 210 = 308 frames, about 5.13 s, just
    // past the five seconds.
    Wait(3.5);
    Frames(1);
    EXPECT_EQ(Overlay("HouseAdInterstitial"), nullptr) << "closes itself after five seconds";
    EXPECT_FALSE(Ads::Get().FullScreenShowing());
    EXPECT_FLOAT_EQ(ql::Time::timeScale(), 1.f);
}

TEST_F(AdTest, ClosingTheAdBringsBackTheTimeScaleUnlessTheScreenChangedIt) {
    // The time scale before the ad, an optional change made while it is open, and the scale
    // expected after the close.
    struct Case {
        const char* what;
        float before;
        std::optional<float> setDuring;
        float after;
    };
    // The ad itself sets the scale to 0, so closing has to restore the earlier value: 1 in the
    // first row, 0 in the second. In the third row somebody set 1 during the ad, and writing back
    // the remembered 0 would freeze the game again.
    const Case cases[] = {
        {"running game", 1.f, std::nullopt, 1.f},
        {"paused game stays paused", 0.f, std::nullopt, 0.f},
        {"a notice unfroze the game meanwhile", 0.f, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ql::Time::SetTimeScale(c.before);
        Ads::Get().ShowInterstitial();
        Frames(1);
        if (c.setDuring) ql::Time::SetTimeScale(*c.setDuring);
        // Late enough for the close button to exist, and well before the ad would close itself at
        // five seconds.
        Wait(2.0);
        ASSERT_TRUE(engine->Find("AdClose")->GetComponent<ql::Button>()->Click());
        Frames(1);
        EXPECT_FALSE(Ads::Get().FullScreenShowing());
        EXPECT_FLOAT_EQ(ql::Time::timeScale(), c.after);
    }
    ql::Time::SetTimeScale(1.f);
}

// ---- banner -------------------------------------------------------------------------------------

TEST_F(AdTest, BannerStaysAcrossScenesUntilHidden) {
    Ads::Get().ShowBanner(AdService::BannerPosition::Top, AdService::BannerSize::Standard);
    // Asking again for the banner that is already up must do no harm.
    Ads::Get().ShowBanner(AdService::BannerPosition::Top, AdService::BannerSize::Standard);
    Frames(1);
    ASSERT_NE(Overlay("HouseAdBanner"), nullptr);
    EXPECT_FLOAT_EQ(ql::Time::timeScale(), 1.f) << "a banner does not stop the game";
    // Canvas coordinates run downwards from the top edge, so a banner at the top has y = 0, and
    // one at the bottom ends at the canvas height of 720.
    const ql::Rect top = engine->Find("HouseAdBanner/Strip")->GetComponent<ql::UIRect>()->CanvasRect();
    EXPECT_FLOAT_EQ(top.y, 0.f);

    engine->LoadScene("AdTestOther");
    Frames(2);
    EXPECT_NE(Overlay("HouseAdBanner"), nullptr);
    // Asking for another position while a banner is up moves it. No frame runs before the
    // rectangle is read, so the move has to take effect at once.
    Ads::Get().ShowBanner(AdService::BannerPosition::Bottom, AdService::BannerSize::Standard);
    const ql::Rect bottom = engine->Find("HouseAdBanner/Strip")->GetComponent<ql::UIRect>()->CanvasRect();
    EXPECT_FLOAT_EQ(bottom.y + bottom.h, 720.f);

    Ads::Get().HideBanner();
    Frames(1);
    EXPECT_EQ(Overlay("HouseAdBanner"), nullptr);
    EXPECT_FALSE(Ads::Get().BannerShowing());
    Ads::Get().HideBanner();  // nothing shown: nothing happens
}

TEST_F(AdTest, OfflineNothingIsShownAndTheConnectivityTestSaysSo) {
    LogLines().clear();
    // SetSink hands back the sink it replaces. It is put back right after the two connection
    // checks, so the comparison below sees exactly their two lines.
    auto previous = ql::Log::SetSink(Capture);
    ql::Settings::Override("online", "false");
    EXPECT_FALSE(CheckInternet::IsConnected());
    ql::Settings::Override("online", "true");
    EXPECT_TRUE(CheckInternet::IsConnected());
    ql::Settings::Override("online", "false");
    ql::Log::SetSink(previous);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"No Internet :(", "Internet :)"}));

    Ads::Get().ShowInterstitial();
    Ads::Get().ShowBanner(AdService::BannerPosition::Top, AdService::BannerSize::Standard);
    std::vector<bool> reports;
    Ads::Get().ShowRewardedVideo([&](bool completed, const std::string&) { reports.push_back(completed); });
    // Checked before a frame runs: the refusal has to arrive inside the call itself, or a caller
    // waiting for the reward would be left without an answer.
    EXPECT_EQ(reports, std::vector<bool>{false}) << "a video that cannot be shown reports at once";
    // Gives an overlay that appears late the chance to show up before its absence is checked.
    Frames(2);
    EXPECT_EQ(Overlay("HouseAdInterstitial"), nullptr);
    EXPECT_EQ(Overlay("HouseAdBanner"), nullptr);
    EXPECT_EQ(Overlay("HouseAdVideo"), nullptr);
    EXPECT_FLOAT_EQ(ql::Time::timeScale(), 1.f);
}

// ---- rewarded video -----------------------------------------------------------------------------

TEST_F(AdTest, RewardedVideoReportsOnceWhenItCloses) {
    // Holds its own copy of the advertiser, as the callback receives it by reference.
    struct Report {
        bool completed;
        std::string advertiser;
    };
    struct Case {
        const char* what;
        double closeAfter;  // seconds; < 0: never touched
        bool completed;
    };
    // The video counts as completed once its end is reached, not when it closes. A click at 2 s is
    // therefore a skip, while one at 5.2 s falls between the end and the self-close and still
    // earns the reward.
    const Case cases[] = {
        {"watched to the end, closes itself", -1.0, true},
        {"skipped after two seconds", 2.0, false},
        {"closed right after the end", 5.2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Report> reports;
        Ads::Get().ShowRewardedVideo([&](bool completed, const std::string& advertiser) {
            reports.push_back({completed, advertiser});
        });
        Frames(1);
        ASSERT_NE(Overlay("HouseAdVideo"), nullptr);
        EXPECT_FLOAT_EQ(ql::Time::timeScale(), 0.f);
        if (c.closeAfter >= 0) {
            Wait(c.closeAfter);
            EXPECT_TRUE(reports.empty()) << "nothing is reported while the video is open";
            ASSERT_TRUE(engine->Find("VideoClose")->GetComponent<ql::Button>()->Click());
        } else {
            // The untouched video in steps: no badge at 4.5 s, the badge at 5.5 s but still no
            // report, and closed by about 7.1 s.
            Wait(4.5);
            EXPECT_TRUE(reports.empty());
            EXPECT_EQ(Overlay("RewardBadge"), nullptr);
            Wait(1.0);
            EXPECT_NE(Overlay("RewardBadge"), nullptr) << "the reward is announced at the end";
            EXPECT_TRUE(reports.empty()) << "the report waits for the close";
            Wait(1.6);
        }
        Frames(1);
        // Extra time after the close, so that a second report would be caught by the size check
        // below.
        Wait(3.0);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].completed, c.completed);
        EXPECT_EQ(reports[0].advertiser, HouseAdService::Advertiser);
        EXPECT_EQ(Overlay("HouseAdVideo"), nullptr);
        EXPECT_FLOAT_EQ(ql::Time::timeScale(), 1.f);
    }
}

TEST_F(AdTest, AVideoAskedForWhileAnAdIsOpenIsRefusedAndTheOpenOneStillReports) {
    std::vector<std::string> reports;
    Ads::Get().ShowRewardedVideo([&](bool completed, const std::string&) { reports.push_back(completed ? "first+" : "first-"); });
    // The refused request answers its own callback at once with false and leaves the first one's
    // callback in place.
    Ads::Get().ShowRewardedVideo([&](bool completed, const std::string&) { reports.push_back(completed ? "second+" : "second-"); });
    EXPECT_EQ(reports, std::vector<std::string>{"second-"});
    // Seven seconds cover the whole video and its self-close.
    Wait(7.0);
    EXPECT_EQ(reports, (std::vector<std::string>{"second-", "first+"}));

    // A callback may ask for the next video at once.
    reports.clear();
    // The first video must already count as closed when its callback runs; otherwise the request
    // made inside would be refused and "b-" would turn up in the list.
    Ads::Get().ShowRewardedVideo([&](bool completed, const std::string&) {
        reports.push_back(completed ? "a+" : "a-");
        Ads::Get().ShowRewardedVideo([&](bool c2, const std::string&) { reports.push_back(c2 ? "b+" : "b-"); });
    });
    Wait(7.0);
    EXPECT_EQ(reports, std::vector<std::string>{"a+"});
    EXPECT_NE(Overlay("HouseAdVideo"), nullptr) << "the second video opened from the callback";
    Wait(7.0);
    EXPECT_EQ(reports, (std::vector<std::string>{"a+", "b+"}));
}
