/*
 * Builds the shop overlay: a title bar with balances, three tabs and three pack panels stacked in
 * one place. Tabs and price buttons pass a 1-based index to MenuShopGame, which also supplies the
 * pack tables that the tiles are labelled from. The gem packs form the bottom layer, and the two
 * opaque panels above them are handed to the shop by pointer. The shop and the balance readout
 * share one player holder, so both work from the same profile.
 */
#include <string>

#include "content/scenes/EconomyScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/ShopIcon.h"
#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "economy/MenuShopGame.h"
#include "menus/BalanceReadout.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// The shop card and its pack grid, in canvas pixels.
namespace Layout {
constexpr Vec2 Card{1120.f, 640.f};
constexpr float TabsY = 96.f, TabWidth = 230.f, TabHeight = 58.f, TabStep = 250.f;
// The pack area starts below the tabs, which end at 96 + 58 = 154.
constexpr float GridTop = 172.f;
constexpr Vec2 Tile{320.f, 200.f};
// Steps exceed the tile size by 25 across and 20 down. Two rows take 220 + 200 = 420 of the 448 a
// pack panel offers, so a third would not fit.
constexpr float TileStepX = 345.f, TileStepY = 220.f;
// Pills start at 440, 650 and 860; the last is 220 wide and ends at 1080 of the card's 1120.
constexpr float PillX = 440.f, PillY = 24.f;
}  // namespace Layout

// Writes a number with commas between groups of three digits, for amounts of zero or more.
std::string Thousands(int v) {
    const std::string digits = std::to_string(v);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come, this one included, are a multiple of
        // three. For 12500 that happens at i = 2, giving 12,500. The i > 0 test keeps 500 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// One pack: icon, amount, and the price button `buttonName`.
ql::Button& PackTile(ql::GameObject& panel, int index, const std::string& buttonName, const char* iconPath, const std::string& amount,
                     const std::string& price, bool free) {
    // index counts from 1 and fills rows of three. Pack 5 gets column 1 and row 1, so it sits
    // centred in the second row, at x 0 and y 220.
    const int col = (index - 1) % 3, row = (index - 1) / 3;
    ql::GameObject& tile = UiKit::Element(panel, "Pack" + std::to_string(index), {0.5f, 0.f},
                                          {(col - 1) * Layout::TileStepX, row * Layout::TileStepY}, Layout::Tile);
    UiKit::Panel(tile, Color::Hex(0x3A3170, 0.95f), Color::Hex(0x1F1A45, 0.95f), 20.f).outlineColor = P::Gold.WithAlpha(0.4f);
    UiKit::Painted(UiKit::Element(tile, "Icon", {0.f, 0.f}, {18.f, 16.f}, {84.f, 84.f}), ShopIcon::For(iconPath));
    auto& label = UiKit::Label(UiKit::Element(tile, "Amount", {0.f, 0.f}, {110.f, 24.f}, {196.f, 70.f}), "AmountText", amount, 30,
                               true, P::Cream);
    // Lets a long amount shrink from 30 to 16 to stay within its box.
    label.minFontSize = 16.f;
    label.shadow = 2.f;
    // The price button is returned so the caller can attach the purchase. free changes only the
    // colours here; the label comes in as price.
    return UiKit::PillButton(tile, buttonName, price, {0.5f, 1.f}, {0.f, -18.f}, {260.f, 62.f}, free ? P::Green : P::Gold,
                             free ? P::GreenDeep : Color::Hex(0xB07A1E));
}

// The three pack panels get the same rectangle, 1080 by 448, so whichever is on top hides the
// others.
ql::GameObject& PackPanel(ql::GameObject& card, const std::string& name) {
    return UiKit::Element(card, name, {0.5f, 0.f}, {0.f, Layout::GridTop}, {Layout::Card.x - 40.f, Layout::Card.y - Layout::GridTop - 20.f});
}
}  // namespace

void BuildShopMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "ShopMenuCanvas", 230);
    auto& profile = canvas.AddComponent<player>();
    auto& shop = canvas.AddComponent<MenuShopGame>();
    shop.MyPlayer = &profile;

    ql::GameObject& card = DialogKit::Card(canvas, "ShopCard", Layout::Card, {0.f, 30.f});
    auto& title = UiKit::Label(UiKit::Element(card, "ShopTitle", {0.f, 0.f}, {94.f, 18.f}, {240.f, 56.f}), "ShopTitleText", "Shop", 40,
                               true, P::Gold, ql::TextAlign::Left);
    title.shadow = 3.f;
    auto& back = MenuKit::RoundButton(card, "actionBack_MenuShop", MenuIcons::Back, {0.f, 0.f}, {20.f, 16.f}, 58.f, MenuKit::Blue,
                                      MenuKit::BlueDeep);
    back.AddOperation(shop, "actionBack_MenuShop");
    // The back key presses the round button, so both ways out run the same operation.
    canvas.AddComponent<BackKey>().target = &back;

    // Balances, along the card's top right.
    auto& readout = canvas.AddComponent<BalanceReadout>();
    readout.Player = &profile;
    readout.TextCoin = &MenuKit::CurrencyPill(card, "CoinPill", MenuIcons::Coin, "TextCoin", {0.f, 0.f}, {Layout::PillX, Layout::PillY}, 200.f).value;
    readout.TextGem =
        &MenuKit::CurrencyPill(card, "GemPill", MenuIcons::Gem, "TextGem", {0.f, 0.f}, {Layout::PillX + 210.f, Layout::PillY}, 200.f).value;
    readout.TextPower = &MenuKit::CurrencyPill(card, "PowerPill", MenuIcons::Power, "TextPower", {0.f, 0.f},
                                               {Layout::PillX + 420.f, Layout::PillY}, 220.f).value;

    const char* tabs[] = {"Gold", "Energy", "Gems"};
    // i - 2 spreads the tabs around the centre at -250, 0 and 250. The order of the labels has to
    // agree with what the shop does for indexes 1 to 3.
    for (int i = 1; i <= 3; ++i) {
        auto& tab = UiKit::PillButton(card, "actionPressPanelByIndex" + std::to_string(i), tabs[i - 1], {0.5f, 0.f},
                                      {(i - 2) * Layout::TabStep, Layout::TabsY}, {Layout::TabWidth, Layout::TabHeight},
                                      MenuKit::Blue, MenuKit::BlueDeep);
        tab.AddListener([&shop, i] { shop.actionPressPanelByIndex(i); });
    }

    // The gem packs lie underneath; the gold and energy panels cover them when shown.
    ql::GameObject& gems = PackPanel(card, "GemPackPanel");
    // Gem tiles take just an amount from their table, with a fixed label in place of a price. The
    // listener copies i, since the loop variable changes before a click can happen.
    for (int i = 1; i <= MenuShopGame::PackCount; ++i)
        PackTile(gems, i, "PressBuyGemByIndex" + std::to_string(i), "UI/Shop/Gem", Thousands(MenuShopGame::GemPacks[i - 1]) + " Gems",
                 "Free gift", true)
            .AddListener([&shop, i] { shop.PressBuyGemByIndex(i); });
    UiKit::Label(UiKit::Element(gems, "GemNote", {0.5f, 1.f}, {0.f, -2.f}, {900.f, 30.f}), "GemNoteText",
                 "Gem packs are gifts: nothing is charged, no money is ever taken.", 20, false, P::Cream);

    ql::GameObject& gold = PackPanel(card, "GoldPanel");
    // Both gradient ends are the same solid colour, so the gem tiles underneath do not show
    // through.
    UiKit::Panel(gold, Color::Hex(0x2A2350), Color::Hex(0x2A2350), 12.f);
    for (int i = 1; i <= MenuShopGame::PackCount; ++i) {
        // Gold and power packs pair an amount with a price in gems, and both are formatted for
        // display from the table entry.
        const auto& pack = MenuShopGame::GoldPacks[i - 1];
        PackTile(gold, i, "PressBuyGoldByIndex" + std::to_string(i), "UI/Shop/Coin", Thousands(pack.amount) + " Gold",
                 Thousands(pack.price) + " gems", false)
            .AddListener([&shop, i] { shop.PressBuyGoldByIndex(i); });
    }
    // Despite its name, "GemPanel" holds the power packs; the gem packs are in "GemPackPanel".
    ql::GameObject& power = PackPanel(card, "GemPanel");
    UiKit::Panel(power, Color::Hex(0x2A2350), Color::Hex(0x2A2350), 12.f);
    for (int i = 1; i <= MenuShopGame::PackCount; ++i) {
        const auto& pack = MenuShopGame::PowerPacks[i - 1];
        PackTile(power, i, "PressBuyPowerByIndex" + std::to_string(i), "UI/Shop/Power", Thousands(pack.amount) + " Power",
                 Thousands(pack.price) + " gems", false)
            .AddListener([&shop, i] { shop.PressBuyPowerByIndex(i); });
    }
    // The gem packs need no pointer, as they come into view once both of these are hidden. Neither
    // is hidden by this builder.
    shop.GoldPanel = &gold;
    shop.GemPanel = &power;
}
