/*
 * Builds the battle HUD in a bare engine and drives it with queued pointer events, one frame at a
 * time, as a player's fingers would. The checks read the engine's input state, where the stick
 * feeds the Horizontal axis and the buttons feed virtual buttons, and they count the clicks that
 * come back to a button's listeners. Timing matters throughout: a held state is visible in the
 * frame that handles the event, while press and release edges show one frame later. The keyboard
 * is played by writing the same axis or button under source 1.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "content/hud/BattleHud.h"
#include "content/hud/HudButton.h"
#include "content/hud/HudInputBridge.h"
#include "content/hud/HudJoystick.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

class HudTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the HUD is built into its engine. The frame that
        // follows lets the new objects start before a test asks for their positions.
        EngineTest::SetUp();
        hud = &BuildBattleHud(*engine);
        Frames(1);
    }
    // The name must exist in the HUD, as the lookup is used without a check. The point is in
    // canvas coordinates, the ones the pointer events are given in.
    ql::Vec2 CenterOf(const char* name) const { return engine->Find(name)->GetComponent<ql::UIRect>()->CanvasRect().Center(); }
    void Pointer(ql::PointerEvent::Type type, ql::Vec2 at) {
        // The same pointer number, 3, is used for press, move and release, so that successive
        // calls act as one finger. The event takes effect in the frame run here.
        engine->input().QueuePointer({type, at, 3});
        Frames(1);
    }
    ql::GameObject* hud = nullptr;
};

TEST_F(HudTest, EveryElementTheBattleLooksUpExists) {
    struct Case {
        const char* name;
        bool text;
    };
    for (Case c : {Case{"HPImage", false}, {"LevelProgesImage", false}, {"WavePathImage", false}, {"AvataImage", false},
                   {"AttackNormalBtn/Image_Attack_Thuong", false}, {"btnJump/Image_Jump", false}, {"Skill1/Image_Skill_01", false},
                   {"Skill2/Image_Skill_02", false}, {"SkillLuot/Image_Skill_Luot", false}, {"Skill3/Image_Skill_03", false},
                   {"Skill4/Image_Skill_04", false}, {"ISkill1", false}, {"ISkill2", false}, {"ISkillLuot", false},
                   {"txtGold", true}, {"txtDamage", true}, {"LevelTxt", true}, {"TextHit", true}, {"txtTimeEnd", true}, {"txtLevel", true}}) {
        SCOPED_TRACE(c.name);
        ql::GameObject* go = engine->Find(std::string("BattleHud/") + c.name);
        if (!go) {
            // Elements nested deeper are found by their own name.
            const std::string n = c.name;
            // Drops the part up to the slash, so Skill1/Image_Skill_01 is looked up as
            // Image_Skill_01. For a name without a slash, find gives npos, adding 1 wraps to 0 and
            // the whole name is used.
            go = engine->Find(n.substr(n.find('/') + 1));
        }
        ASSERT_NE(go, nullptr);
        if (c.text) EXPECT_NE(go->GetComponent<ql::Text>(), nullptr);
        else EXPECT_NE(go->GetComponent<ql::Image>(), nullptr);
    }
    for (const char* b : {"btnJump", "Skill1", "Skill2", "SkillLuot", "AttackNormalBtn", "btnPause"}) {
        SCOPED_TRACE(b);
        EXPECT_NE(engine->Find(b)->GetComponent<ql::Button>(), nullptr);
    }
    for (const char* fill : {"ISkill1", "ISkill2", "ISkillLuot"})
        EXPECT_EQ(engine->Find(fill)->GetComponent<ql::Image>()->fillMethod, ql::Image::FillMethod::Radial360);
    EXPECT_EQ(engine->Find("HPImage")->GetComponent<ql::Image>()->fillMethod, ql::Image::FillMethod::Horizontal);
}

// The axis is the sideways offset divided by the base radius of 75 and held within -1 and 1: 60
// gives 0.8 and -300 gives -1. An offset of 10, about 0.13, lies in the dead zone and gives 0.
TEST_F(HudTest, TheStickWritesTheHorizontalAxisWithADeadZoneAndLetsGo) {
    const ql::Vec2 c = CenterOf("Joystick");
    ql::Input& in = engine->input();
    Pointer(ql::PointerEvent::Type::Down, c + ql::Vec2{60.f, 0.f});
    EXPECT_NEAR(in.GetAxis("Horizontal"), 60.f / 75.f, 1e-4f);
    Pointer(ql::PointerEvent::Type::Move, c + ql::Vec2{-300.f, 40.f});
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), -1.f) << "full deflection beyond the rim";
    EXPECT_LE(engine->Find("JoystickHandle")->GetComponent<ql::UIRect>()->anchoredPosition.Length(), 75.01f) << "the knob stays in the base";
    Pointer(ql::PointerEvent::Type::Move, c + ql::Vec2{10.f, 0.f});
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.f) << "a resting thumb does not walk";
    Pointer(ql::PointerEvent::Type::Move, c + ql::Vec2{50.f, 0.f});
    Pointer(ql::PointerEvent::Type::Up, c + ql::Vec2{50.f, 0.f});
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.f);
    // A keyboard source adds to the same axis independently.
    in.SetAxis("Horizontal", 1.f, 1);
    Pointer(ql::PointerEvent::Type::Down, c + ql::Vec2{-75.f, 0.f});
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.f);
    Pointer(ql::PointerEvent::Type::Up, c);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1.f);
}

TEST_F(HudTest, ButtonsHoldTheirVirtualButtonAndTheBridgeClicksOnceWhateverTheDevice) {
    int jumps = 0;
    auto* jump = engine->Find("btnJump")->GetComponent<ql::Button>();
    jump->AddListener([&] { ++jumps; });
    ql::Input& in = engine->input();

    const ql::Vec2 at = CenterOf("btnJump");
    Pointer(ql::PointerEvent::Type::Down, at);
    EXPECT_TRUE(in.GetButton("Jump"));
    Frames(1);  // the press shows as "down" from the next frame, like a key's
    EXPECT_EQ(jumps, 1) << "a touch clicks on the press";
    Pointer(ql::PointerEvent::Type::Up, at);
    EXPECT_FALSE(in.GetButton("Jump"));
    EXPECT_EQ(jumps, 1) << "and not again on the release";

    in.SetButton("Jump", true, 1);  // the keyboard
    Frames(1);
    in.SetButton("Jump", false, 1);
    Frames(1);
    EXPECT_EQ(jumps, 2);

    jump->SetInteractable(false);
    in.SetButton("Jump", true, 1);
    Frames(1);
    // The key is let go before the touch is tried, so a held Jump in the next check could come
    // only from the disabled button.
    in.SetButton("Jump", false, 1);
    Pointer(ql::PointerEvent::Type::Down, at);
    EXPECT_FALSE(in.GetButton("Jump")) << "a disabled button takes no press";
    Pointer(ql::PointerEvent::Type::Up, at);
    EXPECT_EQ(jumps, 2) << "locked for every device alike";

    // The attack button only holds "Attack"; the hero reads its release.
    const ql::Vec2 atk = CenterOf("AttackNormalBtn");
    engine->input().QueuePointer({ql::PointerEvent::Type::Down, atk, 3});
    Frames(1);
    EXPECT_TRUE(in.GetButton("Attack"));
    engine->input().QueuePointer({ql::PointerEvent::Type::Up, atk, 3});
    Frames(1);
    EXPECT_FALSE(in.GetButton("Attack"));
    // The release is handled in the frame before, where the button already reads as not held. Its
    // edge appears in this one.
    Frames(1);
    EXPECT_TRUE(in.GetButtonUp("Attack"));
}

TEST_F(HudTest, LeavingTheBattleReleasesWhatTheHudHolds) {
    std::vector<std::string> touched;
    hud->GetComponent<HudInputBridge>()->AddTouchListener([&](std::string_view c) { touched.emplace_back(c); });
    Pointer(ql::PointerEvent::Type::Down, CenterOf("AttackNormalBtn"));
    // A second pointer number keeps the attack finger down while this one moves the stick, so both
    // are held at once when the HUD goes.
    engine->input().QueuePointer({ql::PointerEvent::Type::Down, CenterOf("Joystick") + ql::Vec2{70.f, 0.f}, 4});
    Frames(1);
    ASSERT_TRUE(engine->input().GetButton("Attack"));
    ASSERT_GT(engine->input().GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(touched, (std::vector<std::string>{"Attack", "Horizontal"}));
    // Neither finger is lifted, so what clears the button and the axis is the removal of the HUD
    // itself.
    engine->Destroy(*hud);
    Frames(1);
    EXPECT_FALSE(engine->input().GetButton("Attack"));
    EXPECT_FLOAT_EQ(engine->input().GetAxis("Horizontal"), 0.f);
}
