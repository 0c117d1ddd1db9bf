/*
 * Builds the temple screen, a row of item cards with a detail panel that opens over them. The
 * cards are not made here one by one: BuildRow is registered under a template name, and
 * ItemTempleLoad receives that name with the container, the spacing and the detail panel. The data
 * components sit on a child object of the canvas, and the item record there is shared with the
 * detail panel. The template has to be registered before the list asks for it by name.
 */
#include <string>

#include "content/scenes/ProgressionScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/ProgressionKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/item.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "menus/BalanceReadout.h"
#include "menus/ItemTempleControll.h"
#include "menus/ItemTempleLoad.h"
#include "menus/ItemTempleShow.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// Key that ties the registration at the end of the file to the name given to ItemTempleLoad; both
// use this constant, so they cannot drift apart.
constexpr const char* kRowTemplate = "ItemTemple";

namespace Layout {
constexpr Vec2 Row{224, 380};
// Row width 224 plus a gap of 20. Five steps make 1220, the width of the list container.
constexpr float RowStep = 244;
constexpr Vec2 ListAt{30, 170};
constexpr Vec2 Detail{1000, 560};
}  // namespace Layout

// Makes one card with no parent and returns it for the caller to place. Each card carries its own
// player and item components, separate from those of the screen.
ql::GameObject& BuildRow(ql::Engine& engine) {
    ql::GameObject& row = engine.CreateObject("ItemTemple");
    row.AddComponent<ql::UIRect>().At({0.f, 0.f}, {0.f, 0.f}, Layout::Row);
    UiKit::Panel(row, MenuKit::Violet, MenuKit::VioletDeep, 20.f);
    auto& control = row.AddComponent<ItemTempleControll>();
    control.Player = &row.AddComponent<player>();
    control.Item = &row.AddComponent<item>();
    // The button on the row object makes the whole card tappable, apart from the Buy pill, which
    // is a button of its own.
    control.RowButton = &row.AddComponent<ql::Button>();
    // The picture is built with an empty paint and the texts with empty strings;
    // ItemTempleControll holds the pointers through which they can be filled.
    control.Viewer = &UiKit::Painted(UiKit::Element(row, "Viewer", {0.5f, 0.f}, {0, 20}, {170, 170}), {});
    control.TextName = &UiKit::Label(UiKit::Element(row, "TextName", {0.5f, 0.f}, {0, 204}, {210, 40}), "Text", "", 25, true, P::Gold);
    control.BuyButton = &UiKit::PillButton(row, "BuyButton", "", {0.5f, 1.f}, {0, -24}, {190, 62}, P::Green, P::GreenDeep);
    return row;
}

// Lines are 52 apart and 46 high. The last one, i = 6, starts at 422 and ends at 468, just above
// the description at 470.
ql::Text& StatLine(ql::GameObject& card, const char* name, int i) {
    ql::GameObject& line = UiKit::Element(card, name, {0.f, 0.f}, {640.f, 110.f + 52.f * i}, {320, 46});
    return UiKit::Label(line, "Text", "", 26, true, P::Cream, ql::TextAlign::Left);
}

// Builds the panel complete and hides it before returning. The item record passed in is kept by
// pointer, so it must live as long as the panel.
ItemTempleShow& BuildDetail(ql::GameObject& canvas, item& items) {
    ql::GameObject& panel = UiKit::Fill(canvas, "ItemTempleShow");
    UiKit::Panel(panel, Color::Hex(0x000000, 0.6f), Color::Hex(0x000000, 0.7f), 0.f);
    panel.AddComponent<ql::Button>();  // takes the taps meant for the list under it
    ql::GameObject& card = UiKit::Element(panel, "Card", {0.5f, 0.5f}, {0, 20}, Layout::Detail);
    UiKit::Panel(card, P::Panel, P::PanelDeep, 24.f);
    auto& show = panel.AddComponent<ItemTempleShow>();
    show.Panel = &panel;
    show.Items = &items;
    show.ContentView = &UiKit::Painted(UiKit::Element(card, "ContentView", {0.f, 0.f}, {30, 30}, {380, 500}), {});
    // Lies inside the ContentView picture, with the same horizontal middle at x 220, and is added
    // after it so that it comes on top.
    show.Viewer = &UiKit::Painted(UiKit::Element(card, "Viewer", {0.f, 0.f}, {70, 120}, {300, 300}), {});
    show.Name = &UiKit::Label(UiKit::Element(card, "Name", {0.f, 0.f}, {440, 30}, {520, 50}), "Text", "", 38, true, P::Gold, ql::TextAlign::Left);
    show.Description = &UiKit::Label(UiKit::Element(card, "Description", {0.f, 0.f}, {440, 470}, {530, 70}), "Text", "", 20, false,
                                     P::Cream, ql::TextAlign::Left);
    show.HPContent = &StatLine(card, "HPContent", 0);
    show.AMContent = &StatLine(card, "AMContent", 1);
    show.MRContent = &StatLine(card, "MRContent", 2);
    show.DamageContent = &StatLine(card, "DamageContent", 3);
    show.CristContent = &StatLine(card, "CristContent", 4);
    show.DodgeContent = &StatLine(card, "DodgeContent", 5);
    show.VampContent = &StatLine(card, "VampContent", 6);
    // The order must follow the stat lines above, because icon i is placed beside line i. Both use
    // the same 52 step, and the icon starts 2 lower to sit centred in the line.
    const char* icons[7] = {"HpIncrease", "AMIncrease", "MRIncrease", "DameAtk", "CristUp", "DodgeIncrease", "Vamp"};
    for (int i = 0; i < 7; ++i)
        UiKit::Painted(UiKit::Element(card, std::string("Icon") + icons[i], {0.f, 0.f}, {586.f, 112.f + 52.f * i}, {42, 42}),
                       ql::ArtRegistry::Find(std::string("UI/Items/Icons/") + icons[i]));
    auto& close = MenuKit::RoundButton(card, "CloseDetail", MenuIcons::Close, {1.f, 0.f}, {-36, 36}, 54, P::Red, Color::Hex(0x8A2A2A));
    close.AddOperation(show, "Close");
    // Hidden only after its children and pointers are in place; it starts closed.
    panel.SetActive(false);
    return show;
}
}  // namespace

void BuildTempleScene(ql::Engine& engine) {
    ql::GameObject& canvas = ProgressionKit::Screen(engine, "TempleCanvas", "Temple");
    ql::GameObject& event = engine.CreateObject("Event", &canvas);
    auto& kinds = event.AddComponent<mc>();
    auto& profile = event.AddComponent<player>();
    auto& items = event.AddComponent<item>();
    auto& list = event.AddComponent<ItemTempleLoad>();
    ql::Button& back = ProgressionKit::CloseButton(canvas);
    // The lambda captures a reference to the component itself and not to a local copy, so it stays
    // valid after this function returns, for as long as the component lives.
    back.AddListener([&list] { list.OnClick("Temple"); });
    canvas.AddComponent<BackKey>().target = &back;

    ql::GameObject& content = UiKit::Element(canvas, "ContentView", {0.f, 0.f}, Layout::ListAt, {1220, Layout::Row.y});
    list.Mc = &kinds;
    list.ItemTemple = kRowTemplate;
    list.ContentView = &content;
    list.RowStep = Layout::RowStep;
    // Built after the list container, so the panel lies above the cards and can take their taps.
    list.Detail = &BuildDetail(canvas, items);

    auto& readout = canvas.AddComponent<BalanceReadout>();
    readout.Player = &profile;
    readout.TextCoin = &ProgressionKit::GoldPill(canvas);
}

// Only stores the builder under its name; no card is made at this point.
void RegisterTempleTemplates() { ql::SceneRegistry::RegisterTemplate(kRowTemplate, BuildRow); }
