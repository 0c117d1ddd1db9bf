/*
 * Builds the merchant's shop that opens over a battle, the row template for its goods and the
 * battle button that opens it. The shop scene creates no rows itself: it gives shopControll the
 * template's name, the row spacing and the container. The scene and the template both have to be
 * registered by RegisterCustomShop before the shop can be opened and filled.
 */
#include <string>

#include "content/scenes/EconomyScenes.h"
#include "content/ui/DialogKit.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/ShopIcon.h"
#include "content/ui/UiKit.h"
#include "economy/CustomShopButton.h"
#include "economy/itemShopControll.h"
#include "economy/shopControll.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// Shared by the template's registration, its root object and shopControll's ItemView, so the three
// cannot drift apart.
constexpr const char* kRowTemplate = "ShopItemRow";

namespace Layout {
constexpr Vec2 Card{800.f, 560.f};
// Rows are 90 high at steps of 100, which leaves gaps of 10. The content area is 560 - 140 = 420
// high, so four rows fit, the last ending at 390; a fifth would run past the card.
constexpr float RowsTop = 140.f, RowStep = 100.f;
constexpr Vec2 Row{720.f, 90.f};
}  // namespace Layout

// Builds one empty row; its texts stay blank until itemShopControll has an item to show. The root
// has no parent here, so it gets its UIRect by hand, anchored to the top centre so that rows can
// be stacked downwards.
ql::GameObject& BuildShopItemRow(ql::Engine& engine) {
    ql::GameObject& root = engine.CreateObject(kRowTemplate);
    root.SetLayer(5);
    root.AddComponent<ql::UIRect>().At({0.5f, 0.f}, {0.f, 0.f}, Layout::Row);
    UiKit::Panel(root, Color::Hex(0x3A3170, 0.95f), Color::Hex(0x1F1A45, 0.95f), 18.f).outlineColor = P::Gold.WithAlpha(0.4f);
    auto& row = root.AddComponent<itemShopControll>();

    ql::GameObject& left = UiKit::Element(root, "LeftItem", {0.f, 0.5f}, {12.f, 0.f}, {70.f, 70.f});
    const itemShopControll* rowRef = &row;
    // The icon path is asked for on each paint, not once here, because the row has no item yet
    // while the template is built. The captured pointer stays good as long as the row component
    // lives, and the icon is a child of that same row.
    UiKit::Painted(left, [rowRef](ql::Painter& p, const ql::Rect& r, Color tint) { ShopIcon::For(rowRef->IconPath())(p, r, tint); });
    ql::GameObject& content = UiKit::Element(root, "ContentItem", {0.f, 0.5f}, {96.f, 0.f}, {400.f, 80.f});
    UiKit::Label(UiKit::Element(content, "NameItem", {0.f, 0.f}, {0.f, 4.f}, {400.f, 36.f}), "NameItemText", "", 26, true, P::Gold,
                 ql::TextAlign::Left);
    auto& about = UiKit::Label(UiKit::Element(content, "Description", {0.f, 0.f}, {0.f, 40.f}, {400.f, 36.f}), "DescriptionText", "",
                               18, false, P::Cream, ql::TextAlign::Left);
    about.minFontSize = 12.f;
    ql::GameObject& right = UiKit::Element(root, "RightItem", {1.f, 0.5f}, {-12.f, 0.f}, {190.f, 70.f});
    auto& buy = UiKit::PillButton(right, "BuyItem", "", {0.5f, 0.5f}, {0.f, 0.f}, {190.f, 62.f}, P::Gold, Color::Hex(0xB07A1E));
    UiKit::Painted(UiKit::Element(buy.gameObject(), "Coin", {0.f, 0.5f}, {8.f, 0.f}, {44.f, 44.f}), MenuIcons::Coin);
    // The row gets the three containers, not the labels and the button inside them, so those have
    // to be reached through their parents; renaming or moving a child can break that.
    row.LeftItem = &left;
    row.ContentItem = &content;
    row.RightItem = &right;
    return root;
}
}  // namespace

void BuildCustomShopScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "CustomShopCanvas", 260, 0.45f);
    auto& shop = canvas.AddComponent<shopControll>();
    shop.ItemView = kRowTemplate;
    shop.RowStep = Layout::RowStep;

    ql::GameObject& card = DialogKit::Card(canvas, "CustomShopCard", Layout::Card, {0.f, 20.f});
    DialogKit::Heading(card, "CustomShopTitle", "Camp Merchant", 44.f, 36.f);
    ql::GameObject& top = UiKit::Element(card, "Top", {0.5f, 0.f}, {0.f, 78.f}, {Layout::Card.x - 60.f, 44.f});
    UiKit::Label(UiKit::Element(top, "textGold", {0.f, 0.5f}, {0.f, 0.f}, {300.f, 40.f}), "textGoldText", "", 26, true, P::Gold,
                 ql::TextAlign::Left);
    UiKit::Label(UiKit::Element(top, "textClose", {1.f, 0.5f}, {0.f, 0.f}, {300.f, 40.f}), "textCloseText", "", 24, true, P::Cream,
                 ql::TextAlign::Right);
    // As with the rows, the controller gets the parent of the gold and closing texts, not the
    // labels themselves.
    shop.Top = &top;
    shop.Content = &UiKit::Element(card, "Content", {0.5f, 0.f}, {0.f, Layout::RowsTop}, {Layout::Card.x, Layout::Card.y - Layout::RowsTop});

    auto& close = DialogKit::CloseButton(card, "CloseOnClick");
    close.AddOperation(shop, "CloseOnClick");
}

void BuildCustomShopButton(ql::Engine& engine) {
    // The button has a canvas of its own with sort order 11, far below the shop's 260, so the open
    // shop covers it.
    ql::GameObject& canvas = ql::Canvas::Create(engine, "ShopHud", 11);
    auto& opener = canvas.AddComponent<CustomShopButton>();
    auto& button = UiKit::PillButton(canvas, "OpenCustomShop", "Shop", {0.f, 0.f}, {24.f, 140.f}, {150.f, 54.f}, P::Gold,
                                     Color::Hex(0xB07A1E));
    button.AddOperation(opener, "Open");
}

void RegisterCustomShop() {
    ql::SceneRegistry::RegisterScene("CustomShop", BuildCustomShopScene);
    ql::SceneRegistry::RegisterTemplate(kRowTemplate, BuildShopItemRow);
}
