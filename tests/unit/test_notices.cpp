// The notice boxes: the confirmation box "NotifyBoxGame" (and the shops' small "notifyBox") shows
// the shipped notice of PublicClass::indexNotify and answers by its type and id; the alert box
// "NotifyBoxBuySuccess" shows the alert of PublicClass::indexAlertShop and its OK leads on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "data/DataRader.h"
#include "data/Notifys.h"
#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "economy/WheelVideoOffer.h"
#include "menus/CharacterDeleter.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using ql::PreferenceStore;

namespace {
struct FakeSlots : CharacterDeleter {
    int deletes = 0;
    void actionDelete() override { ++deletes; }
};
struct FakeWheel : WheelVideoOffer {
    int skips = 0;
    void actionSkipWatchVideo() override { ++skips; }
};
}  // namespace

class NoticeBoxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        // Stand-ins for the screens the boxes lead to.
        for (const char* name : {"Screen", "PauseMenuStub", "SpinWheel", "ChoseCharacter", "shopMenu", "UpgradeMenu"})
            ql::SceneRegistry::RegisterScene(name, [name](ql::Engine& e) { e.CreateObject(std::string(name) + "Root"); });
        engine->LoadScene("Screen");
        Frames(1);
    }
    void TearDown() override {
        RegisterContent();
        PublicClass::indexNotify = PublicClass::indexAlertShop = 0;
        PublicClass::ScenePrev.clear();
        PublicClass::SceneNext.clear();
        PublicClass::stringNotify = nullptr;
        ql::Time::SetTimeScale(1.f);
        EngineTest::TearDown();
    }

    void Open(const char* box, int indexNotify, const char* prev = "PauseMenuStub", const char* next = "ChoseCharacter") {
        PublicClass::indexNotify = indexNotify;
        PublicClass::ScenePrev = prev;
        PublicClass::SceneNext = next;
        engine->LoadScene(box, ql::LoadSceneMode::Additive);
        Frames(2);
        ASSERT_TRUE(engine->IsSceneLoaded(box));
    }
    ql::GameObject* Object(const char* name) const { return engine->FindIncludingInactive(name); }
    std::string TextOf(const char* name) const {
        auto* o = Object(name);
        auto* t = o ? o->GetComponentInChildren<ql::Text>(true) : nullptr;
        return t ? t->text : std::string("<no text ") + name + ">";
    }
    bool Tap(const char* name) {
        auto* o = engine->Find(name);
        auto* b = o ? o->GetComponent<ql::Button>() : nullptr;
        return b && b->Click();
    }
    int Copies(const char* scene) const {
        int n = 0;
        for (auto* s : engine->LoadedScenes()) n += s->name() == scene;
        return n;
    }
    static std::string Shipped(int id) {
        for (const NotifyDb& n : DataRader::Load<Notifys>(DataRader::RecordName(Notifys::RecordName)).NotifyDbList)
            if (n.Id == id) return n.Content;
        return {};
    }
};

// Each type labels and wires the buttons its own way; a notice that is not shipped leaves the
// box as built, with buttons that do nothing.
TEST_F(NoticeBoxTest, TheNoticeTypeDecidesTheButtonsAndTheText) {
    // Type 2 is not shipped: a saved message list stands in for the shipped one.
    Notifys saved = DataRader::Load<Notifys>(DataRader::RecordName(Notifys::RecordName));
    saved.NotifyDbList.push_back(NotifyDb{});
    saved.NotifyDbList.back().Id = 50;
    saved.NotifyDbList.back().Type = 2;
    saved.NotifyDbList.back().Content = "Only an Ok that answers No.";
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName(Notifys::RecordName), saved));
    PublicClass::stringNotify = "Received 500 Gold";

    struct Case {
        int id;
        bool twoButtons;
        const char* noLabel;
        std::string text;
        bool okReopensPrev;  // the single button answers No
    };
    const Case cases[] = {
        {1, true, "No", Shipped(1), true},
        {50, false, "Ok", "Only an Ok that answers No.", true},
        {5, false, "Ok", Shipped(5), false},
        {8, false, "Ok", "Received 500 Gold", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("notice " + std::to_string(c.id));
        ASSERT_FALSE(c.text.empty());
        Open("NotifyBoxGame", c.id);
        Frames(1);
        EXPECT_EQ(TextOf("Content"), c.text);
        EXPECT_EQ(Object("BtnYes") != nullptr, c.twoButtons);
        if (c.twoButtons) {
            EXPECT_EQ(TextOf("BtnYes"), "Yes");
        }
        EXPECT_EQ(TextOf("BtnNo"), c.noLabel);
        ASSERT_TRUE(Tap("BtnNo"));
        Frames(1);
        EXPECT_FALSE(engine->IsSceneLoaded("NotifyBoxGame"));
        EXPECT_EQ(engine->IsSceneLoaded("PauseMenuStub"), c.okReopensPrev);
        EXPECT_TRUE(engine->IsSceneLoaded("Screen"));
        if (engine->IsSceneLoaded("PauseMenuStub")) engine->UnloadScene("PauseMenuStub");
        Frames(1);
    }

    Open("NotifyBoxGame", 999);
    EXPECT_EQ(TextOf("Content"), "");
    EXPECT_EQ(TextOf("BtnYes"), "Yes");
    Tap("BtnYes");
    Tap("BtnNo");
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("NotifyBoxGame")) << "an unknown notice wires no actions";
    EXPECT_FALSE(engine->IsSceneLoaded("ChoseCharacter"));
}

// A type-3 notice in the shops' small box: one "Ok" that only closes that box.
TEST_F(NoticeBoxTest, ATypeThreeNoticeHasOneOkThatOnlyClosesTheBox) {
    ql::Time::SetTimeScale(0.f);
    Open("notifyBox", 5);
    EXPECT_EQ(Object("BtnYes"), nullptr);
    EXPECT_EQ(TextOf("BtnNo"), "Ok");
    EXPECT_EQ(TextOf("Content"), Shipped(5));
    ASSERT_TRUE(Tap("BtnNo"));
    Frames(1);
    EXPECT_FALSE(engine->IsSceneLoaded("notifyBox"));
    EXPECT_FALSE(engine->IsSceneLoaded("PauseMenuStub")) << "nothing is reopened";
    EXPECT_TRUE(engine->IsSceneLoaded("Screen"));
    EXPECT_EQ(ql::Time::timeScale(), 0.f) << "Ok leaves the time scale alone";
}

// The special ids: 100 (delete a character), 101 (quit) and 102 (the wheel's video offer).
TEST_F(NoticeBoxTest, SpecialNoticesReachTheirScreens) {
    FakeSlots slots;
    FakeWheel wheel;

    Open("NotifyBoxGame", 100, "SelectCharacter", "SelectCharacter");
    ASSERT_TRUE(Tap("BtnYes"));
    ASSERT_TRUE(Tap("BtnYes"));
    EXPECT_EQ(slots.deletes, 1) << "one answer per box";
    engine->UnloadScene("NotifyBoxGame");
    Frames(1);
    Open("NotifyBoxGame", 100, "SelectCharacter", "SelectCharacter");
    ASSERT_TRUE(Tap("BtnNo"));
    Frames(1);
    EXPECT_TRUE(engine->IsSceneLoaded("MainMenu")) << "No to a delete reloads the hub";
    EXPECT_EQ(engine->LoadedScenes().size(), 1u);

    ql::Time::SetTimeScale(0.f);
    Open("NotifyBoxGame", 102, "SpinWheel", "SpinWheel");
    ASSERT_TRUE(Tap("BtnNo"));
    Frames(1);
    EXPECT_EQ(wheel.skips, 1);
    EXPECT_TRUE(engine->IsSceneLoaded("SpinWheel"));
    EXPECT_FALSE(engine->IsSceneLoaded("NotifyBoxGame"));
    EXPECT_EQ(ql::Time::timeScale(), 0.f);
    engine->UnloadScene("SpinWheel");
    Open("NotifyBoxGame", 102, "SpinWheel", "SpinWheel");
    ASSERT_TRUE(Tap("BtnYes"));
    Frames(1);
    EXPECT_EQ(wheel.skips, 1) << "Yes keeps the video step";
    EXPECT_EQ(Copies("SpinWheel"), 1);
    EXPECT_FALSE(engine->IsSceneLoaded("NotifyBoxGame"));
    EXPECT_EQ(ql::Time::timeScale(), 1.f);

    Open("NotifyBoxGame", 101, "settingMenu", "StartGame");
    EXPECT_FALSE(engine->quitRequested());
    ASSERT_TRUE(Tap("BtnYes"));
    EXPECT_TRUE(engine->quitRequested());
}

// Esc (the virtual button "Pause") answers the box as its lower button does.
TEST_F(NoticeBoxTest, EscAnswersNo) {
    Open("NotifyBoxGame", 2);
    engine->input().SetButton("Pause", true, 3);
    Frames(1);
    engine->input().SetButton("Pause", false, 3);
    Frames(1);
    EXPECT_FALSE(engine->IsSceneLoaded("NotifyBoxGame"));
    EXPECT_TRUE(engine->IsSceneLoaded("PauseMenuStub"));
}

// Every alert code: its text and where its OK leads.
TEST_F(NoticeBoxTest, AlertCodesShowTheirTextAndTheirOkLeadsOn) {
    struct Case {
        int code;
        const char* text;
        bool boxCloses;
        const char* opens;        // a scene the OK opens, or nullptr
        bool screenStays;         // the scene under the box is still there
        int indexChooseHero;      // expected "IndexChooseHero" (3 when left alone)
        int indexPanel;           // expected "indexPanel" (7 when left alone)
    };
    const Case cases[] = {
        {1, "Buy Success!", true, nullptr, true, 3, 7},
        {2, "Not enough gem, you need to buy more!!", true, nullptr, true, 3, 7},
        {3, "You need to enter a character name", true, "ChoseCharacter", false, 3, 7},
        {4, "Max only create 5 characters", true, "MainMenu", false, -1, 7},
        {5, "Not enough gem, you need to buy more!!", true, "shopMenu", true, -1, 3},
        {10, "Not enough gold, you need to buy more!!", true, "UpgradeMenu", true, 3, 7},
        {11, "Not enough gold!!", true, nullptr, true, 3, 7},
        {12, "Check connect internet!", true, nullptr, true, 3, 7},
        {13, "You need to choose a character!", true, nullptr, true, 3, 7},
        {7, "", true, nullptr, true, 3, 7},
        {0, "", false, nullptr, true, 3, 7},
        {-2, "", false, nullptr, true, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("alert " + std::to_string(c.code));
        engine->LoadScene("Screen");
        Frames(1);
        PreferenceStore::SetInt(PrefKeys::IndexChooseHero, 3);
        PreferenceStore::SetInt(PrefKeys::indexPanel, 7);
        PublicClass::indexAlertShop = c.code;
        engine->LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
        Frames(2);
        EXPECT_EQ(TextOf("Content"), c.text);
        ASSERT_TRUE(Tap("PressOkBuySuccess"));
        Frames(1);
        EXPECT_EQ(!engine->IsSceneLoaded("NotifyBoxBuySuccess"), c.boxCloses);
        if (c.opens) {
            EXPECT_TRUE(engine->IsSceneLoaded(c.opens));
        }
        EXPECT_EQ(engine->IsSceneLoaded("Screen"), c.screenStays);
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexChooseHero, 0), c.indexChooseHero);
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::indexPanel, 0), c.indexPanel);
    }
}

// Alert 10 is raised inside "UpgradeMenu": its OK closes the box and leaves that one screen,
// rather than opening a second copy that would save over the first.
TEST_F(NoticeBoxTest, NotEnoughGoldInsideTheUpgradeScreenKeepsOneCopyOfIt) {
    engine->LoadScene("UpgradeMenu", ql::LoadSceneMode::Additive);
    Frames(1);
    PublicClass::indexAlertShop = 10;
    engine->LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
    Frames(2);
    ASSERT_TRUE(Tap("PressOkBuySuccess"));
    Frames(1);
    EXPECT_FALSE(engine->IsSceneLoaded("NotifyBoxBuySuccess"));
    EXPECT_EQ(Copies("UpgradeMenu"), 1);
}
