/*
 * Builds the weekly reward dialog and registers the quest and reward scenes. The card holds a
 * column sized for seven rows, a spinner and a detail panel. No rows are made at build time:
 * ItemRewardLoad receives RewardRow as its row factory, along with the column and the spinner. The
 * "Event" object carries the loader, the reward holder and ItemRewardShow together, while the
 * visible parts sit under the card.
 */
#include <cmath>
#include <string>

#include "content/scenes/RewardScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/Pulse.h"
#include "content/ui/UiKit.h"
#include "data/holders/reward.h"
#include "economy/ItemRewardControll.h"
#include "economy/ItemRewardLoad.h"
#include "economy/ItemRewardShow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

constexpr Vec2 kCard{960.f, 620.f};
constexpr Vec2 kRow{500.f, 56.f};
// Seven rows of 56 with this gap take 7 * 64 - 8 = 440, so from kTop they end at 558 in a card 620
// high.
constexpr float kRowGap = 8.f;
constexpr float kTop = 118.f;

// Eight dots round a ring, fading: the date is on its way.
void PaintSpinner(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    const float radius = r.h * 0.36f;
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees spread the eight dots over a full turn.
        const float a = static_cast<float>(i) * 3.14159265f / 4.f;
        // Alpha climbs from 0.25 for the first dot to 0.88 for the last; the factor of tint lets
        // the image's own colour and fade still apply.
        const Color ink = Color{P::Gold.r, P::Gold.g, P::Gold.b, 0.25f + 0.09f * static_cast<float>(i)} * tint;
        p.Ellipse({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius}, {r.h * 0.08f, r.h * 0.08f}, ink, ink, 12);
    }
}

// Wraps a label in its own placed element and returns the text, so that callers can keep a pointer
// to it.
ql::Text& LabelAt(ql::GameObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 offset, Vec2 size,
                  float fontSize, bool bold, Color color, ql::TextAlign align = ql::TextAlign::Center) {
    return UiKit::Label(UiKit::Element(parent, name, at, offset, size), "Text", text, fontSize, bold, color, align);
}

// Appends one reward row to the column and returns its control. Name and position come from the
// number of live rows: with three present, the new one is "ItemReward4" at y = 3 * 64 = 192.
ItemRewardControll& RewardRow(ql::GameObject& content) {
    int index = 0;
    // Destroyed children can still be in the list; counting them would push new rows down and
    // leave a gap at the top.
    for (const auto& child : content.children())
        if (!child->destroyed()) ++index;
    ql::GameObject& row = UiKit::Element(content, "ItemReward" + std::to_string(index + 1), {0.f, 0.f},
                                         {0.f, static_cast<float>(index) * (kRow.y + kRowGap)}, kRow);
    // The negative margin makes the glow stick out 4 pixels round the row, so it shows as a border
    // behind the button.
    ql::GameObject& glow = UiKit::Fill(row, "Highlight", -4.f);
    auto& glowImage = UiKit::Panel(glow, P::Gold, P::GoldDeep, 18.f);
    // The glow must not catch taps meant for the button.
    glowImage.raycastTarget = false;
    glow.AddComponent<Pulse>();
    glow.SetActive(false);

    auto& button = UiKit::Fill(row, "ShowReward").AddComponent<ql::Button>();
    UiKit::Panel(button.gameObject(), P::Panel, P::PanelDeep, 14.f);
    auto& item = row.AddComponent<ItemRewardControll>();
    item.ShowReward = &button;
    item.Highlight = &glow;
    item.TextName = &LabelAt(button.gameObject(), "TextName", "", {0.f, 0.5f}, {80.f, 0.f}, {240.f, 40.f}, 26.f, true, P::Cream,
                             ql::TextAlign::Left);
    ql::GameObject& icon = UiKit::Element(button.gameObject(), "Content", {0.f, 0.5f}, {18.f, 0.f}, {46.f, 46.f});
    item.Content = &UiKit::Painted(icon, MenuIcons::Chest);
    item.Content->color = Color{0.7f, 0.7f, 0.78f, 0.85f};  // an open reward of today is lit to plain white
    // DetailPanel uses the same four paints in the same roles, which keeps a row and the panel
    // alike; change them together.
    item.ImageGold = MenuIcons::Coin;
    item.ImageEnergy = MenuIcons::Energy;
    item.ImageIAP = MenuIcons::Gem;
    item.ImageOther = MenuIcons::Chest;
    return item;
}

// Puts the visible parts under the card, but the tag and the ItemRewardShow component on the other
// object passed in.
void DetailPanel(ql::GameObject& card, ql::GameObject& tagged) {
    // The height equals seven rows without the last gap, 440, so the panel lines up with the
    // column beside it.
    ql::GameObject& panel = UiKit::Element(card, "ItemRewardShow", {1.f, 0.f}, {-30.f, kTop}, {360.f, 7 * (kRow.y + kRowGap) - kRowGap});
    UiKit::Panel(panel, P::PanelDeep, P::Panel, 18.f);
    tagged.SetTag("ItemReward");
    auto& show = tagged.AddComponent<ItemRewardShow>();
    show.DayName = &LabelAt(panel, "DayName", "Choose a day", {0.5f, 0.f}, {0.f, 22.f}, {320.f, 40.f}, 30.f, true, P::Gold);
    ql::GameObject& picture = UiKit::Element(panel, "Content", {0.5f, 0.f}, {0.f, 84.f}, {190.f, 190.f});
    show.Content = &UiKit::Painted(picture, MenuIcons::Chest);
    show.PictureGold = MenuIcons::Coin;
    show.PictureEnergy = MenuIcons::Energy;
    show.PictureIAP = MenuIcons::Gem;
    show.PictureNone = MenuIcons::Chest;
    show.GetReward = &DialogKit::Action(panel, "GetReward", "", {0.5f, 1.f}, {0.f, -30.f}, {280.f, 70.f}, DialogKit::Role::Confirm);
    // The button is made with an empty caption; its text is looked up here so that the caption can
    // be set later.
    show.GetRewardLabel = show.GetReward->gameObject().GetComponentInChildren<ql::Text>(true);
}
}  // namespace

void BuildItemRewardScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "ItemRewardCanvas", 240);
    ql::GameObject& card = DialogKit::Card(canvas, "ItemRewardCard", kCard, {0.f, 20.f});
    DialogKit::Badge(card, "ItemRewardBadge", DialogKit::Emblem::Success);
    DialogKit::Heading(card, "ItemRewardTitle", "Weekly rewards", 62.f, 38.f);

    ql::GameObject& event = engine.CreateObject("Event", &canvas);
    auto& list = event.AddComponent<ItemRewardLoad>();
    list.Reward = &event.AddComponent<reward>();
    list.ContentView = &UiKit::Element(card, "ContentView", {0.f, 0.f}, {40.f, kTop}, {kRow.x, 7 * (kRow.y + kRowGap)});
    list.ItemReward = RewardRow;

    // x is 40 + 250 - 60 = 230, which centres the 120 wide spinner on the 500 wide column.
    ql::GameObject& spinner = UiKit::Element(card, "Spinner", {0.f, 0.f}, {40.f + kRow.x * 0.5f - 60.f, kTop + 150.f}, {120.f, 120.f});
    UiKit::Painted(spinner, PaintSpinner);
    spinner.AddComponent<Pulse>().period = 0.8f;
    LabelAt(spinner, "SpinnerText", "Checking the date...", {0.5f, 1.f}, {0.f, 50.f}, {360.f, 36.f}, 22.f, false, P::Cream);
    // Hidden at first; its text is a child and so goes with it.
    spinner.SetActive(false);
    list.Spinner = &spinner;

    DetailPanel(card, event);

    auto& close = DialogKit::CloseButton(card, "Close");
    close.AddListener([&list] { list.OnClick("rewardMenu"); });
    canvas.AddComponent<BackKey>().target = &close;
}

void RegisterRewardScenes() {
    ql::SceneRegistry::RegisterScene("questMenu", BuildQuestMenuScene);
    // Two names lead to one builder, so loading either opens the same screen.
    ql::SceneRegistry::RegisterScene("Quest", BuildQuestMenuScene);
    ql::SceneRegistry::RegisterScene("rewardMenu", BuildItemRewardScene);
}
