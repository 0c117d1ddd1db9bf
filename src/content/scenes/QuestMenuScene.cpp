/*
 * Builds the quest overlay and supplies the function that makes its rows. The scene builder
 * creates the card, then an "Event" object carrying QuestLoad with its own quest and player
 * holders, and gives the board the content area and QuestRow. No row is made here: QuestRow takes
 * the content object, appends a row below the live ones and returns its QuestItemControll with the
 * labels, bar, gift and claim button already wired. The close button and the back key both end in
 * the board's close operation.
 */
#include "content/scenes/RewardScenes.h"

#include <string>

#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "data/holders/quest.h"
#include "economy/QuestItemControll.h"
#include "economy/QuestLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

constexpr Vec2 kCard{940.f, 640.f};
constexpr float kRowHeight = 88.f;
constexpr float kRowGap = 8.f;
constexpr float kTop = 116.f;

ql::Text& LabelAt(ql::GameObject& row, const std::string& name, const std::string& text, Vec2 offset, Vec2 size, float fontSize,
                  bool bold, Color color, ql::TextAlign align) {
    return UiKit::Label(UiKit::Element(row, name, {0.f, 0.f}, offset, size), "Text", text, fontSize, bold, color, align);
}

// One quest row: icon tile at the left, name and description, the progress bar with its count,
// the reward and the claim button at the right.
QuestItemControll& QuestRow(ql::GameObject& content) {
    // The new row's slot is the number of active, undestroyed children, so hidden or dying rows
    // take no space. With two live rows the index is 2 and the row starts at 2 * (88 + 8) = 192.
    int index = 0;
    for (const auto& child : content.children())
        if (child->activeSelf() && !child->destroyed()) ++index;
    // Rows are 880 wide and their columns are fixed offsets in that width: texts 100 to 430, bar
    // 440 to 620, gift 634 to 674, its value 680 to 766, and the claim button from 770. Narrowing
    // the card would push the button into the value.
    const float width = kCard.x - 60.f;
    ql::GameObject& row = UiKit::Element(content, "QuestItem" + std::to_string(index), {0.5f, 0.f},
                                         {0.f, index * (kRowHeight + kRowGap)}, {width, kRowHeight});
    UiKit::Panel(row, P::Panel, P::PanelDeep, 16.f);
    auto& item = row.AddComponent<QuestItemControll>();

    ql::GameObject& medal = UiKit::Element(row, "Medal", {0.f, 0.5f}, {14.f, 0.f}, {72.f, 72.f});
    UiKit::Panel(medal, MenuKit::Blue, MenuKit::BlueDeep, 36.f);
    UiKit::Painted(UiKit::Fill(medal, "Icon", 12.f), MenuIcons::Quest);

    item.Name = &LabelAt(row, "Name", "", {100.f, 10.f}, {330.f, 34.f}, 26.f, true, P::Gold, ql::TextAlign::Left);
    item.Description =
        &LabelAt(row, "Description", "", {100.f, 46.f}, {330.f, 30.f}, 17.f, false, P::Cream, ql::TextAlign::Left);

    ql::GameObject& bar = UiKit::Element(row, "Bar", {0.f, 0.5f}, {440.f, -12.f}, {180.f, 24.f});
    auto& track = UiKit::Panel(bar, Color::Hex(0x120E26), Color::Hex(0x1E1840), 12.f);
    track.raycastTarget = false;
    ql::GameObject& fillObj = UiKit::Fill(bar, "Process", 3.f);
    // The fill sits 3 inside the track, and its corner radius is 3 less than the track's 12, which
    // keeps the border even around the ends.
    auto& fill = UiKit::Panel(fillObj, P::Green, P::GreenDeep, 9.f);
    fill.fillMethod = ql::Image::FillMethod::Horizontal;
    // The bar starts empty, matching the "0/0" placeholder beside it.
    fill.fillAmount = 0.f;
    fill.raycastTarget = false;
    item.Process = &fill;
    item.Value = &LabelAt(row, "Value", "0/0", {440.f, 54.f}, {180.f, 26.f}, 20.f, true, P::Cream, ql::TextAlign::Center);

    ql::GameObject& gift = UiKit::Element(row, "Gift", {0.f, 0.5f}, {634.f, 0.f}, {40.f, 40.f});
    // The row's controller gets all three gift pictures; the element shows the coin until another
    // is set.
    item.ImageCoin = MenuIcons::Coin;
    item.ImagePower = MenuIcons::Energy;
    item.ImageGem = MenuIcons::Gem;
    item.ImageTypeGift = &UiKit::Painted(gift, MenuIcons::Coin);
    item.TextValueGift = &LabelAt(row, "TextValueGift", "+0", {680.f, 27.f}, {86.f, 34.f}, 24.f, true, P::Gold, ql::TextAlign::Left);

    item.Reward = &DialogKit::Action(row, "Reward", "Claim", {1.f, 0.5f}, {-14.f, 0.f}, {96.f, 56.f}, DialogKit::Role::Confirm);
    return item;
}
}  // namespace

void BuildQuestMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "QuestCanvas", 240);
    ql::GameObject& card = DialogKit::Card(canvas, "QuestCard", kCard, {0.f, 20.f});
    DialogKit::Badge(card, "QuestBadge", DialogKit::Emblem::Success);
    DialogKit::Heading(card, "QuestTitle", "Quests", 62.f, 38.f);

    ql::GameObject& event = engine.CreateObject("Event", &canvas);
    auto& board = event.AddComponent<QuestLoad>();
    board.Quest = &event.AddComponent<quest>();
    board.Player = &event.AddComponent<player>();
    // The area is 640 - 116 - 24 = 500 high. Five rows need 5 * 88 + 4 * 8 = 472, while a sixth
    // would end at 568, beyond it.
    board.Content = &UiKit::Element(card, "Content", {0.5f, 0.f}, {0.f, kTop},
                                    {kCard.x - 60.f, kCard.y - kTop - 24.f});
    board.QuestItem = QuestRow;

    auto& close = DialogKit::CloseButton(card, "Close_OnClick");
    close.AddOperation(board, "Close_OnClick");
    canvas.AddComponent<BackKey>().target = &close;
}
