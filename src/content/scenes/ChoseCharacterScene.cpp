/*
 * Builds the hero creation screen and hands SelectHero pointers to the widgets it has to change:
 * previews, stat bars, skill icons, texts, buttons and tutorial tips. Presses come back to
 * SelectHero, either through a named operation or through a listener carrying the kind, skill or
 * letter number. Kinds run from 1 to 5 in those calls, while the arrays that hold their data are
 * indexed from 0. The tips are created near the end, so CheckInputTextName gets its pointers to
 * them last.
 */
#include <string>

#include "content/scenes/CharacterScenes.h"
#include "content/ui/HeroArt.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/CheckInputTextName.h"
#include "menus/NameKeyboard.h"
#include "menus/SelectHero.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// Indexed by kind minus one, so the order has to follow the kind numbers passed to HeroArt and
// SelectCharacter: kind 3 is "Guardian".
const char* const kKindNames[5] = {"Swordsman", "Archer", "Guardian", "Gunner", "Mage"};
// Object names of the previews, in the same order as kKindNames; changing the order of one list
// alone would put a hero's portrait under another kind's object name.
const char* const kPreviewNames[5] = {"Dao", "Cung", "Khien", "Sung", "Phep"};

// Builds a captioned stat bar and returns the image of its filling, which the caller keeps so that
// fillAmount can be changed later. The caption takes the first 70 pixels of the row and the track
// runs from 80 to 380. The filling carries the plain name, while the row and the track add a
// suffix to it.
ql::Image& Bar(ql::GameObject& parent, const std::string& name, const std::string& caption, float y) {
    ql::GameObject& row = UiKit::Element(parent, name + "Row", {0.f, 0.f}, {20, y}, {400, 30});
    UiKit::Label(UiKit::Element(row, "Caption", {0.f, 0.5f}, {0, 0}, {70, 30}), "CaptionText", caption, 20, true, P::Gold,
                 ql::TextAlign::Left);
    ql::GameObject& track = UiKit::Element(row, name + "Track", {0.f, 0.5f}, {80, 0}, {300, 18});
    UiKit::Panel(track, Color::Hex(0x171331), Color::Hex(0x171331), 9.f);
    ql::GameObject& fill = UiKit::Fill(track, name);
    auto& bar = UiKit::Panel(fill, P::Green, P::GreenDeep, 9.f);
    bar.fillMethod = ql::Image::FillMethod::Horizontal;
    // The bar starts empty and shows nothing until a hero's value is written to it.
    bar.fillAmount = 0.f;
    return bar;
}

ql::GameObject& Tutorial(ql::GameObject& parent, const std::string& name, const std::string& text, Vec2 offset) {
    ql::GameObject& tip = UiKit::Element(parent, name, {0.f, 0.f}, offset, {300, 60});
    // The panel must not catch presses, because a tip can lie over a button: Tutorial_02 covers
    // part of the Buy and Confirm buttons while it is visible.
    UiKit::Panel(tip, P::Gold, P::GoldDeep, 14.f).raycastTarget = false;
    UiKit::Label(tip, name + "Text", text, 19, true, P::Ink);
    return tip;
}
}  // namespace

void BuildChoseCharacterScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");
    UiKit::Backdrop(canvas, Landscape::Mood::Day, 4.f);
    auto& screen = canvas.AddComponent<SelectHero>();
    // The holders are components of the same canvas as the screen, so these pointers share its
    // lifetime.
    screen.MCs = &canvas.AddComponent<mc>();
    screen.Player = &canvas.AddComponent<player>();
    screen.choose = &canvas.AddComponent<chooseCharacter>();
    screen.skills = &canvas.AddComponent<skill>();

    ql::GameObject& bar = MenuKit::TopBar(canvas, 84);
    MenuKit::RoundButton(bar, "PressBackInCreateCharacter", MenuIcons::Back, {0.f, 0.5f}, {20, 0}, 58, MenuKit::Blue, MenuKit::BlueDeep)
        .AddOperation(screen, "PressBackInCreateCharacter");
    UiKit::Label(UiKit::Element(bar, "Title", {0.5f, 0.5f}, {0, 0}, {600, 50}), "TitleText", "Choose your hero", 34, true, P::Gold)
        .shadow = 3.f;

    // The five kinds down the left side.
    for (int k = 1; k <= 5; ++k) {
        // Tiles are 84 pixels high at steps of 118, from y = 100 for kind 1 to y = 572 for kind 5;
        // the 34 pixels between them leave room for the caption.
        auto tile = MenuKit::IconTile(canvas, "SelectCharacter" + std::to_string(k), kKindNames[k - 1], HeroArt::Portrait(k),
                                      {0.f, 0.f}, {30, 100.f + (k - 1) * 118.f}, 84, MenuKit::Blue, MenuKit::BlueDeep);
        // k is captured by value because the loop variable changes and then goes away; a reference
        // would leave the tiles without their own kind. The screen can be captured by reference
        // since it is a component on the canvas.
        tile.button.AddListener([&screen, k] { screen.SelectCharacter(k); });
    }

    // The preview: one large portrait per kind.
    ql::GameObject& stage = UiKit::Element(canvas, "HeroPreview", {0.f, 0.f}, {160, 110}, {420, 420});
    UiKit::Panel(stage, Color::Hex(0x2A2350, 0.7f), Color::Hex(0x171331, 0.8f), 24.f).raycastTarget = false;
    for (int k = 1; k <= 5; ++k) {
        ql::GameObject& preview = UiKit::Element(stage, kPreviewNames[k - 1], {0.5f, 0.5f}, {0, 0}, {340, 340});
        UiKit::Painted(preview, HeroArt::Portrait(k));
        // The five previews lie on the same spot, so they start hidden and SelectHero reaches them
        // through the array below; two active at once would overlap.
        preview.SetActive(false);
        screen.previews[static_cast<size_t>(k - 1)] = &preview;
        screen.ListNameCharacter[static_cast<size_t>(k - 1)] = kKindNames[k - 1];
    }
    screen.NameCharacter = &UiKit::Label(UiKit::Element(canvas, "NameCharacter", {0.f, 0.f}, {160, 540}, {420, 44}), "NameCharacterText",
                                         "", 32, true, P::Gold);

    // The right column: stats, skills, name.
    ql::GameObject& info = UiKit::Element(canvas, "HeroInfo", {0.f, 0.f}, {610, 100}, {650, 600});
    UiKit::Panel(info, P::Panel, P::PanelDeep, 22.f);
    // The bars are 30 pixels high at steps of 36, so the last one ends at 154, just above the
    // skill tiles at 166.
    screen.amountATK = &Bar(info, "amountATK", "ATK", 16);
    screen.amountDEK = &Bar(info, "amountDEK", "DEK", 52);
    screen.amountHP = &Bar(info, "amountHP", "HP", 88);
    screen.amountEVA = &Bar(info, "amountEVA", "EVA", 124);

    // Holds the addresses of four separately named members, so the loop can fill them by index.
    // The order ties tile 1 to the attack and tiles 2 to 4 to the skills.
    ql::Image** icons[4] = {&screen.pAttack, &screen.pSkill1, &screen.pSkill2, &screen.PSkill3};
    for (int s = 1; s <= 5; ++s) {
        // The fifth tile gets the lock picture; the other four start with an empty paint, since
        // their pictures depend on the hero's kind.
        auto tile = MenuKit::IconTile(info, "DescriptSkillHero" + std::to_string(s), "", s == 5 ? HeroArt::Lock() : ql::Image::Paint{},
                                      {0.f, 0.f}, {20.f + (s - 1) * 84.f, 166}, 68, MenuKit::Violet, MenuKit::VioletDeep);
        // The array has four entries, so without this check the fifth tile would write through a
        // pointer read past its end.
        if (s <= 4) *icons[s - 1] = &tile.icon;
        // The lock tile gets a listener too, so DescriptSkillHero has to accept 5 as well as 1 to
        // 4.
        tile.button.AddListener([&screen, s] { screen.DescriptSkillHero(s); });
    }
    screen.TenSkill_Text = &UiKit::Label(UiKit::Element(info, "TenSkill_Text", {0.f, 0.f}, {20, 246}, {610, 30}), "TenSkillText", "", 22,
                                         true, P::Gold, ql::TextAlign::Left);
    screen.ThongTinSkill_Text = &MenuKit::Paragraph(info, "ThongTinSkill_Text", "", {0, 278}, {610, 64}, 18, P::Cream, ql::TextAlign::Left);

    // The name: typed on the letters below, or drawn at random.
    ql::GameObject& field = UiKit::Element(info, "InputField", {0.f, 0.f}, {20, 350}, {330, 44});
    UiKit::Panel(field, Color::Hex(0x171331), Color::Hex(0x171331), 12.f);
    // This is a plain label and takes no typing itself: letters reach the screen through the keys
    // below or through NameKeyboard.
    screen.InputField = &UiKit::Label(field, "InputFieldText", "", 26, true, P::Cream);
    auto& random = UiKit::PillButton(info, "PressRandom", "Random", {0.f, 0.f}, {365, 350}, {150, 44}, MenuKit::Violet, MenuKit::VioletDeep);
    random.AddOperation(screen, "PressRandom");
    // Two rows of 13 keys: the remainder gives the column and the quotient the row. Letter 12, M,
    // sits at x = 586 and y = 412, and letter 13, N, starts the second row at x = 22 and y = 458.
    // The last key ends at 628, inside the 650 wide panel.
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        auto& key = UiKit::PillButton(info, "PressLetter" + std::to_string(i), letter, {0.f, 0.f},
                                      {22.f + (i % 13) * 47.f, 412.f + (i / 13) * 46.f}, {42, 40}, MenuKit::Blue, MenuKit::BlueDeep);
        // PressLetter gets the index from 0 to 25, not the character.
        key.AddListener([&screen, i] { screen.PressLetter(i); });
    }
    canvas.AddComponent<NameKeyboard>().screen = &screen;
    UiKit::PillButton(info, "PressErase", "Del", {0.f, 0.f}, {530, 352}, {90, 40}, P::Red, P::Red).AddOperation(screen, "PressErase");
    ql::GameObject& nameLabel = UiKit::Element(canvas, "TextName", {0.f, 0.f}, {160, 590}, {420, 36});
    screen.TextName = &UiKit::Label(nameLabel, "TextNameText", "", 24, false, P::Cream);
    // The check sits on the same object as the TextName label. Its tips do not exist yet, so its
    // pointers are set at the end of the function.
    auto& check = screen.TextName->gameObject().AddComponent<CheckInputTextName>();

    // Buy, try or confirm.
    screen.btnBuy = &UiKit::PillButton(info, "PressBuy", "", {0.f, 0.f}, {80, 520}, {220, 56}, P::Gold, P::GoldDeep);
    screen.btnBuy->AddOperation(screen, "PressBuy");
    screen.btnBuyText = screen.btnBuy->gameObject().GetComponentInChildren<ql::Text>();
    UiKit::Painted(UiKit::Element(screen.btnBuy->gameObject(), "GemIcon", {0.f, 0.5f}, {16, 0}, {34, 34}), MenuIcons::Gem);
    screen.btnTry = &UiKit::PillButton(info, "PressTry", "", {0.f, 0.f}, {350, 520}, {220, 56}, MenuKit::Violet, MenuKit::VioletDeep);
    screen.btnTry->AddOperation(screen, "PressTry");
    // Taken before the "Try" caption is added below, while the button's own label is the one text
    // in it. With the caption already there, the search through the children could return that
    // instead and the wrong text would be changed.
    screen.btnTryText = screen.btnTry->gameObject().GetComponentInChildren<ql::Text>();
    UiKit::Label(UiKit::Element(screen.btnTry->gameObject(), "TryCaption", {0.f, 0.5f}, {12, 0}, {70, 30}), "TryCaptionText", "Try",
                 20, true, P::Cream);
    screen.btnNext = &UiKit::PillButton(info, "ChooseCharacterPlayGame", "Confirm", {0.f, 0.f}, {195, 520}, {260, 56}, P::Green,
                                        P::GreenDeep);
    screen.btnNext->AddOperation(screen, "ChooseCharacterPlayGame");

    screen.Tutorial_01 = &Tutorial(canvas, "Tutorial_01", "Pick a hero on the left", {130, 640});
    screen.Tutorial_01_Che_Name_Random = &Tutorial(canvas, "Tutorial_01_Che_Name_Random", "Then give it a name", {930, 30});
    screen.Tutorial_02 = &Tutorial(canvas, "Tutorial_02", "Type a name or tap Random", {630, 640});
    screen.Tutorial_02_CheNhanVat = &Tutorial(canvas, "Tutorial_02_CheNhanVat", "Your hero is ready", {130, 640});
    screen.Tutorial_03 = &Tutorial(canvas, "Tutorial_03", "Tap Confirm to make it", {930, 30});
    // The icons of the five kinds are prepared up front, so switching heroes can pick a set by
    // index.
    for (int k = 1; k <= 5; ++k) screen.ImageSkill[static_cast<size_t>(k - 1)] = HeroArt::SkillIcons(k);
    // The check gets the same tip objects as the screen, so both can change their visibility and a
    // change to one class has to consider the other.
    check.Tutorial_01 = screen.Tutorial_01;
    check.Tutorial_02 = screen.Tutorial_02;
    check.Tutorial_02_CheNhanVat = screen.Tutorial_02_CheNhanVat;
    check.Tutorial_03 = screen.Tutorial_03;
}
