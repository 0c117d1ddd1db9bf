/*
 * Builds the gold exchange dialog: a card with one row for each entry of a price table and a close
 * button. The profile and the BuyCoin component sit on the canvas and are linked first, then each
 * row is built and handed to BuyCoin with its figures. The back key is pointed at the close
 * button, so both ways out run the same operation.
 */
#include <iterator>
#include <string>

#include "content/scenes/EconomyScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/MenuKit.h"
#include "content/ui/ShopIcon.h"
#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "economy/BuyCoin.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// The gold exchange's rows: gold received and the price in premium credits.
struct Row {
    int coin, iap;
};
// Larger packs give more gold per credit: 100, 125, 140 and 150. The dialog makes one row per
// entry.
constexpr Row kRows[] = {{1000, 10}, {2500, 20}, {7000, 50}, {15000, 100}};

namespace Layout {
constexpr Vec2 Card{720.f, 600.f};
// Four rows end at 162 + 3 * 100 + 88 = 550, inside the 600 high card; a fifth would not fit.
constexpr float RowsTop = 162.f, RowStep = 100.f;
constexpr Vec2 Row{640.f, 88.f};
}  // namespace Layout
}  // namespace

void BuildBuyCoinScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "BuyCoinCanvas", 240);
    auto& profile = canvas.AddComponent<player>();
    auto& exchange = canvas.AddComponent<BuyCoin>();
    exchange.Player = &profile;

    ql::GameObject& card = DialogKit::Card(canvas, "BuyCoinCard", Layout::Card, {0.f, 20.f});
    DialogKit::Badge(card, "BuyCoinBadge", DialogKit::Emblem::Notice);
    DialogKit::Heading(card, "BuyCoinTitle", "Gold Exchange", 60.f, 38.f);
    DialogKit::Message(card, "BuyCoinText", "Turn premium credits into gold.", 112.f, {Layout::Card.x - 90.f, 36.f}, 22.f);

    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        // Rows are numbered from 1 in the object names and in the data given to BuyCoin, while the
        // table counts from 0.
        const int index = i + 1;
        ql::GameObject& row = UiKit::Element(card, "ItemCoin" + std::to_string(index), {0.5f, 0.f},
                                             {0.f, Layout::RowsTop + i * Layout::RowStep}, Layout::Row);
        UiKit::Panel(row, Color::Hex(0x3A3170, 0.95f), Color::Hex(0x1F1A45, 0.95f), 18.f).outlineColor = P::Gold.WithAlpha(0.4f);
        UiKit::Painted(UiKit::Element(row, "Icon", {0.f, 0.5f}, {14.f, 0.f}, {66.f, 66.f}), ShopIcon::For("UI/Shop/Coin"));
        UiKit::Label(UiKit::Element(row, "Coin", {0.f, 0.5f}, {96.f, 0.f}, {260.f, 60.f}), "CoinText", "", 30, true, P::Cream,
                     ql::TextAlign::Left);
        UiKit::Label(UiKit::Element(row, "Price", {0.f, 0.5f}, {330.f, 0.f}, {120.f, 60.f}), "PriceText", "", 24, true, P::Gold);
        UiKit::PillButton(row, "buy_OnClick" + std::to_string(index), "Buy", {1.f, 0.5f}, {-14.f, 0.f}, {160.f, 62.f}, P::Green,
                          P::GreenDeep);
        // BuyCoin receives the amounts and the row's object; the coin and price texts above are
        // built empty.
        exchange.itemsCoin.push_back({kRows[i].coin, kRows[i].iap, index, &row});
    }

    auto& close = DialogKit::CloseButton(card, "Close_OnClick");
    close.AddOperation(exchange, "Close_OnClick");
    canvas.AddComponent<BackKey>().target = &close;
}
