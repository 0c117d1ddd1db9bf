// Music, sound effects and the settings overlay "settingMenu": the two volumes and the sources
// that follow them, the overlay's way back to the screen that opened it, the exit question, the
// store and support links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "campaign/CampingControl.h"
#include "content/ContentRegistry.h"
#include "data/PublicClass.h"
#include "enemies/soundEnemyControll.h"
#include "hero/soundMainController.h"
#include "menus/SettingMenu.h"
#include "menus/settingControll.h"
#include "menus/soundCampaingControll.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/files/Settings.h"
#include "platform/host/UrlOpener.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"

namespace {
class QuietAds : public AdService {
public:
    void ShowInterstitial() override {}
    void ShowBanner(BannerPosition, BannerSize) override {}
    void HideBanner() override {}
    void ShowRewardedVideo(RewardedVideoCallback onClosed) override { onClosed(false, "test"); }
    bool FullScreenShowing() const override { return false; }
    bool BannerShowing() const override { return false; }
};
}  // namespace

class SettingsTest : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        RegisterContent();
        ql::SceneRegistry::RegisterScene("Hub", [](ql::Engine& e) { e.CreateObject("HubRoot"); });
        Ads::Use(std::make_unique<QuietAds>());
        ql::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        ql::UrlOpener::SetHandler(nullptr);
        Ads::Use(nullptr);
        ql::Time::SetTimeScale(1.f);
        PublicClass::music = PublicClass::sound = 0.4f;
        PublicClass::indexNotify = 0;
        PublicClass::ScenePrev.clear();
        PublicClass::SceneNext.clear();
        EngineTest::TearDown();
    }

    void PlayLevel() {
        PublicClass::level = 1;
        engine->LoadScene("Game");
        Frames(180);
        ASSERT_NE(CampingControl::InstanceCampingControl, nullptr);
    }
    bool Tap(const char* name) {
        auto* o = engine->Find(name);
        auto* b = o ? o->GetComponent<ql::Button>() : nullptr;
        return b && b->Click();
    }
    ql::Slider* SliderNamed(const char* name) {
        auto* o = engine->Find(name);
        return o ? o->GetComponent<ql::Slider>() : nullptr;
    }
    ql::AudioSource* SourceOn(const char* nameOrTag, bool tag = false) {
        ql::GameObject* o = tag ? engine->FindWithTag(nameOrTag) : engine->Find(nameOrTag);
        return o ? o->GetComponent<ql::AudioSource>() : nullptr;
    }
    void Key(int code) {
        engine->input().SetKey(code, true);
        Frames(1);
        engine->input().SetKey(code, false);
        Frames(1);
    }
    void PressPause() {
        engine->input().SetButton("Pause", true, 5);
        Frames(1);
        engine->input().SetButton("Pause", false, 5);
        Frames(2);
    }
    int Copies(const char* scene) const {
        int n = 0;
        for (auto* s : engine->LoadedScenes()) n += s->name() == scene;
        return n;
    }

    std::vector<std::string> opened;
};

// The music slider at 0 silences the level music, the camera's source and the phase horn from
// the next frame on; the hero's and the monsters' sounds follow the other slider and play on.
TEST_F(SettingsTest, MusicAtZeroSilencesTheMusicFromTheNextFrameWhileEffectsPlayOn) {
    PlayLevel();
    ql::GameObject* monster = engine->Spawn("Monster1", {6.f, -2.f});
    ASSERT_NE(monster, nullptr);
    settingControll::Open(*engine, "");
    Frames(2);
    ql::AudioSource* level = SourceOn("Background");
    ql::AudioSource* camera = SourceOn("MainCamera", true);
    ql::AudioSource* hero = SourceOn("Player", true);
    ql::AudioSource* foe = monster->GetComponent<ql::AudioSource>();
    ASSERT_TRUE(level && camera && hero && foe);
    for (ql::AudioSource* s : {level, camera, hero, foe}) EXPECT_FLOAT_EQ(s->volume(), 0.4f);
    EXPECT_TRUE(level->isPlaying());
    EXPECT_EQ(SliderNamed("Music")->value(), 0.4f);
    EXPECT_EQ(engine->Find("MusicValue")->GetComponent<ql::Text>()->text, "40%");

    SliderNamed("Music")->SetValue(0.f);
    EXPECT_EQ(PublicClass::music, 0.f) << "the slider writes straight through";
    EXPECT_FLOAT_EQ(level->volume(), 0.4f) << "the sources take it up after the frame";
    Frames(1);
    EXPECT_EQ(level->volume(), 0.f);
    EXPECT_EQ(camera->volume(), 0.f);
    EXPECT_EQ(engine->Find("MusicValue")->GetComponent<ql::Text>()->text, "0%");
    const int sounding = level->playingCount();
    level->gameObject().GetComponent<soundCampaingControll>()->PlayAudioPhaseStart();
    EXPECT_EQ(level->playingCount(), sounding + 1) << "the horn plays, at the music's volume: silent";

    hero->gameObject().GetComponent<soundMainController>()->PlayDJump();
    monster->GetComponent<soundEnemyControll>()->PlayAudioGetHit();
    Frames(2);
    EXPECT_GE(hero->playingCount(), 1);
    EXPECT_GE(foe->playingCount(), 1);
    EXPECT_FLOAT_EQ(hero->volume(), 0.4f);
    EXPECT_FLOAT_EQ(foe->volume(), 0.4f);

    SliderNamed("soundFx")->SetValue(0.7f);
    Frames(2);
    EXPECT_FLOAT_EQ(hero->volume(), 0.7f);
    EXPECT_FLOAT_EQ(foe->volume(), 0.7f);
    EXPECT_EQ(level->volume(), 0.f);
}

// The keyboard: the music slider has it on opening, Up or Tab passes it on, Left and Right move
// the slider by a tenth; Esc closes the overlay.
TEST_F(SettingsTest, KeysMoveTheSlidersAndEscCloses) {
    engine->LoadScene("Hub");
    Frames(1);
    settingControll::Open(*engine, "");
    Frames(2);
    Key(ql::KeyCodes::Right);
    EXPECT_FLOAT_EQ(PublicClass::music, 0.5f);
    Key(ql::KeyCodes::Down);
    Key(ql::KeyCodes::Left);
    EXPECT_FLOAT_EQ(PublicClass::sound, 0.3f);
    EXPECT_FLOAT_EQ(PublicClass::music, 0.5f);
    PressPause();
    EXPECT_FALSE(engine->IsSceneLoaded("settingMenu"));
    EXPECT_TRUE(engine->IsSceneLoaded("Hub"));
}

// From the pause menu: the overlay takes its place with the level still frozen, and closing it
// brings the pause menu back.
TEST_F(SettingsTest, SettingsFromThePauseMenuReturnToIt) {
    PlayLevel();
    PressPause();
    ASSERT_TRUE(Tap("Setting_OnClick"));
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("settingMenu"));
    EXPECT_FALSE(engine->IsSceneLoaded("PauseMenu"));
    EXPECT_EQ(PublicClass::ScenePrev, "PauseMenu");
    EXPECT_NE(PublicClass::indexNotify, -1);
    EXPECT_EQ(ql::Time::timeScale(), 0.f);
    ASSERT_TRUE(Tap("Close"));
    Frames(2);
    EXPECT_FALSE(engine->IsSceneLoaded("settingMenu"));
    EXPECT_TRUE(engine->IsSceneLoaded("PauseMenu"));
    EXPECT_EQ(ql::Time::timeScale(), 0.f);
    ASSERT_TRUE(Tap("Continue_OnClick"));
    Frames(1);
    EXPECT_EQ(ql::Time::timeScale(), 1.f);
}

// The exit question closes the overlay and set ScenePrev to it; answered No, the overlay is back,
// and closing it still returns to the pause menu (not to itself). Answered Yes, the game quits.
TEST_F(SettingsTest, TheExitQuestionKeepsTheWayBackToThePauseMenu) {
    PlayLevel();
    PressPause();
    ASSERT_TRUE(Tap("Setting_OnClick"));
    Frames(2);
    ASSERT_TRUE(Tap("PressExitGame"));
    Frames(2);
    ASSERT_TRUE(engine->IsSceneLoaded("NotifyBoxGame"));
    EXPECT_FALSE(engine->IsSceneLoaded("settingMenu"));
    EXPECT_EQ(PublicClass::indexNotify, 101);
    EXPECT_EQ(PublicClass::SceneNext, "StartGame");
    ASSERT_TRUE(Tap("BtnNo"));
    Frames(2);
    ASSERT_TRUE(engine->IsSceneLoaded("settingMenu"));
    EXPECT_EQ(PublicClass::ScenePrev, "PauseMenu");
    ASSERT_TRUE(Tap("Close"));
    Frames(2);
    EXPECT_FALSE(engine->IsSceneLoaded("settingMenu"));
    EXPECT_EQ(Copies("PauseMenu"), 1);
    EXPECT_EQ(ql::Time::timeScale(), 0.f) << "still paused, with its menu to continue from";

    ASSERT_TRUE(Tap("Setting_OnClick"));
    Frames(2);
    ASSERT_TRUE(Tap("PressExitGame"));
    Frames(2);
    ASSERT_TRUE(Tap("BtnYes"));
    EXPECT_TRUE(engine->quitRequested());
}

// Opened from the hub, whose own button sets nothing: ScenePrev and indexNotify still hold what
// a level's pause menu left there. Closing only removes the overlay: no stale pause menu over
// the hub, no second hub.
TEST_F(SettingsTest, ClosingOverTheHubNeverBringsBackAStaleScreen) {
    engine->LoadScene("Hub");
    Frames(1);
    struct Case {
        const char* how;
        int indexNotify;
        const char* scenePrev;
        bool byOpen;
    };
    for (Case c : {Case{"the hub's own button, values left by a level", 4, "PauseMenu", false},
                   Case{"the hub's own button, an empty name", 0, "", false},
                   Case{"the loading pop-up route", -1, "Hub", false},
                   Case{"Open from no screen", 4, "PauseMenu", true}}) {
        SCOPED_TRACE(c.how);
        PublicClass::indexNotify = c.indexNotify;
        PublicClass::ScenePrev = c.scenePrev;
        if (c.byOpen) settingControll::Open(*engine, "");
        else engine->LoadScene("settingMenu", ql::LoadSceneMode::Additive);
        Frames(2);
        ASSERT_TRUE(engine->IsSceneLoaded("settingMenu"));
        ASSERT_TRUE(Tap("Close"));
        Frames(2);
        EXPECT_FALSE(engine->IsSceneLoaded("settingMenu"));
        EXPECT_FALSE(engine->IsSceneLoaded("PauseMenu"));
        EXPECT_EQ(Copies("Hub"), 1);
        EXPECT_EQ(engine->LoadedScenes().size(), 1u);
    }
}

// The contact panel and the two links; only https addresses are opened.
TEST_F(SettingsTest, ContactPanelOpensTheStoreAndSupportPages) {
    engine->LoadScene("Hub");
    Frames(1);
    settingControll::Open(*engine, "");
    Frames(2);
    ASSERT_TRUE(Tap("PressShowContact"));
    EXPECT_FALSE(engine->Find("PanelSetting"));
    ASSERT_TRUE(engine->Find("PanelContact"));
    ASSERT_TRUE(Tap("PressMoreGame"));
    ASSERT_TRUE(Tap("PressLinkFB"));
    EXPECT_EQ(opened, (std::vector<std::string>{ql::Settings::String("storeLink"), ql::Settings::String("supportLink")}));
    for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u);
    ASSERT_TRUE(Tap("PressCloseContact"));
    EXPECT_TRUE(engine->Find("PanelSetting"));

    auto* menu = engine->FindObjectOfType<SettingMenu>();
    menu->StoreLink = "http://plain.example/store";
    menu->PressMoreGame();
    menu->FacebookSupport = "javascript:alert(1)";
    menu->PressLinkFB();
    EXPECT_EQ(opened.size(), 2u) << "refused addresses never reach the browser";

    struct Url {
        const char* url;
        bool allowed;
    };
    for (Url u : {Url{"https://www.tavro.example/games", true}, Url{"HTTPS://tavro.example", true}, Url{"https://", false},
                  Url{"https:///path", false}, Url{"http://tavro.example", false}, Url{"file:///etc/passwd", false},
                  Url{"https://tavro.example/a b", false}, Url{"", false}, Url{" https://tavro.example", false}})
        EXPECT_EQ(ql::UrlOpener::Allowed(u.url), u.allowed) << u.url;
}

// The level's music turns to the boss theme once the boss banner shows, and not after the level
// has stopped its music.
TEST_F(SettingsTest, TheBossBannerBringsTheBossTheme) {
    soundCampaingControll* player = nullptr;
    ql::GameObject* banner = nullptr;
    ql::SceneRegistry::RegisterScene("MusicTest", [&](ql::Engine& e) {
        ql::GameObject& go = e.CreateObject("Level");
        auto& music = go.AddComponent<ql::AudioSource>();
        music.SetClip("Music/battle");
        music.loop = true;
        music.playOnAwake = true;
        player = &go.AddComponent<soundCampaingControll>();
        banner = &e.CreateObject("TextIsBoss");
        banner->SetActive(false);
        player->BossBanner = banner;
    });
    engine->LoadScene("MusicTest");
    Frames(3);
    ql::AudioSource* music = player->gameObject().GetComponent<ql::AudioSource>();
    EXPECT_EQ(music->clip, ql::AudioBank::Load("Music/battle"));
    banner->SetActive(true);
    Frames(1);
    EXPECT_EQ(music->clip, ql::AudioBank::Load("Music/boss"));
    EXPECT_TRUE(music->isPlaying());

    engine->LoadScene("MusicTest");
    Frames(3);
    music = player->gameObject().GetComponent<ql::AudioSource>();
    music->Stop();
    banner->SetActive(true);
    Frames(1);
    EXPECT_FALSE(player->bossMusic());
    EXPECT_FALSE(music->isPlaying());
}
