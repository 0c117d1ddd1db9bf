/*
 * Builds the wheel dialog as a canvas with one card, the wheel on the left and a side column of
 * text and buttons on the right. The paint functions draw from the prize table in Spins, so the
 * segment order in that table decides both the picture and the icon list. The builder puts the
 * player record and the Spins component on the canvas, then hands Spins pointers to the objects it
 * works with. Buttons reach Spins through operation names given as strings. The result and alert
 * panels are built last because they lie over the side column.
 */
#include <cmath>
#include <string>

#include "content/scenes/EconomyScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/ShopIcon.h"
#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "economy/Spins.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

namespace Layout {
// Positions below are in card units from its top left corner. The wheel takes x 40 to 500 and the
// side column 540 to 960, which leaves a margin of 40 at either side of the 1000 wide card.
constexpr Vec2 Card{1000.f, 600.f};
constexpr float Wheel = 460.f;
constexpr float WheelX = 40.f, WheelY = 100.f;
constexpr float SideX = 540.f, SideWidth = 420.f;
}  // namespace Layout

constexpr float kPi = 3.14159265f;
// One entry per segment, in prize order. A longer table than SegmentCount does not compile, but a
// shorter one does, and its missing entries become 0, which is black.
constexpr unsigned kSegmentColours[Spins::SegmentCount] = {0xE0564A, 0xF2A93B, 0x4F9BE8, 0x5BBE6B,
                                                           0x8E5BD9, 0xE0564A, 0x35C2C9, 0xF2C94C};

// Shared by the wheel and the result panel, so a prize shows the same icon in both. A kind other
// than Gold or Gem falls through to the Power icon.
const char* IconPathOf(Spins::Prize::Kind kind) {
    switch (kind) {
        case Spins::Prize::Gold: return "UI/Shop/Coin";
        case Spins::Prize::Gem: return "UI/Shop/Gem";
        default: return "UI/Shop/Power";
    }
}

// The wheel: segment k spans k × 45 to (k + 1) × 45 degrees counter-clockwise from the pointer at
// the top, with its prize's icon, so a turn of -(23 + 45 k) degrees (clockwise) brings it under
// the pointer. The painter's angles run clockwise on screen from +x, so the top is 270.
void PaintWheel(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    const float R = r.w * 0.5f;
    p.Circle(c, R, Color::Hex(0xF6C453) * tint);
    for (int k = 0; k < Spins::SegmentCount; ++k) {
        // Start angle of segment k. For k = 0 the arc runs from 225 to 270, ending at the top; for
        // k = 2 it runs from 135 to 180. From k = 6 on the start is negative, -45 and then -90.
        const float a0 = 225.f - 45.f * k;
        p.Arc(c, R * 0.12f, R * 0.93f, a0, a0 + 45.f, Color::Hex(kSegmentColours[k]) * tint, 24);
        // A sliver of 0.8 degrees at the segment's start edge makes the divider. The next segment
        // ends at this same angle, so it does not paint over the sliver.
        p.Arc(c, R * 0.12f, R * 0.93f, a0, a0 + 0.8f, Color::Hex(0xFFF4DC) * tint, 2);
    }
    for (int k = 0; k < Spins::SegmentCount; ++k) {
        // Middle of the segment in radians, 22.5 degrees past its start. For k = 0 that is 247.5
        // degrees, up and slightly left of the centre.
        const float mid = (247.5f - 45.f * k) * kPi / 180.f;
        const Vec2 at{c.x + std::cos(mid) * R * 0.62f, c.y + std::sin(mid) * R * 0.62f};
        const float s = R * 0.24f;
        ShopIcon::For(IconPathOf(Spins::Prizes[k].kind))(p, {at.x - s * 0.5f, at.y - s * 0.5f, s, s}, tint);
    }
    // The hub has radius 0.13 R against 0.12 R for the inner edge of the arcs, so it hides that
    // edge.
    p.Circle(c, R * 0.13f, Color::Hex(0x2A2350) * tint);
}

void PaintPointer(ql::Painter& p, const ql::Rect& r, Color tint) {
    // Two corners on the top edge and one at the bottom centre, so the triangle points down into
    // the wheel.
    const Vec2 tri[3] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w * 0.5f, r.y + r.h}};
    p.Polygon(tri, Color::Hex(0xFFF4DC) * tint, Color::Hex(0xF6C453) * tint);
}

void PaintGlow(ql::Painter& p, const ql::Rect& r, Color tint) {
    // Clear in the middle and strongest at the rim, so the light shows around the wheel.
    p.Ellipse(r.Center(), {r.w * 0.5f, r.h * 0.5f}, Color::Hex(0xFFE08A, 0.f) * tint, Color::Hex(0xFFE08A, 0.55f) * tint, 48);
}
}  // namespace

void BuildSpinWheelScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "SpinWheelCanvas", 230);
    auto& profile = canvas.AddComponent<player>();
    auto& wheel = canvas.AddComponent<Spins>();
    wheel.Player = &profile;

    ql::GameObject& card = DialogKit::Card(canvas, "SpinWheelCard", Layout::Card, {0.f, 30.f});
    DialogKit::Heading(card, "SpinWheelTitle", "Lucky Wheel", 50.f, 40.f);

    // The glow is 20 larger than the wheel on each side, sharing its centre.
    ql::GameObject& glow = UiKit::Element(card, "spins_effect", {0.f, 0.f}, {Layout::WheelX - 20.f, Layout::WheelY - 20.f},
                                          {Layout::Wheel + 40.f, Layout::Wheel + 40.f});
    UiKit::Painted(glow, PaintGlow);
    wheel.spins_effect.push_back(&glow);
    // Anchored by its centre, so that it turns about it.
    ql::GameObject& disc = UiKit::Element(card, "Wheel", {0.5f, 0.5f},
                                          {Layout::WheelX + Layout::Wheel * 0.5f - Layout::Card.x * 0.5f,
                                           Layout::WheelY + Layout::Wheel * 0.5f - Layout::Card.y * 0.5f},
                                          {Layout::Wheel, Layout::Wheel});
    // The offset of the disc is measured from the card's centre: 40 + 230 - 500 = -230 and 100 +
    // 230 - 300 = 30, which puts its top left corner at (40, 100).
    UiKit::Painted(disc, PaintWheel);
    wheel.obj = &disc;
    // The pointer is a child of the card and not of the disc, so it stays still while the disc
    // turns. Its middle is x 248 + 22 = 270, the wheel's centre line, and its tip reaches 34 into
    // the wheel.
    UiKit::Painted(UiKit::Element(card, "Pointer", {0.f, 0.f}, {Layout::WheelX + Layout::Wheel * 0.5f - 22.f, Layout::WheelY - 18.f},
                                  {44.f, 52.f}),
                   PaintPointer);

    auto& x2 = UiKit::Label(UiKit::Element(card, "TextX2Gift", {0.f, 0.f}, {Layout::SideX, 110.f}, {Layout::SideWidth, 44.f}),
                            "TextX2GiftText", "", 32, true, P::Gold);
    x2.shadow = 2.f;
    wheel.TextX2Gift = &x2;
    UiKit::Label(UiKit::Element(card, "WheelHelp", {0.f, 0.f}, {Layout::SideX, 160.f}, {Layout::SideWidth, 90.f}), "WheelHelpText",
                 "One free spin a day, one more after a video, then three for gold.", 22, false, P::Cream);
    auto& spin = UiKit::PillButton(card, "spin", "", {0.f, 0.f}, {Layout::SideX + 60.f, 270.f}, {300.f, 80.f}, P::Green, P::GreenDeep);
    // The operation is looked up by its name, so this string must match the one Spins offers.
    spin.AddOperation(wheel, "spin");
    wheel.spinsbtn = &spin;
    // The pill is built with an empty label, and that label is handed to Spins as the price text.
    wheel.Spin_price_text = spin.gameObject().GetComponentInChildren<ql::Text>(true);
    auto& close = UiKit::PillButton(card, "HideSpins", "Close", {0.f, 0.f}, {Layout::SideX + 60.f, 380.f}, {300.f, 66.f}, P::Red, Color::Hex(0x9A2F2A));
    close.AddOperation(wheel, "HideSpins");
    wheel.closebtn = &close;
    canvas.AddComponent<BackKey>().target = &close;

    // The result, over the side column.
    ql::GameObject& result = UiKit::Element(card, "EffectPanel", {0.f, 0.f}, {Layout::SideX - 10.f, 100.f}, {Layout::SideWidth + 20.f, 400.f});
    UiKit::Panel(result, Color::Hex(0x3A3170), Color::Hex(0x1F1A45), 20.f).outlineColor = P::Gold;
    // Icons are pushed in segment order, so icons[k] belongs to Prizes[k]. They share one
    // position.
    for (int k = 0; k < Spins::SegmentCount; ++k) {
        ql::GameObject& icon = UiKit::Element(result, "Icon" + std::to_string(k), {0.5f, 0.f}, {0.f, 30.f}, {120.f, 120.f});
        UiKit::Painted(icon, ShopIcon::For(IconPathOf(Spins::Prizes[k].kind)));
        wheel.icons.push_back(&icon);
    }
    wheel.quantity = &UiKit::Label(UiKit::Element(result, "quantity", {0.5f, 0.f}, {0.f, 170.f}, {380.f, 110.f}), "quantityText", "", 28,
                                   true, P::Cream);
    UiKit::PillButton(result, "Claim", "Claim", {0.5f, 1.f}, {0.f, -24.f}, {240.f, 66.f}, P::Gold, P::GoldDeep).AddOperation(wheel, "Claim");
    wheel.EffectPanel = &result;

    // This panel ends at y 340, above the Close button at 380, so the dialog can still be closed
    // while it shows.
    ql::GameObject& alerts = UiKit::Element(card, "PanelAlerts", {0.f, 0.f}, {Layout::SideX - 10.f, 100.f}, {Layout::SideWidth + 20.f, 240.f});
    UiKit::Panel(alerts, Color::Hex(0x3A3170), Color::Hex(0x1F1A45), 20.f).outlineColor = P::Gold;
    UiKit::Label(UiKit::Element(alerts, "AlertText", {0.5f, 0.f}, {0.f, 30.f}, {380.f, 120.f}), "AlertTextText",
                 "No spins left today. Come back tomorrow!", 28, true, P::Cream);
    wheel.PanelAlerts = &alerts;
}
