/*
 * Builds the item skill screen and the row template its list is made from. The list component gets
 * a template name, a parent and a row step rather than finished rows; the rows come from BuildRow
 * once it is registered. An "Event" object carries the list and the data holders, and the detail
 * panel receives that object so it can reach them. The balance readout shares the same player
 * holder.
 */
#include <string>

#include "content/scenes/ProgressionScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/ProgressionKit.h"
#include "content/ui/UiKit.h"
#include "content/ui/MenuKit.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/BalanceReadout.h"
#include "menus/ItemSkillControll.h"
#include "menus/ItemSkillLoad.h"
#include "menus/ItemSkillShow.h"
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

// Used both to register the template and to tell the list what to ask for, so the two cannot drift
// apart.
constexpr const char* kRowTemplate = "ItemSkill";

namespace Layout {
constexpr Vec2 Row{560, 96};
// Leaves 12 between rows 96 high. Five rows take 4 * 108 + 96 = 528 of the list's 560.
constexpr float RowStep = 108;
constexpr Vec2 ListAt{40, 130}, ListSize{580, 560};
// The list ends at 40 + 580 = 620, which leaves 40 before the detail panel.
constexpr Vec2 DetailAt{660, 110}, DetailSize{580, 580};
constexpr Vec2 Bar{300, 26};
}  // namespace Layout

// Makes one row without a parent or a final position, with empty texts and icon. ItemSkillControll
// keeps pointers to the parts that vary from row to row.
ql::GameObject& BuildRow(ql::Engine& engine) {
    ql::GameObject& row = engine.CreateObject("ItemSkill");
    row.AddComponent<ql::UIRect>().At({0.f, 0.f}, {0.f, 0.f}, Layout::Row);
    UiKit::Panel(row, MenuKit::Violet, MenuKit::VioletDeep, 16.f);
    auto& control = row.AddComponent<ItemSkillControll>();
    // The button sits on the row object itself, so the full row is the click area and not just the
    // icon.
    control.Button = &row.AddComponent<ql::Button>();
    control.ImageSkill = &UiKit::Painted(UiKit::Element(row, "ImageSkill", {0.f, 0.5f}, {12, 0}, {76, 76}), {});
    control.NameSkill = &UiKit::Label(UiKit::Element(row, "NameSkill", {0.f, 0.f}, {104, 10}, {420, 36}), "Text", "", 26, true, P::Cream,
                                      ql::TextAlign::Left);
    ql::GameObject& bar = UiKit::Element(row, "Process", {0.f, 0.f}, {104, 54}, Layout::Bar);
    UiKit::Panel(bar, Color::Hex(0x0E0B20), Color::Hex(0x1B1630), 12.f);
    // An inset of 3 keeps a rim of the dark bar visible: the 300 by 26 bar holds a 294 by 20 fill.
    ql::GameObject& fill = UiKit::Fill(bar, "Fill", 3.f);
    ql::Image& fillImage = UiKit::Panel(fill, P::Gold, P::GoldDeep, 10.f);
    // With a horizontal fill, progress can be shown as a filled share of the image, without
    // resizing the object.
    fillImage.fillMethod = ql::Image::FillMethod::Horizontal;
    control.Process = &fillImage;
    control.ProcessText = &UiKit::Label(bar, "Text", "", 18, true, P::Cream);
    return row;
}
}  // namespace

void BuildSkillScene(ql::Engine& engine) {
    ql::GameObject& canvas = ProgressionKit::Screen(engine, "SkillCanvas", "Item Skills");
    // The holders live together on this object, so the pointers given to the list and the readout
    // stay valid as long as it does.
    ql::GameObject& event = engine.CreateObject("Event", &canvas);
    auto& skills = event.AddComponent<skill>();
    auto& profile = event.AddComponent<player>();
    auto& list = event.AddComponent<ItemSkillLoad>();
    ql::Button& back = ProgressionKit::CloseButton(canvas);
    // Leaving goes through the list component, with the screen's name as argument; the back key
    // takes the same path by pressing this button.
    back.AddListener([&list] { list.OnClick("Skill"); });
    canvas.AddComponent<BackKey>().target = &back;

    ql::GameObject& listPanel = UiKit::Element(canvas, "ListPanel", {0.f, 0.f}, Layout::ListAt, Layout::ListSize);
    // As wide as a row, 560, and moved in by 10, which leaves 10 on either side of the 580 wide
    // panel.
    ql::GameObject& content = UiKit::Element(listPanel, "ContentView", {0.f, 0.f}, {10, 0}, {Layout::Row.x, Layout::ListSize.y});
    list.ContentView = &content;
    list.ItemSkill = kRowTemplate;
    list.Skills = &skills;
    list.Player = &profile;
    list.RowStep = Layout::RowStep;

    ql::GameObject& detail = UiKit::Element(canvas, "ItemSkillShow", {0.f, 0.f}, Layout::DetailAt, Layout::DetailSize);
    // The builder gives the list no pointer to this panel; the tag makes it possible to find it
    // without one.
    detail.SetTag("ItemSkillShow");
    UiKit::Panel(detail, P::Panel, P::PanelDeep, 22.f);
    auto& show = detail.AddComponent<ItemSkillShow>();
    show.MainEvent = &event;
    show.ImageSkill = &UiKit::Painted(UiKit::Element(detail, "ImageSkill", {0.5f, 0.f}, {0, 28}, {130, 130}), {});
    show.NameSkill = &UiKit::Label(UiKit::Element(detail, "NameSkill", {0.5f, 0.f}, {0, 170}, {540, 44}), "Text", "", 32, true, P::Gold);
    show.Process = &UiKit::Label(UiKit::Element(detail, "Process", {0.5f, 0.f}, {0, 212}, {540, 32}), "Text", "", 24, false, P::Cream);
    show.Description = &UiKit::Label(UiKit::Element(detail, "Description", {0.5f, 0.f}, {0, 262}, {520, 150}), "Text", "", 22, false,
                                     P::Cream);
    // The button's top edge is 28 + 70 = 98 above the panel's bottom, so this text sits 14 higher.
    show.CoinUpdate = &UiKit::Label(UiKit::Element(detail, "CoinUpdate", {0.5f, 1.f}, {0, -112}, {540, 34}), "Text", "", 24, true, P::Gold);
    // The label is left empty because the caption is set later through the stored pointer.
    show.UpdateButton = &UiKit::PillButton(detail, "Update_Onclick", "", {0.5f, 1.f}, {0, -28}, {320, 70}, P::Green, P::GreenDeep);
    show.UpdateButton->AddOperation(show, "Update_Onclick");

    auto& readout = canvas.AddComponent<BalanceReadout>();
    readout.Player = &profile;
    // Gold is the one balance this screen wires up for the readout.
    readout.TextCoin = &ProgressionKit::GoldPill(canvas);
}

// Has to run before a list asks for rows, since the template is found by its registered name.
void RegisterSkillTemplates() { ql::SceneRegistry::RegisterTemplate(kRowTemplate, BuildRow); }
