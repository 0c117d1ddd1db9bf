/*
 * Builds the energy exchange dialog and registers the economy scenes under their names. The dialog
 * is a card with an amount between a minus and a plus button, a buy button and a close button. All
 * of them call operations by name on one BuyEnergy component, which also holds pointers to the
 * amount text and to the buy and close buttons. The component is linked to the profile on the same
 * canvas before the widgets are made.
 */
#include "content/scenes/EconomyScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "economy/BuyEnergy.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using P = UiKit::Palette;

// The energy exchange card, in canvas pixels.
namespace Layout {
constexpr ql::Vec2 Card{600.f, 430.f};
// The step buttons' centres are 150 pixels from the middle. With the amount box reaching 90 and a
// button's half width of 32, a gap of 28 remains.
constexpr float AmountY = 208.f, StepButton = 64.f, StepX = 150.f;
constexpr ql::Vec2 Amount{180.f, 70.f};
}  // namespace Layout

// A bar: the minus of the amount selector.
void PaintMinus(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    // Half the bar's length, so the bar spans 0.6 of the button's height whatever its size.
    const float s = r.h * 0.3f;
    p.Line({c.x - s, c.y}, {c.x + s, c.y}, r.h * 0.14f, ql::Color::Hex(0xFFFFFF) * tint);
}
}  // namespace

void BuildBuyEnergyScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "BuyEnergyCanvas", 240);
    auto& profile = canvas.AddComponent<player>();
    auto& shop = canvas.AddComponent<BuyEnergy>();
    shop.playerDb = &profile;
    // The card's message speaks of steps of 10 and the amount text starts at "10"; change all
    // three together.
    shop.minEnergy = 10;

    ql::GameObject& card = DialogKit::Card(canvas, "BuyEnergyCard", Layout::Card);
    DialogKit::Badge(card, "BuyEnergyBadge", DialogKit::Emblem::Notice);
    DialogKit::Heading(card, "BuyEnergyTitle", "Energy Exchange", 60.f, 38.f);
    DialogKit::Message(card, "BuyEnergyText", "Trade premium credits for energy: 1 credit buys 1 energy point, in steps of 10.",
                       110.f, {Layout::Card.x - 90.f, 64.f}, 22.f);

    ql::GameObject& amount = UiKit::Element(card, "Amount", {0.5f, 0.f}, {0.f, Layout::AmountY}, Layout::Amount);
    UiKit::Panel(amount, ql::Color{0.05f, 0.03f, 0.12f, 0.8f}, ql::Color{0.05f, 0.03f, 0.12f, 0.8f}, 20.f).outlineColor =
        P::Gold.WithAlpha(0.5f);
    UiKit::Painted(UiKit::Element(amount, "AmountIcon", {0.f, 0.5f}, {-6.f, 0.f}, {58.f, 58.f}), MenuIcons::Energy);
    shop.TextView = &UiKit::Label(amount, "TextView", "10", 34, true, P::Cream);

    // The extra 3 pixels centre the 64 pixel button on the 70 pixel amount box: (70 - 64) / 2.
    auto& minus = MenuKit::RoundButton(card, "Minus_Onclick", PaintMinus, {0.5f, 0.f}, {-Layout::StepX, Layout::AmountY + 3.f},
                                       Layout::StepButton, MenuKit::Blue, MenuKit::BlueDeep);
    auto& plus = MenuKit::RoundButton(card, "Add_Onclick", MenuIcons::Plus, {0.5f, 0.f}, {Layout::StepX, Layout::AmountY + 3.f},
                                      Layout::StepButton, P::Green, P::GreenDeep);
    minus.AddOperation(shop, "Minus_Onclick");
    plus.AddOperation(shop, "Add_Onclick");

    DialogKit::Divider(card, "BuyEnergyDivider", 310.f);
    auto& buy = DialogKit::Action(card, "Buy_OnClick", "Buy", {0.5f, 1.f}, {0.f, -34.f}, {240.f, 66.f}, DialogKit::Role::Confirm);
    buy.AddOperation(shop, "Buy_OnClick");
    shop.Buy = &buy;
    auto& close = DialogKit::CloseButton(card, "Close_OnClick");
    close.AddOperation(shop, "Close_OnClick");
    shop.Close = &close;
    // The back key shares the close button, so leaving by key takes the same path as a tap.
    canvas.AddComponent<BackKey>().target = &close;
}

void RegisterEconomyScenes() {
    ql::SceneRegistry::RegisterScene("BuyEnergy", BuildBuyEnergyScene);
    ql::SceneRegistry::RegisterScene("shopMenu", BuildShopMenuScene);
    ql::SceneRegistry::RegisterScene("BuyCoin", BuildBuyCoinScene);
    RegisterCustomShop();
    // Two names lead to the same daily screen, so a caller may load either one.
    ql::SceneRegistry::RegisterScene("dailyMenu", BuildDailyScene);
    ql::SceneRegistry::RegisterScene("Daily", BuildDailyScene);
    ql::SceneRegistry::RegisterScene("SpinWheel", BuildSpinWheelScene);
}
