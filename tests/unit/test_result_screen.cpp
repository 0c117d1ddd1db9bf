// The result screen "winloseMenu": stars, score, hero level-up, campaign progress, the like
// prompt, the buttons and the double-gold video, opened over a small stand-in for the battle.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/LevelPlayers.h"
#include "data/MCDbs.h"
#include "data/PlayerDb.h"
#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/SaveMaps.h"
#include "data/holders/player.h"
#include "data/resultStatic.h"
#include "menus/resultScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"

using ql::PreferenceStore;

namespace {
/// Records what the screens ask of the advertising service; videos are answered by the test.
class RecordingAds : public AdService {
public:
    // The counters run on until a test sets them back, so a test that compares exact counts after
    // several screens has to clear them itself.
    int interstitials = 0;
    int bannersHidden = 0;
    // Keeps one callback for each video asked for. A test ends a video by calling its entry, with
    // true for watched to the end; entries stay after that, so the size is the number of requests
    // so far.
    std::vector<RewardedVideoCallback> videos;

    void ShowInterstitial() override { ++interstitials; }
    void ShowBanner(BannerPosition, BannerSize) override {}
    void HideBanner() override { ++bannersHidden; }
    void ShowRewardedVideo(RewardedVideoCallback onClosed) override { videos.push_back(std::move(onClosed)); }
    // Reports no ad on screen even while a video waits for its answer, so refusing a second
    // request is left to the result screen itself.
    bool FullScreenShowing() const override { return false; }
    bool BannerShowing() const override { return false; }
};

// Goes through the store at each call, so a test sees what the screen saved and not an object the
// screen holds in memory.
template <class T>
T LoadRecord() {
    return DataRader::Load<T>(DataRader::RecordName(T::RecordName));
}
// The assertion returns from this helper alone: after a failed save the calling test is marked as
// failed but runs on.
template <class T>
void SaveRecord(const T& record) {
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName(T::RecordName), record));
}
// Loads, changes and saves, so fields the edit does not touch keep their stored values. T cannot
// be deduced from a lambda, which is why the calls name the record type.
template <class T>
void EditRecord(const std::function<void(T&)>& edit) {
    T record = LoadRecord<T>();
    edit(record);
    SaveRecord(record);
}

// Returns -1 for a level without an entry, which keeps it apart from a level that has 0 stars.
int Stars(int level) {
    for (const MapDb& m : LoadRecord<SaveMaps>().SaveMapList)
        if (m.IdMap == level) return m.Star;
    return -1;
}
// Hero kinds count from 1 and the list from 0, so kind 3 is entry 2. Kind 0 turns into a huge
// index and at() throws. The result refers into the record passed in, so a record made just for
// the call must not be referred to after that statement.
const MCDb& Hero(const MCDbs& heroes, int kind) { return heroes.MC.at(static_cast<size_t>(kind - 1)); }

// The defaults describe a win of level 1 at full health with nothing earned, so a test names just
// the values it is about. Designated initialisers have to keep the order of these fields.
struct Outcome {
    bool win = true;
    int level = 1;
    int score = 0;
    int coin = 0;
    int health = 100;
    int bonus = 0;
};
}  // namespace

class ResultScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        // The battle under the overlay: a hero root tagged "Player" with its own profile holder.
        ql::SceneRegistry::RegisterScene("Game", [](ql::Engine& e) {
            ql::GameObject& hero = e.CreateObject("Hero");
            hero.SetTag("Player");
            hero.AddComponent<player>();
        });
        // A battle scene without an object tagged "Player", for the case where the screen finds no
        // hero.
        ql::SceneRegistry::RegisterScene("ResultTestNoHero", [](ql::Engine& e) { e.CreateObject("Empty"); });
        auto recorder = std::make_unique<RecordingAds>();
        // The pointer is taken before ownership moves to Ads, and it may be used until TearDown
        // replaces the service.
        ads = recorder.get();
        Ads::Use(std::move(recorder));
        // Interstitials are asked for only when both of these preferences exist;
        // EveryThirdScreenAsksForAnInterstitial deletes one to show that.
        PreferenceStore::SetString(PrefKeys::datefuture, "20201102");
        PreferenceStore::SetString(PrefKeys::datenow, "20260105");
    }
    void TearDown() override {
        Ads::Use(nullptr);
        RegisterContent();  // the real "Game" again
        // These are static values that outlive the engine, so whatever a test left in them would
        // reach the next one.
        PublicClass::level = 1;
        PublicClass::IsTryGame = false;
        PublicClass::sound = PublicClass::music = 0.4f;
        resultStatic::Reset();
        EngineTest::TearDown();
    }

    /// Plays out the end of a level: the battle scene (or another), then the result overlay.
    resultScript& Open(const Outcome& o, const char* battle = "Game") {
        // The outcome travels in static fields, as it does at the end of a real level, so all of
        // them must be set before the overlay loads.
        PublicClass::level = o.level;
        resultStatic::win = o.win;
        resultStatic::Score = o.score;
        resultStatic::Coin = o.coin;
        resultStatic::Health = o.health;
        resultStatic::Bonus = o.bonus;
        // Replaces the scenes left by an earlier call, so a test can open one screen after
        // another. Saved records and preferences carry over between them.
        engine->LoadScene(battle);
        Frames(2);
        // Loading additively keeps the battle and its hero alive under the overlay, where the
        // screen finds the hero's profile.
        engine->LoadScene("winloseMenu", ql::LoadSceneMode::Additive);
        Frames(2);
        auto* screen = engine->FindObjectOfType<resultScript>();
        EXPECT_NE(screen, nullptr);
        // The reference is good until the overlay closes, which the next Open brings about; a test
        // that goes on must take the new one.
        return *screen;
    }
    ql::GameObject* Object(const char* name) const { return engine->FindIncludingInactive(name); }
    // An object hidden through its parent is not shown either, and a missing object counts as not
    // shown too.
    bool Shown(const char* name) const {
        auto* o = Object(name);
        return o && o->activeInHierarchy();
    }
    // A missing object or text gives a placeholder with the name in it, so the failed comparison
    // tells which one was not there.
    std::string TextOf(const char* name) const {
        auto* o = Object(name);
        auto* t = o ? o->GetComponent<ql::Text>() : nullptr;
        return t ? t->text : std::string("<no text ") + name + ">";
    }

    // Not owned: the service belongs to Ads between SetUp and TearDown.
    RecordingAds* ads = nullptr;
};

TEST_F(ResultScreenTest, AWinOfLevelOneRecordsStarsProgressScoreAndOneHeroLevel) {
    // During play the hero's kills already brought the profile score to 160 (past entry 1's 150).
    EditRecord<PlayerDb>([](PlayerDb& p) { p.Score = 160; p.MC = 1; });
    const MCDbs before = LoadRecord<MCDbs>();
    const LevelPlayers table = LoadRecord<LevelPlayers>();
    // The expected level 2 and the health gain from table entry 1 both assume a hero that starts
    // at level 1.
    ASSERT_EQ(Hero(before, 1).LevelUp, 1);

    resultScript& screen = Open({.win = true, .level = 1, .score = 160, .coin = 42, .health = 85, .bonus = 95});

    EXPECT_EQ(Stars(1), 3);
    const PlayerDb profile = LoadRecord<PlayerDb>();
    EXPECT_EQ(profile.LvCamping, 1);
    // A tenth of the bonus is added, with the remainder dropped: 95 gives 9. The level's own 160
    // points are not added again, because play has already put them on the profile.
    EXPECT_EQ(profile.Score, 160 + 9);
    const MCDbs after = LoadRecord<MCDbs>();
    EXPECT_EQ(Hero(after, 1).LevelUp, 2);
    // The table entry is indexed by the level being left, so the step from 1 to 2 pays the HpUp of
    // entry 1.
    EXPECT_FLOAT_EQ(Hero(after, 1).HpDefault, Hero(before, 1).HpDefault + table.LevelPlayerList[1].HpUp);
    EXPECT_TRUE(Shown("PanelWin"));
    EXPECT_FALSE(Shown("PanelLose"));
    EXPECT_TRUE(Shown("ContentWinLose"));
    EXPECT_TRUE(Shown("btnContinue"));
    EXPECT_EQ(TextOf("txtGold"), "42");
    EXPECT_EQ(TextOf("txtBonus"), "+9");
    EXPECT_EQ(TextOf("txtHearth"), "85");
    EXPECT_EQ(TextOf("txtScore"), "160");
    EXPECT_EQ(TextOf("txtHightScore"), "169");
    EXPECT_EQ(screen.heroProfile(), engine->Find("Hero")->GetComponent<player>()) << "the win goes on the hero's profile";
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsTutorialGame, 0), 1);
    EXPECT_EQ(resultScript::InstanceResultScript, &screen);

    // The animated numbers need time to count up, while the plain texts checked above have their
    // final value at once.
    Frames(120);
    EXPECT_EQ(TextOf("txtGoldShown"), "42") << "the shown number has counted up to the value";
    EXPECT_EQ(TextOf("txtHearthShown"), "85%");
}

TEST_F(ResultScreenTest, ScoresAndGoldNearTheTopStopThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    PreferenceStore::SetInt(PrefKeys::ModePlay, 2);
    // Both starting values are so close to the largest int that adding the outcome would overflow;
    // each sum has to stop at the top instead.
    EditRecord<PlayerDb>([](PlayerDb& p) {
        p.Score = kTop - 100;
        p.Coin = kTop - 10;
    });
    resultScript& screen = Open({.level = 1, .score = kTop - 1, .coin = kTop - 1, .health = 90, .bonus = 3000});
    EXPECT_EQ(TextOf("txtScore"), std::to_string(kTop)) << "hard mode shows twice the score, at most the top";
    EXPECT_EQ(LoadRecord<PlayerDb>().Score, kTop);
    EXPECT_EQ(TextOf("txtHightScore"), std::to_string(kTop));
    screen.setCointX2();
    EXPECT_EQ(TextOf("txtGold"), std::to_string(kTop));
    screen.PlayVideo();
    ASSERT_EQ(ads->videos.size(), 1u);
    // The payout would be kTop - 10 plus kTop - 1, so the profile's gold is held at the top as
    // well.
    ads->videos[0](true, "HouseAds");
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, kTop);
}

TEST_F(ResultScreenTest, StarsFollowHealthAndReplaceEarlierStars) {
    struct Case {
        // The rows stand on both sides of each limit: 80 is the lowest health for three stars, 60
        // for two and 1 for one.
        int health;
        int stars;
        bool star1, star2, star3;
    };
    // Health 0 stores 0 stars and leaves the star objects as the scene has them (all unlit).
    const Case cases[] = {{80, 3, true, true, true}, {79, 2, true, true, false}, {60, 2, true, true, false},
                          {59, 1, true, false, false}, {1, 1, true, false, false}, {0, 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("health " + std::to_string(c.health));
        // Level 3 is entry 2 of the list. It is set to three stars before each row, so a lower
        // result shows that the new count replaces the old one and the better of the two is not
        // kept.
        EditRecord<SaveMaps>([](SaveMaps& m) { m.SaveMapList.at(2).Star = 3; });
        Open({.level = 3, .health = c.health});
        EXPECT_EQ(Stars(3), c.stars) << "the latest win's stars replace a better count";
        EXPECT_EQ(Object("Star1")->activeSelf(), c.star1);
        EXPECT_EQ(Object("Star2")->activeSelf(), c.star2);
        EXPECT_EQ(Object("Star3")->activeSelf(), c.star3);
        EXPECT_EQ(Stars(2), 0) << "other levels keep theirs";
    }
}

TEST_F(ResultScreenTest, ScoreAndBonusByMode) {
    struct Case {
        int mode;
        const char* shown;
        int profileGain;
    };
    // In mode 2 the shown score doubles from 300 to 600. Play has already credited the first 300,
    // so the profile gains the second 300 plus 9 from the bonus of 95; in mode 1 it gains just the
    // 9.
    for (Case c : {Case{1, "300", 9}, Case{2, "600", 309}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        PreferenceStore::SetInt(PrefKeys::ModePlay, c.mode);
        // The gain of the previous mode has been saved, so the score goes back to 1000 before each
        // run.
        EditRecord<PlayerDb>([](PlayerDb& p) { p.Score = 1000; });
        Open({.level = 2, .score = 300, .bonus = 95});
        EXPECT_EQ(TextOf("txtScore"), c.shown);
        EXPECT_EQ(TextOf("txtBonus"), "+9");
        EXPECT_EQ(LoadRecord<PlayerDb>().Score, 1000 + c.profileGain);
        EXPECT_EQ(TextOf("txtHightScore"), std::to_string(1000 + c.profileGain));
    }
}

TEST_F(ResultScreenTest, HeroRisesAtMostOneLevelPerScreenAndNeverPastTwelve) {
    const LevelPlayers table = LoadRecord<LevelPlayers>();
    // The Score in entry n is what a hero of level n has to exceed to rise. Taking the limits from
    // the record keeps the test valid when the table is retuned.
    const int t1 = table.LevelPlayerList[1].Score, t2 = table.LevelPlayerList[2].Score, t11 = table.LevelPlayerList[11].Score;
    struct Case {
        const char* what;
        int level;
        int score;
        bool win;
        int expected;
    };
    const Case cases[] = {
        {"just above the threshold", 1, t1 + 1, true, 2},
        {"equal is not enough", 1, t1, true, 1},
        {"two thresholds passed, one level gained", 1, t2 + 1, true, 2},
        {"a loss raises the hero as well", 1, t1 + 1, false, 2},
        {"the last step", 11, t11 + 1, true, 12},
        {"level 12 is the top", 12, 1'000'000'000, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditRecord<MCDbs>([&](MCDbs& m) { m.MC.at(2).LevelUp = c.level; });
        // The profile's MC selects the hero being played, here kind 3, whose record is entry 2.
        // The outcome below has no score or bonus, so the profile score stays exactly at the
        // tested value.
        EditRecord<PlayerDb>([&](PlayerDb& p) { p.MC = 3; p.Score = c.score; });
        // Health gained in earlier rows stays saved, so the starting value is read afresh for each
        // row.
        const float hp = Hero(LoadRecord<MCDbs>(), 3).HpDefault;
        Open({.win = c.win, .level = 1});
        // Copied rather than bound by reference, because the loaded record is gone at the end of
        // this statement.
        const MCDb hero = Hero(LoadRecord<MCDbs>(), 3);
        EXPECT_EQ(hero.LevelUp, c.expected);
        // Without a rise no health is added. This also avoids looking up a gain for level 12,
        // which has no next step.
        const float gain = c.expected > c.level ? static_cast<float>(table.LevelPlayerList[static_cast<size_t>(c.level)].HpUp) : 0.f;
        EXPECT_FLOAT_EQ(hero.HpDefault, hp + gain);
        EXPECT_EQ(Hero(LoadRecord<MCDbs>(), 1).LevelUp, 1) << "only the hero kind being played";
    }
}

TEST_F(ResultScreenTest, CampaignProgressMovesOnOnlyPastItsEnd) {
    struct Case {
        int lvCamping, level, expected;
    };
    // Replaying level 3 or 5 with progress at 5 changes nothing, while winning level 6 moves it to
    // 6: the higher number is kept.
    for (Case c : {Case{5, 3, 5}, Case{5, 5, 5}, Case{5, 6, 6}, Case{0, 1, 1}}) {
        SCOPED_TRACE("LvCamping " + std::to_string(c.lvCamping) + ", level " + std::to_string(c.level));
        EditRecord<PlayerDb>([&](PlayerDb& p) { p.LvCamping = c.lvCamping; });
        Open({.level = c.level});
        EXPECT_EQ(LoadRecord<PlayerDb>().LvCamping, c.expected);
    }
}

TEST_F(ResultScreenTest, ALossShowsTheLosePanelAndRecordsNothing) {
    // Two stars from an earlier win must survive the loss, although health 0 on a win would store
    // 0.
    EditRecord<SaveMaps>([](SaveMaps& m) { m.SaveMapList.at(0).Star = 2; });
    EditRecord<PlayerDb>([](PlayerDb& p) { p.Score = 40; p.LvCamping = 0; });
    Open({.win = false, .level = 1, .score = 40, .coin = 12, .health = 0, .bonus = 0});
    EXPECT_TRUE(Shown("PanelLose"));
    EXPECT_FALSE(Shown("PanelWin"));
    EXPECT_FALSE(Shown("ContentWinLose"));
    EXPECT_FALSE(Shown("btnContinue"));
    EXPECT_EQ(Stars(1), 2);
    const PlayerDb p = LoadRecord<PlayerDb>();
    EXPECT_EQ(p.Score, 40);
    EXPECT_EQ(p.LvCamping, 0);
    EXPECT_TRUE(Object("btnRetry")->GetComponent<ql::Button>()->Click());
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("Loading")) << "try again replays the level";
}

TEST_F(ResultScreenTest, LikePromptOnLevelFiveUntilAnswered) {
    Open({.level = 4});
    EXPECT_FALSE(Shown("PanelLikeGame"));
    Open({.win = false, .level = 5});
    EXPECT_FALSE(Shown("PanelLikeGame")) << "only after a win";

    // A pointer is used because each Open makes a new screen and a reference could not be moved to
    // it.
    resultScript* screen = &Open({.level = 5});
    EXPECT_TRUE(Shown("PanelLikeGame"));
    screen = &Open({.level = 5});
    EXPECT_TRUE(Shown("PanelLikeGame")) << "asked again while unanswered";
    ASSERT_TRUE(Object("btnNoLike")->GetComponent<ql::Button>()->Click());
    EXPECT_FALSE(Shown("PanelLikeGame"));
    EXPECT_FALSE(Shown("PanelRate"));
    // The answer is kept in the preferences, so it holds for screens opened later and not just for
    // this one.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CheckRate, 0), 1);
    Open({.level = 5});
    EXPECT_FALSE(Shown("PanelLikeGame")) << "answered once is answered for good";

    // Clears the stored answer so that the other choice can be tried; a yes is stored in the same
    // way but leads on to the rating panel.
    PreferenceStore::SetInt(PrefKeys::CheckRate, 0);
    screen = &Open({.level = 5});
    screen->PressYesLike();
    EXPECT_FALSE(Shown("PanelLikeGame"));
    EXPECT_TRUE(Shown("PanelRate"));
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::CheckRate, 0), 1);
    ASSERT_TRUE(Object("btnRateLater")->GetComponent<ql::Button>()->Click());
    EXPECT_FALSE(Shown("PanelRate"));
}

TEST_F(ResultScreenTest, EveryThirdScreenAsksForAnInterstitial) {
    // The count runs across screens, so six of them give two requests, on the third and the sixth.
    for (int i = 0; i < 6; ++i) Open({.level = 1});
    EXPECT_EQ(ads->interstitials, 2);
    PreferenceStore::DeleteKey(PrefKeys::datenow);
    // Three more screens bring the next request due, so an unchanged count shows that the missing
    // preference held it back.
    for (int i = 0; i < 3; ++i) Open({.level = 1});
    EXPECT_EQ(ads->interstitials, 2) << "no ad without both dates";
}

TEST_F(ResultScreenTest, ButtonsLeadOnAndAskForAds) {
    struct Case {
        const char* button;
        const char* scene;
        int levelAfter;
        int bannersHidden;
    };
    const Case cases[] = {
        {"btnReplay", "Loading", 4, 0},
        {"btnMenu", "MainMenu", 4, 1},
        {"btnContinue", "Loading", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Starts each row from the same ad count; what earlier rows and buttons left there would
        // otherwise shift when an ad is due.
        PreferenceStore::SetInt(PrefKeys::CountAdmod, 1);
        ads->interstitials = ads->bannersHidden = 0;
        // Set before each row so that the "btnContinue" row can show that going on to the next
        // level clears it.
        PublicClass::IsTryGame = true;
        Open({.level = 4});
        ASSERT_TRUE(Object(c.button)->GetComponent<ql::Button>()->Click());
        // A single frame is enough to change the scene and short enough to catch "Loading" before
        // it moves on by itself.
        Frames(1);
        EXPECT_EQ(ads->interstitials, 1);
        EXPECT_EQ(ads->bannersHidden, c.bannersHidden);
        EXPECT_TRUE(engine->IsSceneLoaded(c.scene));
        EXPECT_FALSE(engine->IsSceneLoaded("winloseMenu"));
        EXPECT_EQ(PublicClass::level, c.levelAfter);
        if (std::string(c.button) == "btnContinue") {
            EXPECT_FALSE(PublicClass::IsTryGame);
        }
        Frames(60);  // let the loading screen finish before the next case opens its own scenes
    }

    // A replay type outside 1 to 3 only asks for the ad.
    resultScript& screen = Open({.level = 2});
    ads->interstitials = 0;
    screen.ReplayClick(4);
    Frames(1);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_TRUE(engine->IsSceneLoaded("winloseMenu"));

    // After the last campaign level "Next" leads to the hub.
    const int last = static_cast<int>(LoadRecord<SaveMaps>().SaveMapList.size());
    Open({.level = last}).SelectMain();
    Frames(1);
    EXPECT_TRUE(engine->IsSceneLoaded("MainMenu"));
    // The level must not move on to last + 1, for which there is no entry.
    EXPECT_EQ(PublicClass::level, last);
}

TEST_F(ResultScreenTest, DoubleGoldPaysOnlyForAVideoWatchedToTheEnd) {
    EditRecord<PlayerDb>([](PlayerDb& p) { p.Coin = 500; });
    resultScript& screen = Open({.level = 1, .coin = 40});
    screen.setCointX2();
    EXPECT_EQ(TextOf("txtGold"), "80");
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 500) << "showing twice the gold pays nothing";

    ASSERT_TRUE(Object("btnVideo")->GetComponent<ql::Button>()->Click());
    screen.PlayVideo();  // a second press while the video is open asks for nothing more
    ASSERT_EQ(ads->videos.size(), 1u);
    // Answering the first request, even with false, frees the button again, which is why the next
    // press reaches the service.
    ads->videos[0](false, "HouseAds");
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 500) << "a skipped video pays nothing";
    EXPECT_FALSE(screen.videoClaimed());

    screen.PlayVideo();
    ASSERT_EQ(ads->videos.size(), 2u);
    ads->videos[1](true, "HouseAds");
    // The video pays the level's gold once more, 500 + 40 = 540, and not the 80 on display.
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 540);
    EXPECT_EQ(LoadRecord<PlayerDb>().Score, 0) << "the reward keeps what the screen recorded";
    // The payout saves the profile again, so the progress recorded when the screen opened must
    // still be there afterwards.
    EXPECT_EQ(LoadRecord<PlayerDb>().LvCamping, 1);
    // The display was doubled before the video, and the payout must not double it again to 160.
    EXPECT_EQ(TextOf("txtGold"), "80");
    EXPECT_TRUE(screen.videoClaimed());
    screen.PlayVideo();
    EXPECT_EQ(ads->videos.size(), 2u) << "once per result screen";

    // A video that reports after the screen closed changes nothing.
    Open({.level = 1, .coin = 40}).PlayVideo();
    // The callback is copied and outlives the screen, so when it is called it has to notice that
    // the screen is gone and leave the profile at 540.
    auto late = ads->videos.back();
    engine->LoadScene("ResultTestNoHero");
    Frames(2);
    late(true, "HouseAds");
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 540);

    ql::Settings::Override("online", "false");
    resultScript& offline = Open({.level = 1, .coin = 40});
    offline.PlayVideo();
    // The setting is process-wide and goes back before the checks, so no failure among them can
    // leave it switched off.
    ql::Settings::Override("online", "true");
    // Two videos came from the first screen and one from the late case; the offline press must add
    // none.
    EXPECT_EQ(ads->videos.size(), 3u);
    EXPECT_EQ(offline.txtVideo->text, "No connection - try again later");

    Open({.level = 1, .coin = 0});
    EXPECT_FALSE(Shown("btnVideo")) << "no gold, nothing to double";
}

TEST_F(ResultScreenTest, WithoutAHeroTheScreenRecordsOnItsOwnProfile) {
    EditRecord<PlayerDb>([](PlayerDb& p) { p.Score = 10; p.LvCamping = 0; });
    resultScript& screen = Open({.level = 1, .bonus = 50}, "ResultTestNoHero");
    EXPECT_NE(screen.heroProfile(), nullptr);
    // With no hero in the scene the screen falls back on a player component on its own object and
    // records the win there.
    EXPECT_EQ(screen.heroProfile(), screen.gameObject().GetComponent<player>());
    const PlayerDb p = LoadRecord<PlayerDb>();
    // A tenth of the bonus of 50 is added to the 10 points saved before.
    EXPECT_EQ(p.Score, 15);
    EXPECT_EQ(p.LvCamping, 1);
}

TEST_F(ResultScreenTest, ADamagedRecordIsKeptAsideAndTheScreenCarriesOnFromTheShippedCopy) {
    for (const std::string_view record : {SaveMaps::RecordName, PlayerDb::RecordName, MCDbs::RecordName}) {
        struct {
            std::string_view record;
        } c{record};
        SCOPED_TRACE(std::string(c.record));
        // Each round starts from an empty data directory and a cleared DataRader, so the file
        // counted below stems from this round alone.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        DataRader::ForgetDamagedFiles();
        EditRecord<PlayerDb>([](PlayerDb& p) { p.Score = 5000; });
        // The path is where the record would be saved. The write that follows stands in its own
        // block, which closes the stream and brings the text to disk before the screen loads it.
        const auto file = DataRader::SavedFilePath(DataRader::RecordName(c.record));
        { std::ofstream(file) << "not a record\n"; }
        // Logging is silenced just while the damaged file is being loaded, and restored before the
        // checks.
        auto previous = ql::Log::SetSink([](ql::Log::Level, std::string_view) {});
        Open({.level = 1, .health = 90, .bonus = 300});
        ql::Log::SetSink(previous);
        EXPECT_TRUE(Shown("PanelWin"));
        EXPECT_TRUE(Shown("Star3"));
        EXPECT_EQ(TextOf("txtBonus"), "+30");
        std::vector<std::filesystem::path> aside;
        // The kept file has the original name followed by ".corrupt-" and a varying ending, so it
        // is found by its beginning.
        for (const auto& e : std::filesystem::directory_iterator(dataDir))
            if (e.path().filename().string().starts_with(file.filename().string() + ".corrupt-")) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u) << "the unreadable file is kept aside, nothing is lost";
        std::ifstream in(aside[0]);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "not a record\n");
        EXPECT_EQ(LoadRecord<PlayerDb>().LvCamping, 1);
        // Progress and stars must have been saved whichever of the three records was damaged: the
        // unaffected ones as usual, the damaged one starting from its shipped copy.
        EXPECT_EQ(Stars(1), 3);
    }
}

TEST_F(ResultScreenTest, StingPlaysOnceAndTheSourceFollowsTheMusicVolume) {
    // The two volumes differ so that the 0.7 expected below can come only from the music setting.
    PublicClass::sound = 0.2f;
    PublicClass::music = 0.7f;
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        resultScript& screen = Open({.win = win, .level = 1});
        ASSERT_NE(screen.audioSource(), nullptr);
        EXPECT_EQ(screen.audioSource()->playingCount(), 1) << (win ? screen.soundWin : screen.soundLose);
        EXPECT_FLOAT_EQ(screen.audioSource()->volume(), 0.7f);
        PublicClass::music = 0.1f;
        // The change is made while the screen is open, and one frame later the source must have
        // taken it over.
        Frames(1);
        EXPECT_FLOAT_EQ(screen.audioSource()->volume(), 0.1f);
        // Put back for the second round, which expects 0.7 again when its screen opens.
        PublicClass::music = 0.7f;
    }
}
