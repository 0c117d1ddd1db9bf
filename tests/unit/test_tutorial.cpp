// The first-level tutorial on the battle screen: its prompts follow the controls the player
// touches (or the keys that drive them), it finishes once and stays hidden after that.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "campaign/TutorialGame.h"
#include "content/ContentRegistry.h"
#include "content/hud/HudButton.h"
#include "content/hud/HudJoystick.h"
#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "platform/files/PreferenceStore.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

using ql::PreferenceStore;

// Play() starts the battle scene, Touch() works a control as a finger would, and Prompt(),
// PanelShown() and Glowing() read the outcome. The readers search inactive objects too, because
// the tutorial hides its parts instead of removing them.
class TutorialTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }
    void TearDown() override {
        // The level is static and outlives the engine of a single test, so it is put back before
        // the next one starts.
        PublicClass::level = 1;
        EngineTest::TearDown();
    }
    // The level is set before the scene loads. The reference belongs to the scene just loaded, so
    // take a new one after each further Play().
    TutorialGame& Play() {
        PublicClass::level = 1;
        engine->LoadScene("Game");
        Frames(2);
        auto* t = engine->FindObjectOfType<TutorialGame>(true);
        EXPECT_NE(t, nullptr);
        return *t;
    }
    std::string Prompt() const {
        auto* o = engine->FindIncludingInactive("TextTutorial");
        auto* t = o ? o->GetComponentInChildren<ql::Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }
    // Goes by the whole hierarchy, so a panel under a hidden parent counts as hidden, and so does
    // one that does not exist.
    bool PanelShown() const {
        auto* o = engine->FindIncludingInactive("PanelTutorialGame");
        return o && o->activeInHierarchy();
    }
    bool Glowing(const char* control) const {
        auto* o = engine->FindIncludingInactive(control);
        auto* glow = o ? o->FindChild("TutorialGlow") : nullptr;
        return glow && glow->activeInHierarchy();
    }
    // A joystick is pressed at its own position and not released; a button gets press and release
    // together. The frame that follows lets the tutorial react before the test reads the prompt.
    void Touch(const char* control) {
        ql::GameObject* o = engine->FindIncludingInactive(control);
        ASSERT_NE(o, nullptr) << control;
        if (auto* stick = o->GetComponent<HudJoystick>()) stick->OnPointerDown(o->transform().position());
        else if (auto* button = o->GetComponent<HudButton>()) {
            button->OnPointerDown({});
            button->OnPointerUp({}, true);
        }
        Frames(1);
    }
};

// Walks through joystick, attack, jump and rush in turn. After each touch the prompt and the glow
// must have moved on to the next control.
TEST_F(TutorialTest, PromptsFollowTheControlsAndPointAtTheNextOne) {
    Play();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Glowing("Joystick"));
    Touch("Joystick");
    EXPECT_EQ(Prompt(), "Press to attack enemy");
    EXPECT_TRUE(Glowing("AttackNormalBtn"));
    EXPECT_FALSE(Glowing("Joystick"));
    Touch("AttackNormalBtn");
    EXPECT_EQ(Prompt(), "Press to jump character");
    EXPECT_TRUE(Glowing("btnJump"));
    Touch("btnJump");
    EXPECT_EQ(Prompt(), "Press to rush character");
    EXPECT_TRUE(Glowing("SkillLuot"));
}

TEST_F(TutorialTest, TheGlowIsARingThatNeverHidesItsControl) {
    Play();
    auto* glow = engine->FindIncludingInactive("Joystick")->FindChild("TutorialGlow");
    ASSERT_NE(glow, nullptr);
    auto* ring = glow->GetComponent<ql::Image>();
    ASSERT_NE(ring, nullptr);
    float brightest = 0.f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The fill's alpha must be exactly 0 in each frame; only the outline's alpha may pulse, or
        // the ring would cover the control beneath it.
        EXPECT_EQ(ring->color.a, 0.f) << "the ring's clear middle turned opaque at frame " << i;
        brightest = std::max<float>(brightest, ring->outlineColor.a);
    }
    EXPECT_GT(brightest, 0.9f);  // the outline still breathes up to full
}

TEST_F(TutorialTest, JumpBeforeAttackGoesStraightToTheRushPrompt) {
    Play();
    Touch("btnJump");
    EXPECT_EQ(Prompt(), "Press to rush character");
    // The rush prompt finishes by the rush button or by the joystick.
    for (const char* finisher : {"SkillLuot", "Joystick"}) {
        SCOPED_TRACE(finisher);
        // The first finisher stores 1 for the tutorial, and the second pass would then open with
        // the panel already hidden; clearing it lets each finisher start afresh.
        PreferenceStore::SetInt(PrefKeys::IsTutorialGame, 0);
        TutorialGame& t = Play();
        Touch("btnJump");
        if (std::string(finisher) == "SkillLuot") t.PressBtnLuot();  // the button may be cooling down
        else Touch(finisher);
        EXPECT_EQ(Prompt(), "Tutorial Complete!");
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsTutorialGame, 0), 1);
    }
}

TEST_F(TutorialTest, CompleteShowsForTwoSecondsThenHides) {
    TutorialGame& t = Play();
    Touch("btnJump");
    t.PressBtnLuot();
    EXPECT_EQ(Prompt(), "Tutorial Complete!");
    Frames(115);  // 1.92 s
    EXPECT_TRUE(PanelShown());
    // 125 frames in all, about 2.08 s at 60 frames a second, which is just past the two seconds.
    Frames(10);
    EXPECT_FALSE(PanelShown());
    Touch("AttackNormalBtn");
    EXPECT_EQ(Prompt(), "Tutorial Complete!") << "finished: nothing changes it any more";
}

TEST_F(TutorialTest, DoneAlreadyHidesThePanelAndNoPromptChanges) {
    // Must be stored before Play(), so that the scene comes up with the tutorial already done.
    PreferenceStore::SetInt(PrefKeys::IsTutorialGame, 1);
    TutorialGame& t = Play();
    EXPECT_FALSE(PanelShown());
    const std::string before = Prompt();
    Touch("Joystick");
    Touch("AttackNormalBtn");
    Touch("btnJump");
    t.PressBtnLuot();
    EXPECT_EQ(Prompt(), before);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Glowing("Joystick"));
    EXPECT_FALSE(Glowing("btnJump"));
}

// Attack is the first input here, with no joystick before it, and still leads on to the jump
// prompt. The button is held for one frame and let go for another.
TEST_F(TutorialTest, KeysCountAsTheirControlsAndThePromptNamesThem) {
    Play();
    engine->input().SetButton("Attack", true, 1);
    Frames(1);
    engine->input().SetButton("Attack", false, 1);
    Frames(1);
    EXPECT_EQ(Prompt(), "Press to jump character");
    auto* key = engine->FindIncludingInactive("TextKey");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->activeInHierarchy());
    EXPECT_EQ(key->GetComponentInChildren<ql::Text>(true)->text, "Key: K") << "the first key bound to Jump";
}
