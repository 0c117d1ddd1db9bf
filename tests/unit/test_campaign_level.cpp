/*
 * Runs the level controller in the small test scene from set-up to the result screen. Each test
 * first saves level and hero records, since Enter builds the level from them, then steps frames
 * and reads the controller's fields, the HUD texts, resultStatic and the loaded scenes. The hero
 * is held for two seconds, then the clock runs and phases spawn their monsters; the level ends
 * when the last phase is clear or the clock is out, and hands over three seconds later. Tests that
 * need the level to go on with an empty phase place a monster themselves after Enter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "test_campaign_fixture.h"
#include "data/PrefKeys.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "services/AdService.h"
#include "services/Ads.h"

namespace {
// An ad service whose full-screen ad is open while the test says so.
class HeldAds : public AdService {
public:
    // ShowInterstitial only ever opens the ad; closing it is left to the test, which can so hold
    // the level for as long as it likes.
    bool open = false;
    void ShowInterstitial() override { open = true; }
    void ShowBanner(BannerPosition, BannerSize) override {}
    void HideBanner() override {}
    // The callback is answered at once with a failure, so none is kept for later.
    void ShowRewardedVideo(RewardedVideoCallback onClosed) override { onClosed(false, "test"); }
    bool FullScreenShowing() const override { return open; }
    bool BannerShowing() const override { return false; }
};
}  // namespace

using namespace campaign_test;

namespace {

/// The world x of every background tile under the controller, in order.
std::vector<float> TileXs(const ql::GameObject& background, const std::string& tile) {
    std::vector<float> xs;
    // Only direct children are compared, so the "Measure" object inside each tile is not counted.
    for (const auto& child : background.children())
        if (child->name() == tile) xs.push_back(child->transform().position().x);
    return xs;
}

// Counts the copies rather than asking whether the scene is loaded, so that a result screen opened
// twice shows up as 2.
int LoadedCount(const ql::Engine& engine, const std::string& scene) {
    int n = 0;
    for (ql::Scene* s : engine.LoadedScenes()) n += s->name() == scene;
    return n;
}

}  // namespace

TEST(CampaignClock, ShowsMinutesWithinTheHourAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Minutes wrap at the hour and fractions are dropped: 3700 s is 61 min 40 s and shows as
    // 01:40, 59.99 s shows as 00:59. Times below zero show as 00:00.
    for (Case c : {Case{65, "01:05"}, Case{3700, "01:40"}, Case{200, "03:20"}, Case{59.99, "00:59"}, Case{0, "00:00"},
                   Case{-2.5, "00:00"}})
        EXPECT_EQ(CampingControl::ClockText(c.seconds), c.text) << c.seconds;
}

class CampaignLevel : public LevelTest {
protected:
    /// Ends the level won: every phase spawned, no monster left.
    void SingleEmptyPhase(int timeEnd = 200) { SaveLevels({MakeLevel(1, timeEnd, {MakePhase(0, 0, 1280)})}); }
    void RegisterResultScreen() {
        if (!ql::SceneRegistry::HasScene("winloseMenu"))
            ql::SceneRegistry::RegisterScene("winloseMenu", [](ql::Engine& e) { e.CreateObject("ResultRoot"); });
    }
};

TEST_F(CampaignLevel, TilesCoverTheLevelAndTheFieldColliderFollowsItsLength) {
    struct Case {
        int lastEnd;
        int tiles;
    };
    SaveHeroKind(1);
    // The counts fit a division by 3960 rounded toward zero, plus 2: -3959 gives 0 + 2 = 2, where
    // rounding down would give 1.
    for (Case c : {Case{0, 2}, Case{-3959, 2}, Case{-3960, 1}}) EXPECT_EQ(CampingControl::TileCount(c.lastEnd), c.tiles);
    // Laid out from levels the game accepts (a phase ends right of where it starts).
    for (Case c : {Case{3959, 2}, Case{3960, 3}, Case{7920, 4}}) {
        SCOPED_TRACE("EndLockMap " + std::to_string(c.lastEnd));
        EXPECT_EQ(CampingControl::TileCount(c.lastEnd), c.tiles);
        // The first phase ends at 500 in each case, so a count that grows to 3 and 4 can only come
        // from the last phase's end.
        SaveLevels({MakeLevel(1, 200, {MakePhase(0, 0, 500), MakePhase(600, 600, c.lastEnd)})});
        CampingControl& level = Enter();
        EXPECT_FLOAT_EQ(level.Next, 20.f) << "collider width 10 × its object's x scale 2";
        const std::vector<float> xs = TileXs(level.gameObject(), "TestTileA");
        ASSERT_EQ(static_cast<int>(xs.size()), c.tiles);
        // The row starts 3 units left of the origin and each tile follows one width further on:
        // -3, 17, 37, 57.
        for (size_t j = 0; j < xs.size(); ++j) EXPECT_FLOAT_EQ(xs[j], j * 20.f - 3.f);
        // The collider is the level's length plus 50 units, and its offset is a third of that.
        // Only the size is made positive; the offset keeps the sign of the sum.
        const float width = c.lastEnd * PublicClass::dpp + 50.f;
        EXPECT_NEAR(level.box->size().x, std::fabs(width), 1e-4f);
        EXPECT_NEAR(level.box->offset().x, width / 3.f, 1e-4f);
        EXPECT_FLOAT_EQ(level.box->size().y, 3.f) << "height unchanged";
        EXPECT_FLOAT_EQ(level.box->offset().y, 1.5f) << "vertical offset unchanged";
    }
}

TEST_F(CampaignLevel, TheLastBackgroundListingTheLevelWins) {
    SaveHeroKind(1);
    SaveLevels({MakeLevel(2, 200, {MakePhase(0, 0, 1280)})});
    PublicClass::level = 2;
    CampingControl& level = Enter([](CampingControl& c) {
        // Level 2 is listed by both "first" and "last", with an entry between them that does not
        // match, so the search must go on past its first hit.
        c.Background = {bg{{1, 2}, "first", "TestTileA"}, bg{{3}, "other", "TestTileB"}, bg{{2}, "last", "TestTileWide"}};
    });
    EXPECT_EQ(level.InBackground.Name, "last");
    EXPECT_FLOAT_EQ(level.Next, 40.f);
    // The last phase ends at 1280, below 3960, which gives two tiles whatever their width.
    EXPECT_EQ(TileXs(level.gameObject(), "TestTileWide").size(), 2u);
    EXPECT_TRUE(TileXs(level.gameObject(), "TestTileA").empty());
}

TEST_F(CampaignLevel, EachHeroKindStandsAtItsPlaceAndIsReleasedAfterTwoSeconds) {
    // Half the view's width: 4.66875 × 16 / 9 = 8.3. Kinds 2 and 4 therefore stand at x = 2.2 -
    // 8.3 = -6.1, just inside the left edge.
    const float wideHalf = kOrthoSize * 16.f / 9.f;
    struct Case {
        int kind;
        ql::Vec2 at;
    };
    SingleEmptyPhase();
    for (Case c : {Case{1, {0.f, kOrthoSize}}, Case{2, {2.2f - wideHalf, 0.f}}, Case{3, {0.f, kOrthoSize}},
                   Case{4, {2.2f - wideHalf, 0.f}}, Case{5, {0.f, 0.f}}}) {
        SCOPED_TRACE("hero kind " + std::to_string(c.kind));
        SaveHeroKind(c.kind);
        CampingControl& level = Enter();
        engine->Spawn("TestMonster", {30, 0});  // keeps the level running
        ASSERT_NE(Hero(), nullptr);
        EXPECT_EQ(engine->FindGameObjectsWithTag("Player").size(), 1u);
        EXPECT_NEAR(Hero()->transform().position().x, c.at.x, 1e-4f);
        EXPECT_NEAR(Hero()->transform().position().y, c.at.y, 1e-4f);
        auto* anim = Hero()->GetComponent<ql::Animator>();
        EXPECT_EQ(anim->speed(), 0.f) << "the hero stands still until the level begins";
        EXPECT_EQ(Clock().text, "03:20");
        // 1.9 s and then 0.2 s more enclose the release at two seconds without depending on the
        // exact frame.
        Seconds(1.9f);
        EXPECT_FALSE(level.start);
        EXPECT_EQ(anim->speed(), 0.f);
        Seconds(0.2f);
        EXPECT_TRUE(level.start);
        EXPECT_TRUE(level.update);
        EXPECT_EQ(anim->speed(), 1.f);
        Seconds(1.5f);
        // The clock does not run during the two-second wait. About 1.6 s have passed since the
        // release, so 198.4 s are left and the fraction is dropped.
        EXPECT_EQ(Clock().text, "03:18");
    }
}

TEST_F(CampaignLevel, ClockTurnsRedFromOneHundredSecondsOn) {
    SaveHeroKind(1);
    SingleEmptyPhase(3700);
    // With no background listed for the level there are no tiles to lay, and the clock has to work
    // all the same.
    CampingControl& level = Enter([](CampingControl& c) { c.Background.clear(); });
    EXPECT_EQ(Clock().text, "01:40") << "minutes within the hour";
    // Keep a monster on the field so the level does not end when its phase is spawned.
    engine->Spawn("TestMonster", {0, 0});
    Seconds(2.f);
    ASSERT_TRUE(level.start);
    // Set by hand to skip the hour before the limit. The half second above 100 leaves room to see
    // the clock still white.
    level.TimeEnd = 100.5;
    auto* animation = Clock().gameObject().GetComponent<ClockAnimation>();
    Frames(29);  // 100.5 - 29/60 > 100
    EXPECT_EQ(Clock().color, ql::Colors::White);
    EXPECT_FALSE(animation->enabled());
    // 31 frames in all leave 100.5 - 31/60 = 99.98 s, just past the limit. The frame that lands on
    // 100 itself is not checked, as rounding could put it on either side.
    Frames(2);
    EXPECT_LE(level.TimeEnd, 100.0);
    EXPECT_EQ(Clock().color, ql::Colors::Red);
    EXPECT_TRUE(animation->enabled());
    EXPECT_EQ(Clock().text, "01:39");
}

TEST_F(CampaignLevel, SpawnListSkipsMissingTemplatesDelaysBossesAndPlacesMonster18InWorldUnits) {
    SaveHeroKind(1);
    SaveLevels({MakeLevel(1, 600,
                          {MakePhase(0, 0, 1280,
                                     {MakeTurn(1000, 7, 0, 0),     // template not registered: no wait
                                      MakeTurn(500, 1, 100, 80),   // level units
                                      MakeTurn(0, 18, 5, 2),       // world units
                                      MakeTurn(1500, 15, 200, 0)})})});  // boss: banner 8 s, then 1.5 s
    CampingControl& level = Enter();
    ql::GameObject* banner = engine->FindIncludingInactive("TextIsBoss");
    EXPECT_FALSE(banner->activeSelf()) << "the banner is hidden at set-up";
    ASSERT_TRUE(RunUntilFirstPhase(level));
    // Just short of the 0.5 s delay of the second turn. The first turn's 1 s must not count, or
    // the monsters would come at 1.5 s.
    Seconds(0.45f);
    EXPECT_TRUE(engine->FindGameObjectsWithTag("Enemy").empty());
    // Monster 18 has no delay of its own, so it arrives together with the one before it.
    Seconds(0.1f);
    auto enemies = engine->FindGameObjectsWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 2u);
    // Sorted from right to left so that the checks do not depend on the order of the search: the
    // monster at x = 5 comes first.
    std::sort(enemies.begin(), enemies.end(),
              [](auto* a, auto* b) { return a->transform().position().x > b->transform().position().x; });
    EXPECT_FLOAT_EQ(enemies[0]->transform().position().x, 5.f);
    EXPECT_FLOAT_EQ(enemies[0]->transform().position().y, 2.f);
    EXPECT_NEAR(enemies[1]->transform().position().x, 100 * PublicClass::dpp, 1e-5f);
    EXPECT_NEAR(enemies[1]->transform().position().y, 80 * PublicClass::dpp, 1e-5f);
    for (auto* e : enemies) {
        EXPECT_GE(e->transform().z(), -1.f);
        EXPECT_LE(e->transform().z(), 1.f);
    }
    EXPECT_TRUE(banner->activeSelf()) << "the boss banner shows before the boss";
    // A phase is counted only when its whole turn list has been spawned, and the boss is still to
    // come.
    EXPECT_EQ(level.countPhase, 0);
    Seconds(8.05f);  // 8.6 s after the phase start
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(engine->FindGameObjectsWithTag("Enemy").size(), 2u);
    Seconds(1.3f);  // 9.9 s: the boss is due at 0.5 + 8 + 1.5 = 10 s
    EXPECT_EQ(engine->FindGameObjectsWithTag("Enemy").size(), 2u);
    Seconds(0.2f);
    EXPECT_EQ(engine->FindGameObjectsWithTag("Enemy").size(), 3u);
    EXPECT_EQ(level.countPhase, 1);
    EXPECT_FALSE(level.endLevel) << "monsters are left";
}

TEST_F(CampaignLevel, BonusFollowsTheClockWhileTheCameraIsLeftOfTheNextPhase) {
    SaveHeroKind(1);
    SaveLevels({MakeLevel(1, 200, {MakePhase(0, 0, 1280), MakePhase(2000, 1900, 3200)})});
    CampingControl& level = Enter();
    ASSERT_TRUE(RunUntilFirstPhase(level));
    EXPECT_EQ(resultStatic::Bonus, static_cast<int>(level.TimeEnd));
    // A value the clock cannot give, so the check after the next second proves that Bonus is
    // written again while the level waits.
    resultStatic::Bonus = -1;
    Seconds(1.f);
    EXPECT_EQ(resultStatic::Bonus, static_cast<int>(level.TimeEnd));
    EXPECT_FALSE(level.listEnemy.has_value());
    EXPECT_LT(level.TimeEnd, 199.5) << "the clock runs on";
    // The follower is switched off in this scene, so the camera stays where it is put. The phase
    // begins when the camera reaches StartPhase, 2000; StartLockMap, 1900, only sets the left
    // bound.
    SetCameraX(2000 * PublicClass::dpp);
    Frames(1);
    EXPECT_EQ(level.inPhase, 2);
    EXPECT_FLOAT_EQ(Follow().StartLook, 1900 * PublicClass::dpp);
    EXPECT_FLOAT_EQ(Follow().EndLook, 3200 * PublicClass::dpp);
    EXPECT_FALSE(Follow().nextPhase);
    EXPECT_TRUE(Follow().endLevel) << "no phase is left to unlock";
    EXPECT_EQ(resultStatic::Bonus, static_cast<int>(level.TimeEnd));
}

TEST_F(CampaignLevel, AClearedLevelIsWonAndHandsOverAfterThreeSeconds) {
    RegisterResultScreen();
    struct Case {
        int kind;
        const char* ownedKey;
        int owned;
        bool buyPanel;
    };
    SingleEmptyPhase();
    // Kinds 2, 4 and 5 each have a purchase flag. With the flag at 0 the buy panel opens in place
    // of the result screen; kind 1 has no flag and goes straight to the result.
    for (Case c : {Case{1, nullptr, 0, false}, Case{2, PrefKeys::IsBuySuccessCung, 0, true},
                   Case{2, PrefKeys::IsBuySuccessCung, 1, false}, Case{4, PrefKeys::IsBuySuccessSung, 0, true},
                   Case{5, PrefKeys::IsBuySuccessPhep, 1, false}}) {
        SCOPED_TRACE("hero kind " + std::to_string(c.kind) + " owned " + std::to_string(c.owned));
        SaveHeroKind(c.kind);
        // Written before Enter on each pass, so the second case for kind 2 replaces the 0 left by
        // the first.
        if (c.ownedKey) ql::PreferenceStore::SetInt(c.ownedKey, c.owned);
        CampingControl& level = Enter();
        ASSERT_TRUE(RunUntilFirstPhase(level));
        EXPECT_TRUE(level.endLevel);
        EXPECT_TRUE(resultStatic::win);
        const int bonus = resultStatic::Bonus;
        EXPECT_GE(bonus, 197);
        // 2.9 s and then 0.2 s more enclose the three-second hand-over. Until then the music plays
        // on and the bonus stays as it was at the win.
        Seconds(2.9f);
        EXPECT_EQ(LoadedCount(*engine, "winloseMenu"), 0);
        EXPECT_EQ(resultStatic::Bonus, bonus) << "nothing is counted after the end";
        EXPECT_TRUE(level.myAudio->isPlaying());
        Seconds(0.2f);
        EXPECT_FALSE(level.myAudio->isPlaying()) << "the music stops at the hand-over";
        EXPECT_EQ(LoadedCount(*engine, "winloseMenu"), c.buyPanel ? 0 : 1);
        EXPECT_EQ(engine->Find("PanelTryBuy") != nullptr, c.buyPanel);
    }
}

TEST_F(CampaignLevel, TheClockRunningOutLosesTheLevel) {
    RegisterResultScreen();
    SaveHeroKind(3);
    SingleEmptyPhase(3);
    CampingControl& level = Enter();
    // Without a monster on the field the empty phase would be won as soon as it was spawned,
    // before the clock could run out.
    engine->Spawn("TestMonster", {30, 0});
    Seconds(2.f);
    // The first two seconds are the hero's wait and cost no time; 2.9 s of play then leave about
    // 0.1 s of the three.
    Seconds(2.9f);
    EXPECT_FALSE(level.endLevel);
    EXPECT_EQ(resultStatic::Bonus, 0) << "whole seconds left: 0";
    Seconds(0.2f);
    EXPECT_TRUE(level.endLevel);
    EXPECT_FALSE(resultStatic::win);
    EXPECT_EQ(Clock().text, "00:00");
    Seconds(3.f);
    EXPECT_EQ(LoadedCount(*engine, "winloseMenu"), 1);
}

TEST_F(CampaignLevel, TheClockRunningOutBeforeTheNextPhaseLeavesNoTimeBonus) {
    RegisterResultScreen();
    SaveHeroKind(3);
    // The camera never reaches the second phase: the level is lost on the clock while waiting.
    SaveLevels({MakeLevel(1, 3, {MakePhase(0, 0, 1280), MakePhase(100000, 100000, 101280)})});
    // No monster is needed here: an empty field does not win the level while a phase has still to
    // begin.
    CampingControl& level = Enter();
    Seconds(2.f);
    Seconds(1.5f);
    EXPECT_FALSE(level.endLevel);
    Seconds(2.f);
    EXPECT_TRUE(level.endLevel);
    EXPECT_FALSE(resultStatic::win);
    EXPECT_EQ(resultStatic::Bonus, 0) << "as every other loss";
}

TEST_F(CampaignLevel, TheLevelWaitsWhileAFullScreenAdIsOpen) {
    auto held = std::make_unique<HeldAds>();
    // Ownership passes to Ads below, so this reference is the test's only way to open and close
    // the ad, and it must not be used after Ads::Use(nullptr).
    HeldAds& ads = *held;
    Ads::Use(std::move(held));
    SaveHeroKind(1);
    SingleEmptyPhase();
    ads.open = true;  // opened on "Try again", over the loading of the level
    CampingControl& level = Enter();
    engine->Spawn("TestMonster", {30, 0});
    // A screen under the ad may set the time scale back to 1; the level still waits.
    ql::Time::SetTimeScale(1.f);
    // Well past the two-second wait, so only the ad can be holding the hero back.
    Seconds(5.f);
    EXPECT_DOUBLE_EQ(level.TimeEnd, 200.0);
    EXPECT_FALSE(level.update) << "the hero is not released behind the ad";
    ads.open = false;
    // One frame is enough, because the two seconds are not counted afresh once the ad has closed.
    Frames(1);
    EXPECT_TRUE(level.update);
    Seconds(1.f);
    EXPECT_LT(level.TimeEnd, 200.0);
    EXPECT_GT(level.TimeEnd, 198.5);
    ads.open = true;
    const double before = level.TimeEnd;
    Seconds(3.f);
    EXPECT_DOUBLE_EQ(level.TimeEnd, before) << "an ad opened during the level stops the clock too";
    // The ad service is shared by the whole program, so the held one is taken out before the next
    // test.
    Ads::Use(nullptr);
}

TEST_F(CampaignLevel, TheResultScreenOpensOnceWhenTheClockAndTheLastPhaseEndTogether) {
    RegisterResultScreen();
    SaveHeroKind(1);
    SingleEmptyPhase();
    CampingControl& level = Enter();
    while (!level.start) Frames(1);
    level.TimeEnd = 0.001;  // runs out in the frame the only phase is spawned and found clear
    Frames(1);
    // Both conditions are asserted, so the test stops if the clock and the last phase did not end
    // in the same frame.
    ASSERT_TRUE(level.endLevel);
    ASSERT_EQ(level.countPhase, 1);
    Seconds(4.f);
    EXPECT_EQ(LoadedCount(*engine, "winloseMenu"), 1);
    // When both happen together the clock decides, and the level stays lost although the field is
    // clear.
    EXPECT_FALSE(resultStatic::win);
}

TEST_F(CampaignLevel, AfterTheHeroDiesTheClockCannotEndTheLevelAgain) {
    RegisterResultScreen();
    SaveHeroKind(1);
    SingleEmptyPhase(4);
    CampingControl& level = Enter();
    engine->Spawn("TestMonster", {30, 0});
    // Two seconds of waiting and one of play leave about 3 s on the four-second clock.
    Seconds(3.f);
    resultStatic::win = false;  // what the hero's death does; the hero opens the result itself
    resultStatic::Bonus = 0;
    Frames(1);
    EXPECT_TRUE(level.endLevel);
    const double left = level.TimeEnd;
    // Longer than the 3 s left and the three-second hand-over together, so a second ending would
    // have opened the result screen by now.
    Seconds(8.f);
    EXPECT_EQ(level.TimeEnd, left) << "the clock stops with the hero";
    EXPECT_EQ(LoadedCount(*engine, "winloseMenu"), 0) << "only the hero's own hand-over opens the result";
    EXPECT_EQ(resultStatic::Bonus, 0);
}

TEST_F(CampaignLevel, ALevelMissingFromTheRecordsIsNotPlayed) {
    SaveHeroKind(1);
    SingleEmptyPhase();
    // Only level 1 is saved, so the controller finds no record and ends the level during set-up,
    // before a hero is created.
    PublicClass::level = 9;
    CampingControl& level = Enter();
    EXPECT_TRUE(level.endLevel);
    EXPECT_EQ(Hero(), nullptr);
    EXPECT_EQ(engine->Find("txtLevel")->GetComponent<ql::Text>()->text, "Level 9 is not available");
    Seconds(6.f);
    EXPECT_FALSE(level.start);
    // win reads true here although nothing was played, so it does not by itself mean that a level
    // was won.
    EXPECT_TRUE(resultStatic::win) << "nothing was lost or won";
    EXPECT_FALSE(engine->IsSceneLoaded("winloseMenu"));
}

TEST_F(CampaignLevel, PublishesItselfWhileItRuns) {
    SaveHeroKind(1);
    SingleEmptyPhase();
    CampingControl& level = Enter();
    EXPECT_EQ(CampingControl::InstanceCampingControl, &level);
    EXPECT_EQ(level.inPhaseLength, 1);
    engine->LoadScene("NoSuchScene");  // unknown: fails softly, the level stays
    Frames(1);
    EXPECT_EQ(CampingControl::InstanceCampingControl, &level);
    // Loading a scene that does exist replaces the level's. The static pointer must then be null,
    // and the reference held in level no longer be used.
    ql::SceneRegistry::RegisterScene("CampaignTestEmpty", [](ql::Engine& e) { e.CreateObject("Empty"); });
    engine->LoadScene("CampaignTestEmpty");
    Frames(1);
    EXPECT_EQ(CampingControl::InstanceCampingControl, nullptr);
}
