// The hub "MainMenu": its start-up bookkeeping (power catch-up, gift and wheel days, the advert
// counter, the quest badge, the read-outs) and where its buttons lead.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MenuFixture.h"
#include "content/ui/MenuIcons.h"
#include "data/PrefKeys.h"
#include "data/QuestDbs.h"
#include "menus/ControlUIMainMenu.h"
#include "menus/MenuGame.h"
#include "menus/ScreenRoute.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/PreferenceStore.h"

using ql::PreferenceStore;

namespace {
using Sprite = void (*)(ql::Painter&, const ql::Rect&, ql::Color);
// Compares paint routines, since an image holds no sprite name to check. A missing image or an
// empty paint counts as not showing the sprite, so callers may pass a button field without testing
// it first.
bool Shows(const ql::Image* image, Sprite sprite) {
    if (!image || !image->paint) return false;
    // target yields a pointer only when the stored callable is exactly a plain function of type
    // Sprite. An icon wrapped in a lambda would give null here and read as not shown, even if it
    // drew the same picture.
    const Sprite* target = image->paint.target<Sprite>();
    return target && *target == sprite;
}
}  // namespace

class HubTest : public MenuTest {
protected:
    // Runs the hub's start code by loading its scene, so everything a test wants the start to see
    // must be stored before this call. The tests call it again for each case and take the new
    // reference. It uses EXPECT because an ASSERT returns void, which a function returning a
    // reference cannot do.
    ControlUIMainMenu& OpenHub() {
        Open("MainMenu");
        auto* hub = engine->FindObjectOfType<ControlUIMainMenu>();
        EXPECT_NE(hub, nullptr);
        return *hub;
    }
    // Changes the saved record, not a hub that is already open, so it belongs before OpenHub.
    // Power reads the same record back, which lets a test check the stored value apart from the
    // TextPower label.
    static void SetPower(int power) {
        EditRecord<PlayerDb>([power](PlayerDb& p) { p.Power = power; });
    }
    static int Power() { return LoadRecord<PlayerDb>().Power; }
};

TEST_F(HubTest, FirstLaunchStampsNowAddsNothingAndLightsTheGift) {
    // Stored as 1 so that the 0 expected below proves that opening the hub cleared it. The read
    // there falls back to -1, so a missing key cannot pass for a cleared one.
    PreferenceStore::SetInt(PrefKeys::IsBuyNotGem, 1);
    ControlUIMainMenu& hub = OpenHub();
    EXPECT_EQ(Power(), 150) << "the shipped profile, untouched";
    EXPECT_EQ(PreferenceStore::GetString(PrefKeys::DatePower), "2026-01-05 12:00:00");
    EXPECT_TRUE(Shows(hub.btnGift, MenuIcons::GiftLit)) << "day 1 is open and unclaimed";
    EXPECT_TRUE(Shows(hub.btnQuest, MenuIcons::Quest));
    EXPECT_EQ(TextOf("TextCoin"), "0");
    EXPECT_EQ(TextOf("TextGem"), "0");
    // The power may stand above the 100 it is shown against: 150 is neither cut down on the way to
    // the record nor in the label.
    EXPECT_EQ(TextOf("TextPower"), "150/100");
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsBuyNotGem, -1), 0);
    // With nothing stored beforehand, one opening leaves 2, so the count effectively starts from 1
    // and each opening adds one until it reaches 5.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CountAdmodMainMenu, 0), 2);
    // The mode picker counts down from the hub's own power read-out.
    auto* picker = engine->FindObjectOfType<MenuGame>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->NangLuongText, hub.TextPower);
}

// Power grows by one for each whole minute since the stamp, provided it starts below 100. The
// limit is tested before adding and not after, so 99 with 600 seconds gives 99 + 10 = 109, while
// 100 with a full hour stays at 100. 119 seconds is one whole minute, so 50 becomes 51.
TEST_F(HubTest, PowerCatchUpByTheMinuteBelowOneHundredOnly) {
    struct Case {
        const char* what;
        int power;
        // An empty optional stands for no stamp at all, which is a different state from a stamp of
        // zero seconds ago.
        std::optional<double> stampAgo;  // seconds before opening; negative: a clock set back
        int want;
    };
    const Case cases[] = {
        {"99 and 10 minutes: past 100, uncapped", 99, 600, 109},
        {"at 100: nothing", 100, 3600, 100},
        {"above 100: nothing", 140, 3600, 140},
        {"a started minute is dropped", 50, 119, 51},
        {"a stamp in the future adds nothing", 50, -3600, 50},
        {"no stamp adds nothing", 50, std::nullopt, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case and before StampFromNow, because the stamp is worked out from
        // the current clock and the last check expects exactly this time.
        SetClock("2026-01-05 12:00:00");
        SetPower(c.power);
        // The table counts seconds into the past and StampFromNow counts forward, hence the minus.
        // 600 becomes a stamp of 11:50, and -3600 becomes one of 13:00, an hour ahead of the
        // clock.
        if (c.stampAgo) PreferenceStore::SetString(PrefKeys::DatePower, StampFromNow(-*c.stampAgo));
        else PreferenceStore::SetString(PrefKeys::DatePower, "");
        OpenHub();
        EXPECT_EQ(Power(), c.want);
        EXPECT_EQ(TextOf("TextPower"), std::to_string(c.want) + "/100");
        EXPECT_EQ(PreferenceStore::GetString(PrefKeys::DatePower), "2026-01-05 12:00:00") << "the stamp always moves to now";
    }
}

// Crossing the hour catches a calculation made on the minute fields alone: 10 - 50 would give -40,
// where the real difference is 20 minutes and 50 becomes 70.
TEST_F(HubTest, ElapsedTimeIsWallClockAcrossTheHour) {
    // Written at 11:50, read at 12:10 the same day: 20 minutes.
    SetPower(50);
    PreferenceStore::SetString(PrefKeys::DatePower, "2026-01-05 11:50:00");
    SetClock("2026-01-05 12:10:00");
    OpenHub();
    EXPECT_EQ(Power(), 70);
    // Time spent at or above 100 never counts later: the stamp moved to the opening.
    SetPower(100);
    SetClock("2026-01-05 12:40:00");
    OpenHub();
    SetPower(90);
    SetClock("2026-01-05 12:45:00");
    OpenHub();
    EXPECT_EQ(Power(), 95);
}

// The day moves on by one when the open day is the claimed one, at least 24 hours have passed and
// the day is below 8. At 23.9 hours it stays. However long the wait, a single opening adds no more
// than one day: 72 hours on day 8 still leaves 8.
TEST_F(HubTest, DailyGiftDayOpensTwentyFourHoursAfterItsClaim) {
    struct Case {
        const char* what;
        int day, claimed;
        std::optional<double> claimAgoHours;
        int wantDay;
        // Being lit is more than the day differing from the claimed one. Day 3 with a claim of 2
        // expects the plain icon, while day 1 with no claim and no stamp expects the lit one, as
        // does a day that has just moved on.
        bool lit;
    };
    const Case cases[] = {
        {"day 7 claimed, a day later: day 8", 7, 7, 24.0, 8, true},
        {"day 8 is the last", 8, 8, 72.0, 8, false},
        {"not yet a day", 3, 3, 23.9, 3, false},
        {"the open day was not claimed", 3, 2, 30.0, 3, false},
        {"a fresh game: day 1 waits", 1, 0, std::nullopt, 1, true},
        {"day 1 claimed a day ago: day 2", 1, 1, 25.0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreferenceStore::SetInt(PrefKeys::IndexDayGift, c.day);
        PreferenceStore::SetInt(PrefKeys::CheckDaNhanGiftDay, c.claimed);
        // Hours become seconds, negative for the past. A case without a claim stores an empty
        // stamp, which also wipes the one left by the case before.
        PreferenceStore::SetString(PrefKeys::DateDaily, c.claimAgoHours ? StampFromNow(-*c.claimAgoHours * 3600.0) : "");
        ControlUIMainMenu& hub = OpenHub();
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexDayGift, 0), c.wantDay);
        EXPECT_EQ(Shows(hub.btnGift, MenuIcons::GiftLit), c.lit);
    }
    // Day 8 reached: a second opening much later changes nothing.
    PreferenceStore::SetInt(PrefKeys::IndexDayGift, 7);
    PreferenceStore::SetInt(PrefKeys::CheckDaNhanGiftDay, 7);
    PreferenceStore::SetString(PrefKeys::DateDaily, StampFromNow(-24.0 * 3600.0));
    OpenHub();
    // Day 8 is marked as claimed only after the opening that reached it. With the claim in place
    // and 31 days gone by, the upper limit is the one thing left that can hold the day at 8.
    PreferenceStore::SetInt(PrefKeys::CheckDaNhanGiftDay, 8);
    SetClock("2026-02-05 12:00:00");
    OpenHub();
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexDayGift, 0), 8);
}

// The wheel needs the same 24 hours and a completed day, but it moves from day 1 or 2 only, so day
// 3 stays after 100 hours. When the day moves, the spin number goes back to 1; otherwise it is
// left as it was.
TEST_F(HubTest, LuckyWheelDayMovesOnOnlyFromAClaimedDayOneOrTwo) {
    struct Case {
        const char* what;
        int day, completed;
        double claimAgoHours;
        int wantDay, wantSpin;
    };
    const Case cases[] = {
        {"day 1 completed a day ago: a doubled day, ladder from the start", 1, 1, 24.0, 2, 1},
        {"day 2 completed: day 3", 2, 2, 30.0, 3, 1},
        {"day 3 or more never moves", 3, 3, 100.0, 3, 6},
        {"not yet a day", 1, 1, 20.0, 1, 6},
        {"the day was not completed", 2, 1, 48.0, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PreferenceStore::SetInt(PrefKeys::IndexDayLucky, c.day);
        PreferenceStore::SetInt(PrefKeys::CheckDaNhanLuckyDay, c.completed);
        // Any value other than 1 would do here: a reset shows as 1 and an untouched ladder still
        // reads 6.
        PreferenceStore::SetInt(PrefKeys::NumberQuayThuong, 6);
        PreferenceStore::SetString(PrefKeys::DateLucky, StampFromNow(-c.claimAgoHours * 3600.0));
        OpenHub();
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexDayLucky, 0), c.wantDay);
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::NumberQuayThuong, 0), c.wantSpin);
    }
}

// The counter is tested before it is raised. An opening that finds 5 puts it back to 1 whether or
// not an advert was shown, and one that finds 4 stores 5 and shows nothing, even with the gate
// open. The gate is open when the stored present date is past the other one, as 20260105 is past
// 20201102.
TEST_F(HubTest, AdvertCounterCountsToFiveAndResetsWhateverTheDates) {
    struct Case {
        const char* what;
        int counter;
        const char* future;
        const char* now;
        int wantAds, wantCounter;
    };
    const Case cases[] = {
        {"5 with the gate closed: no ad, still reset", 5, "20261231", "20260105", 0, 1},
        {"5 with the gate open: an ad", 5, "20201102", "20260105", 1, 1},
        {"5 with a broken date: no ad, reset", 5, "2020-11-02", "20260105", 0, 1},
        {"4: counts on", 4, "20201102", "20260105", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count belongs to the fixture and runs on through the loop, so it is cleared to count
        // this opening alone.
        ads->interstitials = 0;
        PreferenceStore::SetInt(PrefKeys::CountAdmodMainMenu, c.counter);
        PreferenceStore::SetString(PrefKeys::datefuture, c.future);
        PreferenceStore::SetString(PrefKeys::datenow, c.now);
        OpenHub();
        EXPECT_EQ(ads->interstitials, c.wantAds);
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CountAdmodMainMenu, 0), c.wantCounter);
    }
}

// The rows sit on both sides of each limit: 100 points for quest 1, 50 kills for quest 2 and 100
// kills for quest 5, with one boss and one death being enough for quests 3 and 4. A target already
// rewarded stays dark, as with 500 points.
TEST_F(HubTest, QuestBadgeLightsForAMetUnrewardedTarget) {
    struct Case {
        int quest;
        int score, kills, bosses, deaths;
        int rewarded;
        bool want;
    };
    const Case cases[] = {
        {1, 100, 0, 0, 0, 0, true},  {1, 99, 0, 0, 0, 0, false}, {1, 500, 0, 0, 0, 1, false},
        {2, 0, 50, 0, 0, 0, true},   {2, 0, 49, 0, 0, 0, false}, {3, 0, 0, 1, 0, 0, true},
        {4, 0, 0, 0, 1, 0, true},    {5, 0, 99, 0, 0, 0, false}, {5, 0, 100, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("quest " + std::to_string(c.quest) + " score " + std::to_string(c.score) + " kills " + std::to_string(c.kills));
        // The score lives in the player record and the other three counts in the preferences. All
        // four are written for each case, so nothing carries over from the row before.
        EditRecord<PlayerDb>([&](PlayerDb& p) { p.Score = c.score; });
        EditRecord<QuestDbs>([&](QuestDbs& q) {
            // Every other quest is marked as rewarded so that the badge answers for this one
            // alone. Quest 5 with 99 kills shows why: those kills also meet the 50 of quest 2,
            // which would otherwise light the badge.
            for (QuestDb& each : q.QuestList) each.Rewarded = each.IdQuest == c.quest ? c.rewarded : 1;
        });
        PreferenceStore::SetInt(PrefKeys::CountMonsterDie, c.kills);
        PreferenceStore::SetInt(PrefKeys::CountBOSSDie, c.bosses);
        PreferenceStore::SetInt(PrefKeys::PlayerDie, c.deaths);
        ControlUIMainMenu& hub = OpenHub();
        EXPECT_EQ(hub.CheckIsGetQuest(LoadRecord<QuestDbs>(), c.quest), c.want);
        EXPECT_EQ(Shows(hub.btnQuest, MenuIcons::QuestLit), c.want);
    }
}

TEST_F(HubTest, ButtonsOpenTheirScreensOrSayTheyAreNotOpenYet) {
    struct Case {
        const char* button;
        const char* scene;
        int indexPanel;  // -1: the button does not choose a shop page
        bool popUp;      // through the loading pop-up
    };
    const Case cases[] = {
        {"actionLibraryMenu", "libraryMenu", -1, false},     {"actionUpgradeMenu", "UpgradeMenu", -1, false},
        {"actionShopMenuGame", "shopMenu", 1, false},        {"actionBuyMoreGoldShop", "shopMenu", 1, false},
        {"actionBuyMorePowerShop", "shopMenu", 2, false},    {"actionBuyMoreGemShop", "shopMenu", 3, false},
        {"actionShowDailyMenu", "dailyMenu", -1, false},     {"actionShowQuest", "questMenu", -1, false},
        {"PressSkill", "skillMenu", -1, false},              {"PressShowSpinWheel", "SpinWheel", -1, false},
        {"PressShowSetting", "settingMenu", -1, false},      {"Setting_OnClick", "settingMenu", -1, true},
        {"Energy_OnClick", "BuyEnergy", -1, true},           {"Coin_OnClick", "BuyCoin", -1, true},
        {"DailyGift_OnClick", "Daily", -1, true},            {"Quest_OnClick", "Quest", -1, true},
        {"Skill_OnClick", "Skill", -1, true},                {"Inventory_OnClick", "Inventory", -1, true},
        {"Temple_OnClick", "Temple", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared to a value that is no shop page. Two rows in turn expect page 1, and without
        // this the second would pass on what the first had stored.
        PreferenceStore::SetInt(PrefKeys::indexPanel, -1);
        PublicClass::stringNotify = nullptr;
        OpenHub();
        ASSERT_TRUE(Tap(c.button));
        Frames(3);
        if (c.indexPanel >= 0) {
            EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::indexPanel, 0), c.indexPanel);
        }
        // The registry decides which half of the check applies, so a row stays valid when its
        // scene is added to the game: it then has to open instead of giving the notice.
        if (ql::SceneRegistry::HasScene(c.scene)) {
            // The extra frames give the loading pop-up time to bring in the scene and close
            // itself, which the check for LoadPopUp below depends on.
            Frames(60);
            EXPECT_TRUE(engine->IsSceneLoaded(c.scene));
            EXPECT_TRUE(engine->IsSceneLoaded("MainMenu")) << "it opens on top of the hub";
            EXPECT_FALSE(engine->IsSceneLoaded("LoadPopUp"));
            if (c.popUp) {
                EXPECT_EQ(PublicClass::ScenePrev, "MainMenu");
                EXPECT_EQ(PublicClass::SceneNext, c.scene);
                // Type 0 goes with a scene that opens over the hub. The campaign test expects type
                // 1, where the hub is gone afterwards.
                EXPECT_EQ(PublicClass::typeLoading, 0);
            }
        } else {
            // Not in the game yet: the player is told so, and nothing else opens.
            EXPECT_EQ(PublicClass::indexNotify, ScreenRoute::NoticeNotOpenYet);
            EXPECT_NE(PublicClass::stringNotify.str().find("is not open yet"), std::string::npos);
            EXPECT_EQ(PublicClass::stringNotify.str().find(c.scene), std::string::npos) << "a player's name for it, not the scene's";
            EXPECT_FALSE(engine->IsSceneLoaded("LoadPopUp"));
            // Exactly two scenes, the hub and the notice box, so a screen opened by mistake beside
            // the notice would fail here.
            ASSERT_EQ(engine->LoadedScenes().size(), 2u);
            EXPECT_TRUE(engine->IsSceneLoaded("NotifyBoxGame"));
            EXPECT_EQ(TextOf("Content"), PublicClass::stringNotify.str()) << "the notice box shows it";
        }
    }
}

TEST_F(HubTest, MapOpensOnTopAndTheCampaignAloneThroughThePopUp) {
    OpenHub();
    ASSERT_TRUE(Tap("actionPlayMenu"));
    Frames(3);
    EXPECT_TRUE(engine->IsSceneLoaded("MapMenu"));
    EXPECT_TRUE(engine->IsSceneLoaded("MainMenu"));
    ASSERT_TRUE(Tap("OnClickMapMenu"));
    Frames(2);
    EXPECT_FALSE(engine->IsSceneLoaded("MapMenu"));

    ASSERT_TRUE(Tap("PlayCampaing_OnClick"));
    // The target and the loading type are read before the frames below are run, so the tap itself
    // has to have set them. The 90 frames then let the pop-up load the campaign, drop the hub and
    // remove itself.
    EXPECT_EQ(PublicClass::SceneNext, "ChooseLevelCampaing");
    EXPECT_EQ(PublicClass::typeLoading, 1);
    Frames(90);
    EXPECT_TRUE(engine->IsSceneLoaded("ChooseLevelCampaing"));
    EXPECT_FALSE(engine->IsSceneLoaded("MainMenu"));
    EXPECT_FALSE(engine->IsSceneLoaded("LoadPopUp"));
}

TEST_F(HubTest, PanelsShowAndHideAndOnlyTheStoreLinksOpen) {
    ControlUIMainMenu& hub = OpenHub();
    struct Case {
        const char* show;
        const char* hide;
        const char* panel;
    };
    for (const Case& c : {Case{"actionShowNewsGame", "actionCloseNewsGame", "PanelNewsGame"},
                          Case{"actionShowLinkGame", "PressBackLinkGame", "PanelLinkGame"},
                          Case{"PressShowPanelSaveGame", "PressBackSaveGame", "PanelSaveGame"}}) {
        SCOPED_TRACE(c.panel);
        EXPECT_FALSE(Shown(c.panel));
        ASSERT_TRUE(Tap(c.show));
        EXPECT_TRUE(Shown(c.panel));
        ASSERT_TRUE(Tap(c.hide));
        EXPECT_FALSE(Shown(c.panel));
    }

    // The saved-game panel reads the records when it is shown.
    EditRecord<PlayerDb>([](PlayerDb& p) {
        p.LvCamping = 4;
        p.Score = 1234;
    });
    ASSERT_TRUE(Tap("PressShowPanelSaveGame"));
    EXPECT_EQ(TextOf("TextLevels"), "4 / 30");
    EXPECT_EQ(TextOf("TextStars"), "0 / 90");
    EXPECT_EQ(TextOf("TextScore"), "1234");

    ASSERT_TRUE(Tap("actionShowLinkGame"));
    ASSERT_TRUE(Tap("PressDowloadNowLinkGame"));
    EXPECT_FALSE(Shown("PanelLinkGame"));
    ASSERT_TRUE(Tap("More_OnClick"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], hub.linkToStore);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the address begins with this prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u);

    // The link is replaced on the live hub and the same two taps are repeated. The list of opened
    // addresses must stay at two.
    hub.linkToStore = "http://example.invalid/";
    ASSERT_TRUE(Tap("actionShowLinkGame"));
    ASSERT_TRUE(Tap("PressDowloadNowLinkGame"));
    EXPECT_EQ(opened.size(), 2u) << "a plain http address is never opened";
}

TEST_F(HubTest, BackButtonsRebuildTheHubAndRerunItsStart) {
    OpenHub();
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CountAdmodMainMenu, 0), 2);
    auto* hub = engine->FindObjectOfType<ControlUIMainMenu>();
    hub->actionBackMenu();
    Frames(3);
    // Looked up again because the first action replaces the hub, and the pointer taken before it
    // must not be used for the second. Each of the two rebuilds runs the start once, which takes
    // the counter from 2 to 4.
    hub = engine->FindObjectOfType<ControlUIMainMenu>();
    ASSERT_NE(hub, nullptr);
    hub->actionBackMenuToSceneSelect();
    Frames(3);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CountAdmodMainMenu, 0), 4);
}
