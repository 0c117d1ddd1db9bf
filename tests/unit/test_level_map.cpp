// The level list of the world map "MapMenu" and the campaign choice "ChooseLevelCampaing": the
// buttons built from the campaign, their stars and locks, and choosing a level (the power top-up,
// the prices, the buy-power panel).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MenuFixture.h"
#include "data/CampaingDbs.h"
#include "data/PrefKeys.h"
#include "data/SaveMaps.h"
#include "menus/chooseLevel.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/PreferenceStore.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"

using ql::PreferenceStore;

// Tests the level buttons by writing a profile, opening a map screen and reading or tapping what
// was built. The order is fixed: SetProfile or EditRecord first, then OpenMap, because locks are
// decided as the screen starts and later changes to the profile do not reach them. The tests find
// a level's button by its number through Button, and the results are read back from the stored
// records, the preferences, PublicClass and the set of loaded scenes.
class LevelMapTest : public MenuTest {
protected:
    static std::string Button(int level) { return "ViewContent/" + std::to_string(level); }
    // A button that does not exist counts as not enabled, the same as a locked one.
    bool Enabled(int level) const {
        auto* b = ButtonAt(Button(level));
        return b && b->interactable;
    }
    // Changes three fields of the stored profile and leaves the rest. LvCamping is the last level
    // won, so a progress of 5 makes level 6 the next one to play.
    static void SetProfile(int power, int energy, int progress) {
        EditRecord<PlayerDb>([=](PlayerDb& p) {
            p.Power = power;
            p.Energy = energy;
            p.LvCamping = progress;
        });
    }
    /// Opens a map and runs a few frames so its buttons exist, have started and are locked.
    void OpenMap(const char* scene = "MapMenu") { Open(scene, 4); }
};

TEST_F(LevelMapTest, OneButtonPerCampaignLevelWithItsNameAndPrice) {
    OpenMap();
    const CampaingDbs levels = LoadRecord<CampaingDbs>();
    ASSERT_EQ(levels.CampaingDbList.size(), 30u);
    // The first, an inner and the last level stand for the list.
    for (int n : {1, 6, 30}) {
        SCOPED_TRACE(n);
        // Levels count from 1 and the list from 0, so level 30 is entry 29.
        const CampaingDb& level = levels.CampaingDbList[static_cast<size_t>(n - 1)];
        auto* button = Object(Button(n));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->CompareTag("buttonChoose"));
        auto* choose = button->GetComponent<chooseLevel>();
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(choose->Level, n);
        EXPECT_EQ(choose->Energy, level.EnergyPay);
        EXPECT_EQ(TextOf(Button(n) + "/Plate/Title"), level.NameCampaing.str());
        EXPECT_EQ(TextOf(Button(n) + "/Plate/PriceRow/Price"), std::to_string(level.EnergyPay) + " Energy");
    }
    // The buttons end with the campaign: there is none past its 30 levels.
    EXPECT_EQ(Object(Button(31)), nullptr);
}

TEST_F(LevelMapTest, LocksFollowProgressAndOnTheCampaignScreenEnergyToo) {
    // Level 3 costs 5 energy here; the profile holds 4.
    EditRecord<CampaingDbs>([](CampaingDbs& c) { c.CampaingDbList[2].EnergyPay = 5; });
    struct Case {
        const char* scene;
        int progress, energy;
        int level;
        bool enabled;
    };
    // A level is open up to progress + 1: progress 5 opens 6 but not 7. The campaign screen also
    // wants energy of at least the price, so level 3 at a price of 5 is locked with 4 energy and
    // open with exactly 5.
    const Case cases[] = {
        {"MapMenu", 0, 30, 1, true},
        {"MapMenu", 0, 30, 2, false},
        {"MapMenu", 0, 30, 30, false},
        {"MapMenu", 5, 4, 3, true},  // the map locks by progress alone
        {"MapMenu", 5, 4, 6, true},
        {"MapMenu", 5, 4, 7, false},
        {"ChooseLevelCampaing", 0, 30, 1, true},
        {"ChooseLevelCampaing", 0, 30, 2, false},
        {"ChooseLevelCampaing", 5, 4, 3, false},  // 4 energy, a price of 5
        {"ChooseLevelCampaing", 5, 4, 2, true},
        {"ChooseLevelCampaing", 5, 5, 3, true},
        {"ChooseLevelCampaing", 5, 4, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " progress " + std::to_string(c.progress) + " energy " + std::to_string(c.energy) +
                     " level " + std::to_string(c.level));
        SetProfile(150, c.energy, c.progress);
        // Each case opens its screen anew after the profile is written, since an open screen keeps
        // the locks it started with.
        OpenMap(c.scene);
        EXPECT_EQ(Enabled(c.level), c.enabled);
    }
}

TEST_F(LevelMapTest, LocksNeverLift) {
    SetProfile(150, 30, 0);
    OpenMap("ChooseLevelCampaing");
    ASSERT_FALSE(Enabled(2));
    // A win recorded elsewhere while the screen is open does not unlock it here.
    SetProfile(150, 30, 5);
    // These frames give the open screen time to react to the new progress, which would open level
    // 2 on a fresh start.
    Frames(5);
    EXPECT_FALSE(Enabled(2));
}

TEST_F(LevelMapTest, StarsOfTheLastWin) {
    struct Case {
        int stars;
        bool one, two, three;
    };
    // 0 and anything outside 1..3 leave the stars as the button is built: hidden.
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false},
                          {3, true, true, true},    {4, false, false, false}, {-1, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // Entry 0 belongs to level 1, whose button is checked below. The map is then opened again
        // so that the button is built from the new value.
        EditRecord<SaveMaps>([&](SaveMaps& m) { m.SaveMapList[0].Star = c.stars; });
        OpenMap();
        EXPECT_EQ(Shown(Button(1) + "/StarPanel/Star01"), c.one);
        EXPECT_EQ(Shown(Button(1) + "/StarPanel/Star02"), c.two);
        EXPECT_EQ(Shown(Button(1) + "/StarPanel/Star03"), c.three);
    }
}

TEST_F(LevelMapTest, ChoosingALevelTopsUpPowerThenPaysOnlyForALevelThatStarts) {
    struct Case {
        const char* what;
        int power;
        std::optional<double> stampAgo;  // seconds before the choice; negative: a clock set back
        int wantPower, wantEnergy;
        bool starts;
    };
    // A started level takes 10 power and, for level 1, 1 energy. The top-up is one point for each
    // minute since the stamp, counting the one under way: 600 s give 10 + 1 = 11, so 50 becomes 61
    // and then 51. The check against 10 comes after the top-up, which is why 9 power with a stamp
    // of this very moment is enough.
    const Case cases[] = {
        {"50 power, 10 minutes on: 61, then 51", 50, 600, 51, 29, true},
        {"the minute under way counts: 9 becomes 10, enough", 9, 0, 0, 29, true},
        {"9 power and no stamp: the panel, nothing paid", 9, std::nullopt, 9, 30, false},
        {"at 100 no top-up", 100, 600, 90, 29, true},
        {"a clock set back drains nothing", 50, -3600, 40, 29, true},
        {"a clock set back with little power: the panel, nothing paid", 5, -3600, 5, 30, false},
    };
    // A loading screen that stays put, so each case starts from the map alone.
    ql::SceneRegistry::RegisterScene("Loading", [](ql::Engine& e) { e.CreateObject("LoadingStandIn"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set before any stamp is written, because StampFromNow counts from it and
        // the final check expects exactly this time.
        SetClock("2026-01-05 12:00:00");
        SetProfile(c.power, 30, 0);
        // Every choice moves the stamp, so the one left by the previous case is cleared first.
        PreferenceStore::SetString(PrefKeys::DatePower, "");
        // Any value other than 1 would do: it shows below that the choice itself sets the level,
        // even when only the panel opens.
        PublicClass::level = 7;
        OpenMap();
        // The stamp as the hub would have left it, just before the choice.
        if (c.stampAgo) PreferenceStore::SetString(PrefKeys::DatePower, StampFromNow(-*c.stampAgo));
        // The ad counter runs on through all the cases, so each one compares with its own starting
        // value.
        const int bannersBefore = ads->banners;
        ASSERT_TRUE(Tap(Button(1)));
        EXPECT_EQ(ads->banners, bannersBefore + 1) << "a banner is asked for on every choice";
        Frames(2);
        const PlayerDb p = LoadRecord<PlayerDb>();
        EXPECT_EQ(p.Power, c.wantPower);
        EXPECT_EQ(p.Energy, c.wantEnergy);
        EXPECT_EQ(PublicClass::level, 1);
        EXPECT_EQ(PreferenceStore::GetString(PrefKeys::DatePower), "2026-01-05 12:00:00") << "the stamp moves to the choice";
        // The two outcomes exclude each other: either the loading screen opens or the buy-power
        // panel does.
        EXPECT_EQ(engine->IsSceneLoaded("Loading"), c.starts);
        EXPECT_EQ(Shown("PanelBuyPower"), !c.starts);
    }
}

TEST_F(LevelMapTest, BuyPowerPanelClosesOrOpensTheShopOnItsPowerPage) {
    // 3 power is below the 10 a level takes, so tapping a level brings up the panel instead of
    // starting it.
    SetProfile(3, 30, 0);
    OpenMap();
    ASSERT_TRUE(Tap(Button(1)));
    ASSERT_TRUE(Shown("PanelBuyPower"));
    ASSERT_TRUE(Tap("PressHome"));
    EXPECT_FALSE(Shown("PanelBuyPower"));

    // Esc (or a gamepad's Start) answers the panel first, then the map.
    ASSERT_TRUE(Tap(Button(1)));
    // Press and release each get their own frame, so that the button is seen going down and is up
    // again afterwards.
    auto escape = [this] {
        engine->input().SetButton("Pause", true, 9);
        Frames(1);
        engine->input().SetButton("Pause", false, 9);
        Frames(1);
    };
    escape();
    EXPECT_FALSE(Shown("PanelBuyPower"));
    // One press is used up by the panel and must not also close the map beneath it.
    EXPECT_TRUE(engine->IsSceneLoaded("MapMenu"));

    ASSERT_TRUE(Tap(Button(1)));
    // Starts from another page, so the 2 expected below can only come from the tap on "PressBuy".
    PreferenceStore::SetInt(PrefKeys::indexPanel, 1);
    ASSERT_TRUE(Tap("PressBuy"));
    Frames(2);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::indexPanel, 0), 2);
    // The shop is optional here: where no "shopMenu" scene is registered, the tap leaves notice 9
    // instead.
    if (ql::SceneRegistry::HasScene("shopMenu")) EXPECT_TRUE(engine->IsSceneLoaded("shopMenu"));
    else EXPECT_EQ(PublicClass::indexNotify, 9);
}

TEST_F(LevelMapTest, EscapeLeavesTheMapForTheHub) {
    // The map is reached through the hub's play button, not opened directly, so the way back
    // starts from the state a player would have.
    Open("MainMenu");
    ASSERT_TRUE(Tap("actionPlayMenu"));
    Frames(3);
    ASSERT_TRUE(engine->IsSceneLoaded("MapMenu"));
    engine->input().SetButton("Pause", true, 9);
    Frames(1);
    engine->input().SetButton("Pause", false, 9);
    Frames(2);
    EXPECT_FALSE(engine->IsSceneLoaded("MapMenu"));
    EXPECT_TRUE(engine->IsSceneLoaded("MainMenu"));
}

TEST_F(LevelMapTest, CampaignScreenLeadsBackToTheHubOrToTheEnergyExchange) {
    OpenMap("ChooseLevelCampaing");
    ASSERT_TRUE(Tap("BuyEnergy_OnClick"));
    // Checked before any frame runs: the tap itself records the screen to return to, ahead of the
    // scene change.
    EXPECT_EQ(PublicClass::ScenePrev, "ChooseLevelCampaing");
    Frames(2);
    if (ql::SceneRegistry::HasScene("BuyEnergy")) {
        EXPECT_TRUE(engine->IsSceneLoaded("BuyEnergy"));
    }
    ASSERT_TRUE(Tap("Back_OnClick"));
    Frames(60);
    EXPECT_TRUE(engine->IsSceneLoaded("MainMenu"));
    EXPECT_FALSE(engine->IsSceneLoaded("ChooseLevelCampaing"));
}

TEST_F(LevelMapTest, MapOpensOnTheNextLevelToPlay) {
    // 20 levels won make 21 the next to play, far enough down the list that the map has to scroll
    // to show it.
    SetProfile(150, 30, 20);
    OpenMap();
    // Level 21's button sits near the middle of the view.
    auto* button = Object(Button(21));
    ASSERT_NE(button, nullptr);
    const ql::Rect r = button->GetComponent<ql::UIRect>()->CanvasRect();
    // The button's centre is its left edge plus half its width. Only the horizontal position is
    // checked, with 2 units to spare.
    EXPECT_NEAR(r.x + r.w * 0.5f, 640.f, 2.f);
}
