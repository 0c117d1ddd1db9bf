/*
 * Builds the overlay where a player picks, creates or deletes a character. Five slot cards run
 * along the top; the lower half holds a model preview, three skill lines and a column of action
 * buttons. The builder only lays out objects and hands their pointers to SelectCharater, which
 * also receives the data holders and two art lookups. Slot clicks go to it with a slot number, and
 * the action buttons call it by operation name.
 */
#include <string>

#include "content/scenes/CharacterScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/HeroArt.h"
#include "content/ui/HeroModel.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/SelectCharater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

namespace Layout {
constexpr Vec2 Card{1180.f, 640.f};
// A slot is 200 wide and the step is 218, which leaves 18 between cards. Five of them take 4 * 218
// + 200 = 1072 of the card's 1180.
constexpr Vec2 Slot{200.f, 250.f};
constexpr float SlotStep = 218.f, SlotsY = 90.f;
constexpr Vec2 Preview{300.f, 270.f};
// The slots end at 90 + 250 = 340, so the lower half starts 16 below them. The preview then ends
// at 356 + 270 = 626, still inside the 640 high card.
constexpr float LowerY = 356.f;
}  // namespace Layout

// The order matters: entry k - 1 names the object that shows model k.
const char* const kPreviewNames[5] = {"dao", "cung", "khien", "sung", "phep"};

// One slot card "CreatePlayer_0N": create marker, portrait, level and name.
void SlotCard(ql::GameObject& row, SelectCharater& screen, int n) {
    ql::GameObject& card = UiKit::Element(row, "CreatePlayer_0" + std::to_string(n), {0.f, 0.f}, {(n - 1) * Layout::SlotStep, 0.f},
                                          Layout::Slot);
    UiKit::Panel(card, MenuKit::Violet, MenuKit::VioletDeep, 20.f).outlineColor = P::Gold;
    // n is captured by value because it is gone once this function returns; screen is a component
    // that outlives the call.
    card.AddComponent<ql::Button>().AddListener([&screen, n] { screen.OnClickChoose(n); });
    ql::GameObject& create = UiKit::Element(card, "CreateNewCharacter", {0.5f, 0.f}, {0.f, 30.f}, {150.f, 190.f});
    // The picture is no raycast target, so it does not take the click meant for the card's button.
    // The portrait below is set up the same way.
    UiKit::Painted(UiKit::Element(create, "Silhouette", {0.5f, 0.f}, {0.f, 0.f}, {140.f, 140.f}), HeroArt::NoCharacter()).raycastTarget =
        false;
    UiKit::Label(UiKit::Element(create, "CreateText", {0.5f, 1.f}, {0.f, 0.f}, {150.f, 40.f}), "Text", "Create", 24, true, P::Gold);
    ql::GameObject& portrait = UiKit::Element(card, "Anh_NhanVat", {0.5f, 0.f}, {0.f, 14.f}, {150.f, 150.f});
    UiKit::Painted(portrait, {}).raycastTarget = false;
    UiKit::Label(UiKit::Element(card, "Lv", {0.5f, 0.f}, {0.f, 168.f}, {180.f, 30.f}), "Text", "", 22, true, P::Cream);
    auto& name = UiKit::Label(UiKit::Element(card, "Ten_NhanVat", {0.5f, 0.f}, {0.f, 202.f}, {184.f, 34.f}), "Text", "", 24, true, P::Gold);
    // A long name stays on one line in its 184 wide box; the minimum size gives it room to shrink
    // from 24 down to 14.
    name.wrap = false;
    name.minFontSize = 14.f;
}
}  // namespace

void BuildSelectCharacterScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "SelectCharacterCanvas", 220);
    auto& slots = canvas.AddComponent<chooseCharacter>();
    auto& profile = canvas.AddComponent<player>();
    auto& skills = canvas.AddComponent<skill>();
    auto& screen = canvas.AddComponent<SelectCharater>();
    screen.yourChoose = &slots;
    screen.Player = &profile;
    screen.Skills = &skills;
    // Art is looked up through functions keyed by idmc, so the screen can ask for pictures whose
    // character is not known while the scene is being built.
    screen.portraitOf = [](int idmc) { return HeroArt::Portrait(idmc); };
    screen.skillIconsOf = [](int idmc) {
        // Three icons are copied out because the screen has three skill lines, built further down.
        const auto all = HeroArt::SkillIcons(idmc);
        return std::array<ql::Image::Paint, 3>{all[0], all[1], all[2]};
    };

    ql::GameObject& card = DialogKit::Card(canvas, "SelectCharacterCard", Layout::Card, {0.f, 20.f});
    DialogKit::Heading(card, "SelectCharacterTitle", "Your Characters", 40.f, 40.f);

    // The row is exactly as wide as its five slots, 1072, so anchoring it at the centre centres
    // the group.
    ql::GameObject& row = UiKit::Element(card, "pCreateNhanVat", {0.5f, 0.f}, {0.f, Layout::SlotsY},
                                         {Layout::SlotStep * 4 + Layout::Slot.x, Layout::Slot.y});
    for (int n = 1; n <= 5; ++n) SlotCard(row, screen, n);
    screen.pCreateNhanVat = &row;

    // The chosen character's model and its three skills.
    ql::GameObject& stage = UiKit::Element(card, "pHero_PreView", {0.f, 0.f}, {40.f, Layout::LowerY}, Layout::Preview);
    UiKit::Panel(stage, Color::Hex(0x2A2350, 0.7f), Color::Hex(0x171331, 0.8f), 24.f).raycastTarget = false;
    // The five previews are stacked in the same place and start hidden, so the screen shows a
    // character by activating one of them. Model k is stored at index k - 1.
    for (int k = 1; k <= 5; ++k) {
        ql::GameObject& preview = UiKit::Element(stage, kPreviewNames[k - 1], {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 250.f});
        HeroModel::Show(preview, k);
        preview.SetActive(false);
        screen.previews[static_cast<size_t>(k - 1)] = &preview;
    }
    for (int s = 1; s <= 3; ++s) {
        // The lines start at 356, 448 and 540. With 80 high icons that leaves 12 between them, and
        // the last ends at 620.
        const float y = Layout::LowerY + (s - 1) * 92.f;
        const size_t i = static_cast<size_t>(s - 1);
        ql::GameObject& icon = UiKit::Element(card, "ATKSkill" + std::to_string(s), {0.f, 0.f}, {370.f, y}, {80.f, 80.f});
        screen.ATKSkill[i] = &UiKit::Painted(icon, {});
        screen.NameSkill[i] = &UiKit::Label(UiKit::Element(card, "NameSkill" + std::to_string(s), {0.f, 0.f}, {466.f, y + 4.f}, {330.f, 38.f}),
                                            "Text", "", 26, true, P::Gold, ql::TextAlign::Left);
        screen.LvSkill[i] = &UiKit::Label(UiKit::Element(card, "LvSkill" + std::to_string(s), {0.f, 0.f}, {466.f, y + 42.f}, {330.f, 32.f}),
                                          "Text", "", 22, false, P::Cream, ql::TextAlign::Left);
    }

    // op serves twice: as the name of the button object and as the operation called on the screen.
    struct Action {
        const char* op;
        const char* label;
        Color top, bottom;
    };
    const Action actions[] = {
        {"PressCreate", "Create", P::Green, P::GreenDeep},
        {"PressDelete", "Delete", P::Red, Color::Hex(0x8A2A2A)},
        {"PressNext", "Play", P::Gold, P::GoldDeep},
        {"PressBack", "List", MenuKit::Blue, MenuKit::BlueDeep},
    };
    for (int i = 0; i < 4; ++i) {
        const Action& a = actions[i];
        // The right anchor needs a negative x to move inward. Rows start at 356, 424, 492 and 560,
        // so the last button ends at 618.
        auto& button = UiKit::PillButton(card, a.op, a.label, {1.f, 0.f}, {-40.f, Layout::LowerY + i * 68.f}, {240.f, 58.f}, a.top, a.bottom);
        button.AddOperation(screen, a.op);
        // Index 3 is "PressBack", the button the back key presses. Reordering the table without
        // changing this number would tie the key to another action.
        if (i == 3) canvas.AddComponent<BackKey>().target = &button;
    }
}
