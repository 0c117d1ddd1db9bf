// The pause group over a running level (pauseOnClick, PauseMenuGame, "PauseMenu" with
// pauseMenuControll) and the mode picker MenuGame with its power countdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "campaign/CampingControl.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "menus/MenuGame.h"
#include "menus/pauseMenuControll.h"
#include "menus/pauseOnClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Ads.h"

using ql::PreferenceStore;

namespace {
// The advert service the tests install in place of a real one. It counts interstitials and banner
// hides and shows nothing, so a test can check how often an action asked for an advert.
class RecordingAds : public AdService {
public:
    int interstitials = 0;
    int bannersHidden = 0;
    void ShowInterstitial() override { ++interstitials; }
    void ShowBanner(BannerPosition, BannerSize) override {}
    void HideBanner() override { ++bannersHidden; }
    // The callback runs inside the call with false, so a caller gets its answer at once and no
    // later frame has to deliver it.
    void ShowRewardedVideo(RewardedVideoCallback onClosed) override { onClosed(false, "test"); }
    bool FullScreenShowing() const override { return false; }
    bool BannerShowing() const override { return false; }
};
}  // namespace

// Starts the engine with the game's content and a recording advert service, then gives the tests
// small steps for driving a level: start it, press pause, tap a button by object name, read the
// clock. The picker tests below build on the same setup.
class PauseTest : public EngineTest {
protected:
    void SetUp() override {
        // SDL's dummy driver plays without a sound device. It has to be in the environment before
        // the engine starts, because SDL reads it when audio opens.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        RegisterContent();
        // The hero choice is registered as a scene with a single root object, which is enough to
        // see that it was loaded. The lambda copies the pointer to the literal, so it stays usable
        // after this loop has ended.
        for (const char* name : {"ChoseCharacter"})
            ql::SceneRegistry::RegisterScene(name, [name](ql::Engine& e) { e.CreateObject(std::string(name) + "Root"); });
        auto recorder = std::make_unique<RecordingAds>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards and
        // the service belongs to Ads from then on.
        ads = recorder.get();
        Ads::Use(std::move(recorder));
    }
    // Time scale, notice data, advert service and clock are static state that outlives the engine.
    // A test that ends while paused would otherwise hand a time scale of 0 to the next one.
    void TearDown() override {
        Ads::Use(nullptr);
        RegisterContent();
        ql::Time::SetTimeScale(1.f);
        PublicClass::indexNotify = 0;
        PublicClass::ScenePrev.clear();
        PublicClass::SceneNext.clear();
        ql::WallClock::UseSystemClock();
        EngineTest::TearDown();
    }

    /// Level 1 with the profile's hero kind, run until its clock runs.
    void PlayLevel(int heroKind = 1) {
        // The stored profile is loaded, changed only in its hero kind and saved again before the
        // scene loads, so the rest of the record keeps its values.
        PlayerDb profile = DataRader::Load<PlayerDb>(DataRader::RecordName(PlayerDb::RecordName));
        profile.MC = heroKind;
        ASSERT_TRUE(DataRader::Save(DataRader::RecordName(PlayerDb::RecordName), profile));
        PublicClass::level = 1;
        engine->LoadScene("Game");
        // At the 60 frames a second that Run also uses, this is three seconds, after which the
        // level must have set its start flag.
        Frames(180);
        ASSERT_NE(CampingControl::InstanceCampingControl, nullptr);
        ASSERT_TRUE(CampingControl::InstanceCampingControl->start);
    }
    // Holds the button for one frame and then releases it, so that another call counts as a fresh
    // press. The two frames after the release let an overlay open or close before the test looks.
    void PressPause() {
        engine->input().SetButton("Pause", true, 5);
        Frames(1);
        engine->input().SetButton("Pause", false, 5);
        Frames(2);
    }
    // False when the object is missing, has no Button or the click is refused. Callers assert on
    // the result, so a renamed object fails at the tap and not at some later check.
    bool Tap(const char* name) {
        auto* o = engine->Find(name);
        auto* b = o ? o->GetComponent<ql::Button>() : nullptr;
        return b && b->Click();
    }
    // The time left in the level: it falls while the level runs and stands still while time is
    // frozen. A level must be loaded, as the instance is used without a check.
    double Clock() const { return CampingControl::InstanceCampingControl->TimeEnd; }
    // IsSceneLoaded can't tell one overlay from two stacked ones, so the tests against double
    // opening count the scenes by name.
    int Copies(const char* scene) const {
        int n = 0;
        for (auto* s : engine->LoadedScenes()) n += s->name() == scene;
        return n;
    }

    // Not owned; it points into the service handed to Ads in SetUp.
    RecordingAds* ads = nullptr;
};

// Restart asks first; No comes back to the pause overlay with the level still frozen, Yes
// unfreezes it and starts the level again through "Loading".
TEST_F(PauseTest, RestartAsksFirstAndTheLevelStaysFrozenUntilYes) {
    PlayLevel();
    PressPause();
    ASSERT_TRUE(engine->IsSceneLoaded("PauseMenu"));
    EXPECT_EQ(ql::Time::timeScale(), 0.f);
    // Compared for exact equality later on. With a time scale of 0 not even a tiny amount may come
    // off the clock, so no tolerance is given.
    const double clock = Clock();
    Frames(30);
    EXPECT_EQ(Clock(), clock) << "the level clock stops";

    ASSERT_TRUE(Tap("Restart_OnClick"));
    Frames(2);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_FALSE(engine->IsSceneLoaded("PauseMenu"));
    ASSERT_TRUE(engine->IsSceneLoaded("NotifyBoxGame"));
    EXPECT_EQ(PublicClass::indexNotify, 1);
    EXPECT_EQ(ql::Time::timeScale(), 0.f);
    // The same press reaches both the box and the level's pause button. The box must close and
    // exactly one overlay must be left.
    PressPause();
    EXPECT_EQ(Copies("PauseMenu"), 1) << "Esc over the box answers No; the pause button adds no second overlay";
    EXPECT_FALSE(engine->IsSceneLoaded("NotifyBoxGame"));

    ASSERT_TRUE(Tap("Restart_OnClick"));
    Frames(2);
    ASSERT_TRUE(Tap("BtnNo"));
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("PauseMenu"));
    EXPECT_FALSE(engine->IsSceneLoaded("NotifyBoxGame"));
    EXPECT_EQ(ql::Time::timeScale(), 0.f);
    Frames(30);
    EXPECT_EQ(Clock(), clock);

    ASSERT_TRUE(Tap("Restart_OnClick"));
    Frames(2);
    ASSERT_TRUE(Tap("BtnYes"));
    // Checked straight after the tap with no frame in between: the click itself has to restore the
    // time scale.
    EXPECT_EQ(ql::Time::timeScale(), 1.f);
    // Stops on the first frame that has "Loading", before the level can replace it again. The
    // limit of 200 frames turns a load that never comes into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 200 && !engine->IsSceneLoaded("Loading"); ++i) Frames(1);
    EXPECT_TRUE(engine->IsSceneLoaded("Loading"));
    EXPECT_FALSE(engine->IsSceneLoaded("Game"));
}

// Continue, by button or by Esc, unfreezes and closes; Esc opens the overlay again.
TEST_F(PauseTest, EscOpensAndClosesThePauseOverlay) {
    PlayLevel();
    PressPause();
    ASSERT_TRUE(engine->IsSceneLoaded("PauseMenu"));
    PressPause();
    EXPECT_FALSE(engine->IsSceneLoaded("PauseMenu"));
    EXPECT_EQ(ql::Time::timeScale(), 1.f);
    // Read after the overlay has closed, so the sixty frames that follow, about a second, must
    // bring the clock below it.
    const double clock = Clock();
    Frames(60);
    EXPECT_LT(Clock(), clock) << "the clock runs again";
    ASSERT_TRUE(Tap("btnPause"));
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("PauseMenu"));
    ql::AudioSource* camera = engine->FindWithTag("MainCamera")->GetComponent<ql::AudioSource>();
    // Counted just before the tap and compared before another frame runs, so the click sound can't
    // have ended and other sounds can't have changed the number.
    const int sounding = camera->playingCount();
    ASSERT_TRUE(Tap("Continue_OnClick"));
    EXPECT_EQ(camera->playingCount(), sounding + 1) << "the button clicks on the camera's speaker";
    Frames(1);
    EXPECT_FALSE(engine->IsSceneLoaded("PauseMenu"));
    EXPECT_EQ(ql::Time::timeScale(), 1.f);
}

// Other level and main menu ask with notices 2 and 4; the main menu of a level played with an
// unowned hero kind leads to the hero choice.
TEST_F(PauseTest, OtherLevelAndMainMenuAskWithTheirNotices) {
    PlayLevel(2);
    // Kind 2 counts as owned only with this preference at 1, so 0 sends its main menu choice to
    // the hero choice.
    PreferenceStore::SetInt(PrefKeys::IsBuySuccessCung, 0);
    PressPause();
    ASSERT_TRUE(Tap("OtherLevel_OnClick"));
    Frames(2);
    EXPECT_EQ(PublicClass::indexNotify, 2);
    EXPECT_EQ(PublicClass::SceneNext, "MainMenu");
    EXPECT_EQ(PublicClass::ScenePrev, "PauseMenu");
    ASSERT_TRUE(Tap("BtnNo"));
    Frames(2);
    ASSERT_TRUE(Tap("Main_Onclick"));
    Frames(2);
    EXPECT_EQ(PublicClass::indexNotify, 4);
    EXPECT_EQ(PublicClass::SceneNext, "ChoseCharacter") << "the bow hero is not owned";
    // The counts run over the whole test: two questions asked and two interstitials, but only one
    // banner hidden.
    EXPECT_EQ(ads->interstitials, 2);
    EXPECT_EQ(ads->bannersHidden, 1);
    ASSERT_TRUE(Tap("BtnYes"));
    for (int i = 0; i < 200 && !engine->IsSceneLoaded("ChoseCharacter"); ++i) Frames(1);
    EXPECT_TRUE(engine->IsSceneLoaded("ChoseCharacter"));
    // The new scene must be the only one left, so the level and the box that lay over it are both
    // gone.
    EXPECT_EQ(engine->LoadedScenes().size(), 1u);
    EXPECT_EQ(ql::Time::timeScale(), 1.f);

    struct Case {
        int kind;
        const char* key;
        int owned;
        const char* next;
    };
    // Kinds 1 and 3 reach the main menu without a purchase flag, while 2, 4 and 5 need theirs to
    // be exactly 1: kind 5 with a stored 2 still goes to the hero choice. Kinds 0 and 6 lie
    // outside the known range and go there too.
    for (Case c : {Case{1, nullptr, 0, "MainMenu"}, Case{3, nullptr, 0, "MainMenu"}, Case{2, PrefKeys::IsBuySuccessCung, 1, "MainMenu"},
                   Case{2, PrefKeys::IsBuySuccessCung, 0, "ChoseCharacter"}, Case{4, PrefKeys::IsBuySuccessSung, 1, "MainMenu"},
                   Case{4, PrefKeys::IsBuySuccessSung, 0, "ChoseCharacter"}, Case{5, PrefKeys::IsBuySuccessPhep, 1, "MainMenu"},
                   Case{5, PrefKeys::IsBuySuccessPhep, 2, "ChoseCharacter"}, Case{0, nullptr, 0, "ChoseCharacter"},
                   Case{6, nullptr, 0, "ChoseCharacter"}}) {
        // Rows without a key leave the preferences as the rows before them left them.
        if (c.key) PreferenceStore::SetInt(c.key, c.owned);
        EXPECT_EQ(pauseMenuControll::MainMenuFor(c.kind), c.next) << "kind " << c.kind << " owned " << c.owned;
    }
}

// A pause button of its own wires itself when it starts.
TEST_F(PauseTest, APauseButtonOfItsOwnWiresItself) {
    ql::SceneRegistry::RegisterScene("PauseButtonTest", [](ql::Engine& e) {
        // The scene holds nothing but this button, with no level behind it. Button is added first,
        // so it is already on the object when pauseOnClick starts.
        ql::GameObject& go = e.CreateObject("PauseButton");
        go.AddComponent<ql::Button>();
        go.AddComponent<pauseOnClick>();
    });
    engine->LoadScene("PauseButtonTest");
    Frames(2);
    ASSERT_TRUE(Tap("PauseButton"));
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("PauseMenu"));
    EXPECT_EQ(ql::Time::timeScale(), 0.f);
    // Click is called on the button directly, so the open overlay can't shield it. The second
    // press must leave one overlay, not two.
    ASSERT_TRUE(Tap("PauseButton"));
    Frames(2);
    EXPECT_EQ(Copies("PauseMenu"), 1);
}

// Opens the mode picker with a chosen power readout and reads its two texts back through the
// scene, as a player would see them.
class ModePickerTest : public PauseTest {
protected:
    // ApplySceneChanges creates the scene's objects without running a frame. That leaves a gap in
    // which the readout and the optional hook can change the picker before the first frame starts
    // it; set any later, they would miss what it reads at its start. The returned reference holds
    // until the next Open replaces the scene.
    MenuGame& Open(const std::string& readout, const std::function<void(MenuGame&)>& before = {}) {
        engine->LoadScene("ModePickerTest");
        engine->ApplySceneChanges();
        auto* picker = engine->FindObjectOfType<MenuGame>();
        EXPECT_NE(picker, nullptr);
        picker->NangLuongText->text = readout;
        if (before) before(*picker);
        Frames(1);
        return *picker;
    }
    std::string Countdown() const { return engine->Find("TimeText")->GetComponent<ql::Text>()->text; }
    std::string Power() const { return engine->Find("NangLuongText")->GetComponent<ql::Text>()->text; }
    /// Runs `seconds` of game time.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// 95/100 counts a minute down, then shows 105/100 and stops; 85/100 counts on to 95 and then
// to 105; 100/100 shows "00:00" and counts nothing.
TEST_F(ModePickerTest, ThePowerReadoutCountsDownAMinuteAtATimeUntilItReachesAHundred) {
    // The runs add up to 1 + 49 + 1 + 8 + 1 = 60 seconds. The readout stays at 95 until the last
    // of them and then gains 10 in one go, ending at 105 because the gain isn't cut off at 100.
    Open("95/100");
    EXPECT_EQ(Countdown(), "01:00");
    Run(1.0);
    EXPECT_EQ(Countdown(), "00:59");
    Run(49.0);
    EXPECT_EQ(Countdown(), "00:10");
    Run(1.0);
    EXPECT_EQ(Countdown(), "00:09");
    Run(8.0);
    EXPECT_EQ(Countdown(), "00:01");
    EXPECT_EQ(Power(), "95/100");
    Run(1.0);
    EXPECT_EQ(Countdown(), "00:00");
    EXPECT_EQ(Power(), "105/100");
    // Two more minutes would bring two more gains if the countdown still ran.
    Run(120.0);
    EXPECT_EQ(Countdown(), "00:00");
    EXPECT_EQ(Power(), "105/100");

    // 85 + 10 = 95 is still below 100, so a second minute starts by itself; 1 + 59 seconds later
    // 95 + 10 = 105 ends it.
    Open("85/100");
    Run(60.0);
    EXPECT_EQ(Power(), "95/100");
    Run(1.0);
    EXPECT_EQ(Countdown(), "00:59") << "a second minute runs";
    Run(59.0);
    EXPECT_EQ(Power(), "105/100");

    Open("100/100");
    EXPECT_EQ(Countdown(), "00:00");
    // One second more than a full countdown, so a hidden one would have shown itself in the
    // readout.
    Run(61.0);
    EXPECT_EQ(Power(), "100/100");
    EXPECT_EQ(Countdown(), "00:00");
}

// The stored mode is marked when the picker starts; a press stores and marks another; the
// advert gate's two dates are written once and kept.
TEST_F(ModePickerTest, ModesAreStoredAndMarkedAndTheAdvertDatesAreWrittenOnce) {
    ql::WallClock::Simulate(*ql::WallClock::ParseLocal("2026-01-05 10:00:00"));
    // Stored before the picker opens, because it reads the mode when it starts.
    PreferenceStore::SetInt(PrefKeys::ModePlay, 2);
    std::string seen;
    MenuGame& picker = Open("40/100", [&](MenuGame& m) {
        // Both pictures are replaced by functions that write a word instead of drawing. This has
        // to happen in the hook, as the picker hands out the pictures for the stored mode when it
        // starts.
        m.ImageCheck = [&seen](ql::Painter&, const ql::Rect&, ql::Color) { seen += "check "; };
        m.ImageNotCheck = [&seen](ql::Painter&, const ql::Rect&, ql::Color) { seen += "ring "; };
    });
    // Clears the record, paints the image once and returns what was called. Comparing with a
    // single word also proves that just one picture was drawn.
    auto shown = [&](ql::Image* image) {
        seen.clear();
        ql::Painter p;
        image->paint(p, {0, 0, 40, 40}, ql::Colors::White);
        return seen;
    };
    EXPECT_EQ(shown(picker.NormalModeGameBtn), "ring ");
    EXPECT_EQ(shown(picker.HardModeGameBtn), "check ");
    ASSERT_TRUE(Tap("PressModePlay1"));
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::ModePlay, 0), 1);
    EXPECT_EQ(shown(picker.NormalModeGameBtn), "check ");
    EXPECT_EQ(shown(picker.HardModeGameBtn), "ring ");
    picker.PressModePlay(3);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::ModePlay, 0), 1) << "other values do nothing";

    // The first date is fixed and doesn't follow the simulated clock, which stands in 2026. The
    // second is the simulated day, written as year, month and day without separators.
    EXPECT_EQ(PreferenceStore::GetString(PrefKeys::datefuture), "20201102");
    EXPECT_EQ(PreferenceStore::GetString(PrefKeys::datenow), "20260105");
    // The clock moves on two months before the picker opens again, so a second write would show as
    // 20260309.
    ql::WallClock::Simulate(*ql::WallClock::ParseLocal("2026-03-09 10:00:00"));
    Open("40/100");
    EXPECT_EQ(PreferenceStore::GetString(PrefKeys::datenow), "20260105") << "written once";

    ASSERT_TRUE(Tap("BackMenuGame"));
    Frames(1);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_TRUE(engine->IsSceneLoaded("ChoseCharacter"));
}
