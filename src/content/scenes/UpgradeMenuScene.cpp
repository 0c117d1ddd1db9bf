/*
 * Builds the upgrade dialog with four matching rows, one for each stat. UpgradeMainMenu receives
 * the data components and, row by row, the labels it writes to. The rows come from parallel
 * arrays, so names, keys, icons and label slots must stay in the same order. A press goes to the
 * menu with a row number counted from 1.
 */
#include <string>

#include "content/scenes/CharacterScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/item.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/upgradePlayer.h"
#include "menus/UpgradeMainMenu.h"
#include "menus/closeOnClick.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

constexpr Vec2 kCard{900.f, 560.f};

// A left-aligned label centred on the row's height, empty until someone sets its text. The label
// is named after its element with Text added, as in TextCostatk and TextCostatkText.
ql::Text& Cell(ql::GameObject& row, const std::string& name, float x, float width, float size, bool bold, Color color) {
    return UiKit::Label(UiKit::Element(row, name, {0.f, 0.5f}, {x, 0}, {width, 40}), name + "Text", "", size, bold, color,
                        ql::TextAlign::Left);
}
}  // namespace

void BuildUpgradeMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "UpgradeMenuCanvas", 240);
    ql::GameObject& card = DialogKit::Card(canvas, "UpgradeCard", kCard, {0.f, 10.f});
    auto& menu = canvas.AddComponent<UpgradeMainMenu>();
    menu.MCs = &canvas.AddComponent<mc>();
    menu.Player = &canvas.AddComponent<player>();
    menu.upPlayer = &canvas.AddComponent<upgradePlayer>();
    menu.items = &canvas.AddComponent<item>();
    auto& close = canvas.AddComponent<closeOnClick>();

    DialogKit::Heading(card, "UpgradeTitle", "Upgrade Hall", 40.f);
    const char* const names[4] = {"Attack", "Defence", "Health", "Evasion"};
    const char* const keys[4] = {"atk", "def", "hp", "eva"};
    // Index i picks the name, key and icon of one row, so a change to one array has to be made in
    // all three.
    const ql::Image::Paint icons[4] = {MenuIcons::Upgrade, MenuIcons::Chest, MenuIcons::StarLit, MenuIcons::Energy};
    for (int r = 1; r <= 4; ++r) {
        // The label arrays count from 0 while r counts from 1, the number PressUpgrade takes.
        const size_t i = static_cast<size_t>(r - 1);
        // Rows start at y 100, 200, 300 and 400 and are 84 high, so the last one ends at 484
        // inside the 560 high card.
        ql::GameObject& row = UiKit::Element(card, std::string("Row") + keys[i], {0.5f, 0.f}, {0, 100.f + i * 100.f}, {kCard.x - 80, 84});
        UiKit::Panel(row, Color{1, 1, 1, 0.08f}, Color{1, 1, 1, 0.04f}, 16.f).raycastTarget = false;
        UiKit::Painted(UiKit::Element(row, "Icon", {0.f, 0.5f}, {14, 0}, {52, 52}), icons[i]);
        Cell(row, "Name", 80, 150, 24, true, P::Gold).text = names[i];
        menu.TextLevel[i] = &Cell(row, std::string("TextLevel") + keys[i], 230, 100, 22, true, P::Cream);
        menu.TextCurrent[i] = &Cell(row, std::string("TextCurrent") + keys[i], 330, 110, 22, false, P::Cream);
        menu.TextNext[i] = &Cell(row, std::string("TextNext") + keys[i], 440, 80, 22, false, P::Green);
        UiKit::Painted(UiKit::Element(row, "CoinIcon", {0.f, 0.5f}, {530, 0}, {30, 30}), MenuIcons::Coin);
        menu.TextCost[i] = &Cell(row, std::string("TextCost") + keys[i], 566, 170, 22, true, P::Gold);
        auto& up = UiKit::PillButton(row, "PressUpgrade" + std::to_string(r), "Upgrade", {1.f, 0.5f}, {-16, 0}, {140, 54}, P::Green,
                                     P::GreenDeep);
        // The row number is captured by value, because the loop variable is gone when the button
        // is pressed. The menu is captured by reference and has to outlive the button.
        up.AddListener([&menu, r] { menu.PressUpgrade(r); });
    }
    auto& x = DialogKit::CloseButton(card, "Close");
    x.AddListener([&close] { close.OnClick("UpgradeMenu"); });
    // The back key is given the same button as its target, so both ways out share one path.
    canvas.AddComponent<BackKey>().target = &x;
}
