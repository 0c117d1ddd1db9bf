/*
 * Builds the character slots panel on the hub's canvas and the button that opens it. The slots,
 * the previews, the hints and the action buttons are all tied to one MainMenuNew_CreateCharacter
 * component on the panel, which works on the hub's profile and a chooseCharacter component. Slot
 * taps pass the slot number to it, and the action buttons call its operations by name. Opening and
 * closing only switch the panel's active flag, so its objects and components remain in between.
 */
#include <string>

#include "content/scenes/CharacterScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/HeroArt.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/player.h"
#include "menus/MainMenuNew_CreateCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

constexpr Vec2 kCard{1000.f, 600.f};
// Entry k - 1 belongs to portrait k and to entry k - 1 of the previews array below; the two lists
// must keep the same order.
const char* const kPreviewNames[5] = {"dao", "cung", "khien", "sung", "phep"};
}  // namespace

void BuildCharacterSlots(ql::GameObject& canvas) {
    auto modal = MenuKit::ModalCard(canvas, "PanelCharacters", kCard, "Your Characters");
    ql::GameObject& panel = modal.panel;
    ql::GameObject& card = modal.card;
    // The screen shares the hub's profile, so neither overwrites the other's kind in play.
    player* profile = canvas.GetComponent<player>();
    // A profile is added only when the canvas has none yet.
    if (!profile) profile = &canvas.AddComponent<player>();
    auto& slots = panel.AddComponent<chooseCharacter>();
    auto& screen = panel.AddComponent<MainMenuNew_CreateCharacter>();
    screen.yourChoose = &slots;
    screen.Player = profile;
    screen.portraitOf = [](int idmc) { return HeroArt::Portrait(idmc); };
    screen.imageNoCharacter = HeroArt::NoCharacter();

    ql::GameObject& list = UiKit::Element(card, "pListBankCreateNV", {0.f, 0.f}, {40, 80}, {420, 440});
    for (int n = 1; n <= 5; ++n) {
        const std::string num = std::to_string(n);
        // Three slots to a line: n = 3 lands at (280, 0), n = 4 at (0, 200) and n = 5 at (140,
        // 200). The 200 pixel line step leaves room for the level text under each 124 pixel
        // portrait.
        ql::GameObject& row = UiKit::Element(list, "ListBox_" + num, {0.f, 0.f}, {(n - 1) % 3 * 140.f, (n - 1) / 3 * 200.f}, {124, 124});
        auto& portrait = row.AddComponent<ql::Image>();
        portrait.shape = ql::Image::Shape::Rounded;
        portrait.cornerRadius = 18.f;
        portrait.color = Color::Hex(0x3B3470);
        auto& button = row.AddComponent<ql::Button>();
        // n is captured by value, since the loop variable is gone when the tap comes. The screen
        // can be captured by reference because it sits on the panel that contains this button.
        button.AddListener([&screen, n] { screen.OnClickChoose(n); });
        ql::GameObject& level = UiKit::Element(row, "Level_Txt_" + num, {0.5f, 1.f}, {0, 34}, {124, 30});
        auto& lt = level.AddComponent<ql::Text>();
        lt.fontSize = 22;
        lt.bold = true;
        lt.color = P::Cream;
        lt.alignment = ql::TextAlign::Center;
        ql::GameObject& tick = UiKit::Element(row, "TickChonNhanVat_" + num, {1.f, 0.f}, {-6, 6}, {34, 34});
        UiKit::Painted(tick, MenuIcons::StarLit);
        tick.SetActive(false);
    }
    screen.pListBankCreateNV = &list;

    ql::GameObject& preview = UiKit::Element(card, "pHero_PreView", {0.f, 0.f}, {500, 80}, {300, 300});
    UiKit::Panel(preview, Color::Hex(0x2A2350, 0.7f), Color::Hex(0x171331, 0.8f), 24.f).raycastTarget = false;
    // Addresses of the screen's own pointers, so the loop can fill five separate fields. All five
    // previews share one place and start hidden.
    ql::GameObject** previews[5] = {&screen.dao, &screen.cung, &screen.khien, &screen.sung, &screen.phep};
    for (int k = 1; k <= 5; ++k) {
        ql::GameObject& child = UiKit::Element(preview, kPreviewNames[k - 1], {0.5f, 0.5f}, {0, 0}, {260, 260});
        UiKit::Painted(child, HeroArt::Portrait(k));
        child.SetActive(false);
        *previews[k - 1] = &child;
    }
    ql::GameObject& name = UiKit::Element(card, "Name_Player_Txt", {0.f, 0.f}, {500, 392}, {300, 44});
    screen.Name_Player_Txt = &UiKit::Label(name, "Name_Player_TxtText", "", 30, true, P::Gold);

    struct Action {
        const char* op;
        const char* label;
        Color top, bottom;
        Vec2 at;
    };
    const Action actions[] = {
        {"PressCreate", "Create", P::Green, P::GreenDeep, {830, 90}},
        {"PressDelete", "Delete", P::Red, P::Red, {830, 170}},
        {"PressPlay", "Play", P::Gold, P::GoldDeep, {830, 250}},
        {"PressBack", "Title", MenuKit::Blue, MenuKit::BlueDeep, {830, 330}},
    };
    // The operation's name also serves as the button's object name, so renaming one renames the
    // other.
    for (const Action& a : actions)
        UiKit::PillButton(card, a.op, a.label, {0.f, 0.f}, a.at, {140, 56}, a.top, a.bottom).AddOperation(screen, a.op);
    auto& close = UiKit::PillButton(card, "CloseCharacters", "Close", {0.5f, 1.f}, {0, -30}, {200, 56}, MenuKit::Blue, MenuKit::BlueDeep);
    // Hides the panel without destroying it; the back key triggers this same button.
    close.AddListener([&panel] { panel.SetActive(false); });
    panel.AddComponent<BackKey>().target = &close;

    // Both hints occupy the same spot, so only one can be read at a time.
    screen.Tutorial_01 = &UiKit::Element(card, "Tutorial_01", {0.f, 0.f}, {40, 520}, {420, 40});
    UiKit::Label(*screen.Tutorial_01, "Tutorial_01Text", "Tap the empty slot to make your first character", 18, true, P::Gold);
    screen.Tutorial_02 = &UiKit::Element(card, "Tutorial_02", {0.f, 0.f}, {40, 520}, {420, 40});
    UiKit::Label(*screen.Tutorial_02, "Tutorial_02Text", "Choose a character and tap Play", 18, true, P::Gold);

    // The way in, on the hub's top bar.
    ql::GameObject* bar = canvas.FindChild("TopBar");
    // A canvas without a "TopBar" gets the button directly, at the same offsets.
    ql::GameObject& parent = bar ? *bar : canvas;
    auto& open = UiKit::PillButton(parent, "PressShowCharacters", "Heroes", {0.f, 0.5f}, {990, 0}, {190, 50}, MenuKit::Violet,
                                   MenuKit::VioletDeep);
    open.AddListener([&panel] { panel.SetActive(true); });
}
