/*
 * Builds the inventory screen: a list with three category tabs on the left and a detail panel with
 * an upgrade button on the right. The item and player holders sit on the canvas, and the list and
 * the detail panel point at the same two instances, so they work on shared data. Rows are not made
 * with the scene: BuildRow is registered as a template, and the list receives that template's
 * name. RegisterInventoryTemplates therefore has to run before a row is asked for by name.
 */
#include <string>

#include "content/scenes/ProgressionScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/ProgressionKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/item.h"
#include "data/holders/player.h"
#include "menus/BalanceReadout.h"
#include "menus/ChooseItemInventory.h"
#include "menus/ItemInventoryControll.h"
#include "menus/ItemInventoryLoad.h"
#include "menus/ItemInventoryShow.h"
#include "menus/closeOnClick.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// Used both to register the template and to fill the list's ItemInventory field, so the two cannot
// drift apart.
constexpr const char* kRowTemplate = "ItemInventory";

namespace Layout {
constexpr Vec2 Row{560, 86};
// A row height of 86 plus a gap of 10.
constexpr float RowStep = 96;
// The list ends at 190 + 500 = 690, the same bottom edge as the detail panel at 110 + 580; keep
// the sums equal when resizing either.
constexpr Vec2 ListAt{40, 190}, ListSize{580, 500};
constexpr Vec2 DetailAt{660, 110}, DetailSize{580, 580};
constexpr float TabY = 120, TabW = 170;
}  // namespace Layout

// Makes a blank row without a parent and stores its parts in ItemInventoryControll. Position,
// texts and picture stay empty because a template belongs to no item yet.
ql::GameObject& BuildRow(ql::Engine& engine) {
    ql::GameObject& row = engine.CreateObject("ItemInventory");
    row.AddComponent<ql::UIRect>().At({0.f, 0.f}, {0.f, 0.f}, Layout::Row);
    UiKit::Panel(row, MenuKit::Blue, MenuKit::BlueDeep, 16.f);
    auto& control = row.AddComponent<ItemInventoryControll>();
    control.ButtonShow = &row.AddComponent<ql::Button>();
    ql::GameObject& icon = UiKit::Element(row, "ImageView", {0.f, 0.5f}, {12, 0}, {68, 68});
    control.ImageView = &UiKit::Painted(icon, {});
    ql::GameObject& name = UiKit::Element(row, "textName", {0.f, 0.f}, {94, 10}, {360, 36});
    control.textName = &UiKit::Label(name, "Text", "", 26, true, P::Cream, ql::TextAlign::Left);
    ql::GameObject& level = UiKit::Element(row, "TextView", {0.f, 0.f}, {94, 46}, {360, 30});
    control.TextView = &UiKit::Label(level, "Text", "", 21, false, P::Gold, ql::TextAlign::Left);
    ql::GameObject& check = UiKit::Element(row, "CheckView", {1.f, 0.5f}, {-56, 0}, {48, 48});
    UiKit::Painted(check, &ProgressionKit::CheckMark);
    control.CheckView = &check;
    return row;
}
}  // namespace

void BuildInventoryScene(ql::Engine& engine) {
    ql::GameObject& canvas = ProgressionKit::Screen(engine, "InventoryCanvas", "Inventory");
    auto& items = canvas.AddComponent<item>();
    auto& profile = canvas.AddComponent<player>();
    auto& close = canvas.AddComponent<closeOnClick>();
    ql::Button& back = ProgressionKit::CloseButton(canvas);
    // The capture refers to the component itself, not to the local name, so it stays valid after
    // this function returns for as long as the canvas keeps the component.
    back.AddListener([&close] { close.OnClick("Inventory"); });
    canvas.AddComponent<BackKey>().target = &back;

    // The list and its tabs.
    ql::GameObject& listPanel = UiKit::Element(canvas, "ListPanel", {0.f, 0.f}, Layout::ListAt, Layout::ListSize);
    ql::GameObject& content = UiKit::Element(listPanel, "ContentView", {0.f, 0.f}, {10, 0}, {Layout::Row.x, Layout::ListSize.y});
    auto& list = content.AddComponent<ItemInventoryLoad>();
    content.SetTag("ItemInventoryContent");
    list.ItemInventory = kRowTemplate;
    list.ContentView = &content;
    list.Items = &items;
    list.Player = &profile;
    list.RowStep = Layout::RowStep;
    auto& tabs = canvas.AddComponent<ChooseItemInventory>();
    tabs.show = &list;
    // The op string serves as the button's object name and as the operation looked up on the tabs
    // component, so it must match a name in that component's operation table.
    const struct {
        const char* op;
        const char* label;
    } tabList[] = {{"Weapon_onClick", "Weapons"}, {"Armor_onClick", "Armour"}, {"Pedal_onClick", "Boots"}};
    // Tabs start at x = 50, 230 and 410; the last ends at 580, inside the list panel's right edge
    // at 620.
    for (int i = 0; i < 3; ++i)
        UiKit::PillButton(canvas, tabList[i].op, tabList[i].label, {0.f, 0.f},
                          {Layout::ListAt.x + 10 + i * (Layout::TabW + 10), Layout::TabY}, {Layout::TabW, 54},
                          P::Gold, P::GoldDeep)
            .AddOperation(tabs, tabList[i].op);

    // The detail panel.
    ql::GameObject& detail = UiKit::Element(canvas, "ItemInventoryShow", {0.f, 0.f}, Layout::DetailAt, Layout::DetailSize);
    detail.SetTag("ItemInventoryShow");
    UiKit::Panel(detail, P::Panel, P::PanelDeep, 22.f);
    auto& show = detail.AddComponent<ItemInventoryShow>();
    show.Items = &items;
    show.Player = &profile;
    ql::GameObject& icon = UiKit::Element(detail, "ImageView", {0.5f, 0.f}, {0, 28}, {150, 150});
    // Starts with an empty paint, as no item has been chosen while the scene is built.
    show.ImageView = &UiKit::Painted(icon, {});
    show.NameItem = &UiKit::Label(UiKit::Element(detail, "NameItem", {0.5f, 0.f}, {0, 186}, {540, 44}), "Text", "", 32, true, P::Gold);
    show.LevelItem = &UiKit::Label(UiKit::Element(detail, "LevelItem", {0.5f, 0.f}, {0, 230}, {540, 34}), "Text", "", 24, false, P::Cream);
    // Pointers to the three separate members let one loop build the lines and fill their Icon and
    // Text.
    ChiSo* lines[3] = {&show.chiSo1, &show.chiSo2, &show.chiSo3};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "chiSo" + std::to_string(i + 1);
        // Lines start at y = 290, 352 and 414, leaving 8 pixels between them.
        ql::GameObject& line = UiKit::Element(detail, name, {0.f, 0.f}, {90, 290.f + i * 62.f}, {400, 54});
        lines[i]->Icon = &UiKit::Painted(UiKit::Element(line, "Icon", {0.f, 0.5f}, {0, 0}, {50, 50}), {});
        lines[i]->Text = &UiKit::Label(UiKit::Element(line, "Text", {0.f, 0.5f}, {66, 0}, {330, 44}), "Value", "", 26, true, P::Cream,
                                       ql::TextAlign::Left);
    }
    show.ButtonUpgrade = &UiKit::PillButton(detail, "ButtonUpgrade_OnClick", "", {0.5f, 1.f}, {0, -28}, {320, 70}, P::Green, P::GreenDeep);
    show.ButtonUpgrade->AddOperation(show, "ButtonUpgrade_OnClick");

    auto& readout = canvas.AddComponent<BalanceReadout>();
    readout.Player = &profile;
    readout.TextCoin = &ProgressionKit::GoldPill(canvas);
}

void RegisterInventoryTemplates() { ql::SceneRegistry::RegisterTemplate(kRowTemplate, BuildRow); }
