/*
 * Assembles the frame that several overlay screens share. Screen comes first, since it makes the
 * canvas and the title bar; CloseButton and GoldPill then take that canvas and look the bar up by
 * its object name to place themselves on it. CheckMark stands apart and only paints.
 */
#include "content/ui/ProgressionKit.h"

#include <algorithm>

#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
using P = UiKit::Palette;
constexpr float kBar = 90;
}  // namespace

ql::GameObject& ProgressionKit::Screen(ql::Engine& engine, const char* canvasName, const char* title) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, canvasName, 60);
    ql::GameObject& shade = UiKit::Fill(canvas, "Shade");
    UiKit::Panel(shade, ql::Color::Hex(0x1B1630, 0.94f), ql::Color::Hex(0x0E0B20, 0.97f), 0.f);
    ql::GameObject& bar = MenuKit::TopBar(canvas, kBar);
    // The title starts at 96 to clear the back button, which CloseButton puts at 20 with a size of
    // 58, so up to 78.
    ql::GameObject& heading = UiKit::Element(bar, "Title", {0.f, 0.5f}, {96, 0}, {400, 50});
    auto& text = UiKit::Label(heading, "TitleText", title, 36, true, P::Gold, ql::TextAlign::Left);
    text.shadow = 3.f;
    text.shadowColor = ql::Color{0.25f, 0.08f, 0.02f, 0.85f};
    return canvas;
}

ql::Button& ProgressionKit::CloseButton(ql::GameObject& canvas) {
    // Without a child named "TopBar" the button goes on the canvas itself, so the same anchor is
    // then taken from the canvas instead of the bar.
    ql::GameObject* bar = canvas.FindChild("TopBar");
    return MenuKit::RoundButton(bar ? *bar : canvas, "closeOnClick", MenuIcons::Back, {0.f, 0.5f}, {20, 0}, 58, MenuKit::Blue,
                                MenuKit::BlueDeep);
}

ql::Text& ProgressionKit::GoldPill(ql::GameObject& canvas) {
    ql::GameObject* bar = canvas.FindChild("TopBar");
    return MenuKit::CurrencyPill(bar ? *bar : canvas, "CoinPill", MenuIcons::Coin, "TextCoin", {0.f, 0.f}, {1030, 22}, 220).value;
}

void ProgressionKit::CheckMark(ql::Painter& p, const ql::Rect& r, ql::Color t) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    // The white disc shows only as a ring around the smaller green one: in a 40 pixel square s is
    // 20, the green radius 16.8 and the ring 3.2 wide.
    p.Circle(c, s, ql::Color::Hex(0xFFFFFF) * t);
    p.Circle(c, s * 0.84f, ql::Color::Hex(0x4CC36B) * t);
    p.Line(c + ql::Vec2{-s * 0.45f, 0.f}, c + ql::Vec2{-s * 0.1f, s * 0.38f}, s * 0.2f, ql::Color::Hex(0xFFFFFF) * t);
    // Starts where the first stroke ended, so the two lines join at the tick's lowest point.
    p.Line(c + ql::Vec2{-s * 0.1f, s * 0.38f}, c + ql::Vec2{s * 0.5f, -s * 0.35f}, s * 0.2f, ql::Color::Hex(0xFFFFFF) * t);
}
