/*
 * Builds the daily reward dialog: a grid of day buttons, each with its reward's icon and text and
 * a dark lock overlay on top. A press goes to DailyControl with the day number, counted from 1.
 * DailyControl also gets the buttons and overlays in two parallel lists, in day order, so it can
 * change their state.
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
#include "economy/DailyControl.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

namespace Layout {
constexpr Vec2 Card{1060.f, 560.f};
// Tiles of 230 by 190 at steps of 250 by 210 leave gaps of 20. Four columns take 980 of the card's
// 1060 pixels, and the second row runs from 330 to 520 of its 560.
constexpr float GridTop = 120.f;
constexpr Vec2 Tile{230.f, 190.f};
constexpr float StepX = 250.f, StepY = 210.f;
}  // namespace Layout

// Shows the first amount that is not zero, in the order gold, gems, power, so a reward holding two
// kinds would show just one. With gold and gems both zero the power is shown, even when it is 0.
std::string RewardText(const DailyControl::Reward& r) {
    if (r.coin) return std::to_string(r.coin) + " Gold";
    if (r.gem) return std::to_string(r.gem) + " Gems";
    return std::to_string(r.power) + " Power";
}
// Must test in the same order as RewardText, or the icon and the text could name different
// rewards.
const char* RewardIcon(const DailyControl::Reward& r) { return r.coin ? "UI/Shop/Coin" : r.gem ? "UI/Shop/Gem" : "UI/Shop/Power"; }
}  // namespace

void BuildDailyScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "DailyCanvas", 230);
    auto& profile = canvas.AddComponent<player>();
    auto& daily = canvas.AddComponent<DailyControl>();
    daily.Player = &profile;

    ql::GameObject& card = DialogKit::Card(canvas, "DailyCard", Layout::Card, {0.f, 24.f});
    DialogKit::Badge(card, "DailyBadge", DialogKit::Emblem::Success);
    DialogKit::Heading(card, "DailyTitle", "Daily Rewards", 66.f, 38.f);
    auto& back = MenuKit::RoundButton(card, "actionBack_MenuGame", MenuIcons::Back, {0.f, 0.f}, {20.f, 16.f}, 58.f, MenuKit::Blue,
                                      MenuKit::BlueDeep);
    back.AddOperation(daily, "actionBack_MenuGame");
    canvas.AddComponent<BackKey>().target = &back;

    for (int day = 1; day <= DailyControl::DayCount; ++day) {
        // Days count from 1 and the grid from 0, four to a row: day 6 gives column 1 and row 1,
        // which puts the tile at x = (1 - 1.5) * 250 = -125 from the centre and y = 120 + 210 =
        // 330.
        const int col = (day - 1) % 4, row = (day - 1) / 4;
        const DailyControl::Reward& reward = DailyControl::Rewards[day - 1];
        auto& tile = UiKit::PillButton(card, "PressGetGiftByDay" + std::to_string(day), "", {0.5f, 0.f},
                                       {(col - 1.5f) * Layout::StepX, Layout::GridTop + row * Layout::StepY}, Layout::Tile,
                                       Color::Hex(0x4A3F8E), Color::Hex(0x241D52));
        if (auto* face = tile.gameObject().GetComponent<ql::Image>()) face->cornerRadius = 20.f;
        ql::GameObject& t = tile.gameObject();
        UiKit::Label(UiKit::Element(t, "Day", {0.5f, 0.f}, {0.f, 10.f}, {200.f, 34.f}), "DayText", "Day " + std::to_string(day), 26, true,
                     P::Gold);
        UiKit::Painted(UiKit::Element(t, "Icon", {0.5f, 0.5f}, {0.f, 4.f}, {80.f, 80.f}), ShopIcon::For(RewardIcon(reward)));
        UiKit::Label(UiKit::Element(t, "Reward", {0.5f, 1.f}, {0.f, -12.f}, {210.f, 34.f}), "RewardText", RewardText(reward), 24, true,
                     P::Cream);
        ql::GameObject& lock = UiKit::Fill(t, "Daily_Disable_Image_Day" + std::to_string(day));
        auto& shade = lock.AddComponent<ql::Image>();
        shade.shape = ql::Image::Shape::Rounded;
        shade.cornerRadius = 20.f;
        shade.color = Color{0.02f, 0.01f, 0.06f, 0.62f};
        // The overlay fills the whole tile, so it has to let presses through to the button under
        // it.
        shade.raycastTarget = false;
        UiKit::Painted(UiKit::Element(lock, "Lock", {1.f, 0.f}, {-8.f, 8.f}, {40.f, 40.f}), MenuIcons::Lock);
        // The day is captured by value, so each tile keeps its own number after the loop moves on.
        tile.AddListener([&daily, day] { daily.PressGetGiftByDay(day); });
        // Both lists grow once per day in the same pass, so day d is found at index d - 1 in
        // either; skipping a push for one day would shift the later ones.
        daily.Days.push_back(&tile);
        daily.Daily_Disable_Image_Day.push_back(&lock);
    }
}
