/*
 * Draws the HUD's small pictures from simple filled shapes. Each icon function finds the
 * rectangle's centre and builds its shapes as fractions of a scale `s`, half the shorter side (the
 * whole side in Pause), so an icon keeps its proportions in a rectangle of another shape;
 * ButtonFace works from the half width and half height instead. Later shapes cover earlier ones,
 * so the order of calls matters.
 */
#include "content/hud/HudArt.h"

#include <cmath>
#include <vector>

#include "platform/render/Painter.h"

namespace HudArt {
namespace {
constexpr float kPi = 3.14159265f;
// Puts the tint into the colours used here; only ButtonFace's rim, which arrives as a colour, is
// multiplied directly.
ql::Color C(unsigned rgb, ql::Color tint, float a = 1.f) { return ql::Color::Hex(rgb, a) * tint; }
}  // namespace

void Coin(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    p.Ellipse(c, {s, s}, C(0xFFE27A, tint), C(0xC98A1B, tint));
    // This gradient runs opposite to the rim's, dark to light instead of light to dark, which
    // makes the edge look raised.
    p.Ellipse(c, {s * 0.72f, s * 0.72f}, C(0xE8A92B, tint), C(0xFFD45C, tint));
    // A quill nib stamped in the middle.
    const ql::Vec2 nib[4] = {{c.x, c.y - s * 0.5f}, {c.x + s * 0.22f, c.y}, {c.x, c.y + s * 0.5f}, {c.x - s * 0.22f, c.y}};
    p.Polygon(nib, C(0xFFF4DC, tint, 0.9f));
    p.Ellipse({c.x - s * 0.35f, c.y - s * 0.4f}, {s * 0.2f, s * 0.12f}, C(0xFFFFFF, tint, 0.6f), C(0xFFFFFF, tint, 0.f));
}

void Pause(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h);
    // The bars span 0.07 to 0.2 of the side to the left and right of the centre: at 44 each is
    // 5.72 wide with a gap of 6.16.
    p.RoundedRect({c.x - s * 0.2f, c.y - s * 0.22f, s * 0.13f, s * 0.44f}, s * 0.04f, C(0xFFF4DC, tint), C(0xF6C453, tint));
    p.RoundedRect({c.x + s * 0.07f, c.y - s * 0.22f, s * 0.13f, s * 0.44f}, s * 0.04f, C(0xFFF4DC, tint), C(0xF6C453, tint));
}

void Jump(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    for (int i = 0; i < 2; ++i) {
        // The upper chevron lands at -0.25 s and the lower at +0.17 s, so the pair sits about the
        // centre; the upper is the bright one.
        const float y = c.y + s * (0.05f + 0.42f * i) - s * 0.3f;
        const ql::Vec2 chevron[6] = {{c.x, y - s * 0.42f},          {c.x + s * 0.55f, y + s * 0.08f}, {c.x + s * 0.36f, y + s * 0.27f},
                                     {c.x, y - s * 0.06f},          {c.x - s * 0.36f, y + s * 0.27f}, {c.x - s * 0.55f, y + s * 0.08f}};
        p.Polygon(chevron, C(i == 0 ? 0xFFF4DC : 0xF6C453, tint, i == 0 ? 1.f : 0.8f));
    }
}

void Dash(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    for (int i = 0; i < 2; ++i) {
        // Here the second, front chevron is the bright one: it lies at +0.28 s, the first at -0.1
        // s.
        const float x = c.x + s * (0.38f * i) - s * 0.1f;
        const ql::Vec2 chevron[6] = {{x + s * 0.4f, c.y},         {x - s * 0.1f, c.y - s * 0.5f}, {x - s * 0.3f, c.y - s * 0.32f},
                                     {x + s * 0.02f, c.y},        {x - s * 0.3f, c.y + s * 0.32f}, {x - s * 0.1f, c.y + s * 0.5f}};
        p.Polygon(chevron, C(i == 1 ? 0xFFF4DC : 0x7FD8FF, tint));
    }
    for (int i = 0; i < 3; ++i) {
        const float y = c.y + (i - 1) * s * 0.3f;
        p.Capsule({c.x - s * 0.85f, y}, {c.x - s * 0.45f, y}, s * 0.05f, C(0x7FD8FF, tint, 0.7f));
    }
}

void Lock(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    // Angles run from +x towards +y, and y points down: 180..360 is the upper half, the shackle.
    p.Arc({c.x, c.y - s * 0.12f}, s * 0.24f, s * 0.36f, 180.f, 360.f, C(0xB9B3D6, tint));
    p.RoundedRect({c.x - s * 0.48f, c.y - s * 0.1f, s * 0.96f, s * 0.7f}, s * 0.12f, C(0xF6C453, tint), C(0xC98A1B, tint));
    p.Circle({c.x, c.y + s * 0.16f}, s * 0.1f, C(0x1B1630, tint));
    p.Capsule({c.x, c.y + s * 0.18f}, {c.x, c.y + s * 0.36f}, s * 0.05f, C(0x1B1630, tint));
}

void Blade(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    // Turns a point given for an upright blade about the origin, then moves it to the centre. With
    // y down, positive degrees turn clockwise: the tip (0, -0.9 s) at 45 degrees lands at about
    // (0.64 s, -0.64 s), the upper right.
    auto rot = [&](ql::Vec2 v, float deg) {
        const float a = deg * kPi / 180.f;
        return ql::Vec2{c.x + v.x * std::cos(a) - v.y * std::sin(a), c.y + v.x * std::sin(a) + v.y * std::cos(a)};
    };
    for (float deg : {-45.f, 45.f}) {
        const ql::Vec2 blade[5] = {rot({0, -s * 0.9f}, deg), rot({s * 0.12f, -s * 0.7f}, deg), rot({s * 0.12f, s * 0.35f}, deg),
                                   rot({-s * 0.12f, s * 0.35f}, deg), rot({-s * 0.12f, -s * 0.7f}, deg)};
        p.Polygon(blade, C(0xF2F6FF, tint), C(0x8EA3C7, tint));
        p.Capsule(rot({-s * 0.3f, s * 0.4f}, deg), rot({s * 0.3f, s * 0.4f}, deg), s * 0.07f, C(0xF6C453, tint));
        p.Capsule(rot({0, s * 0.45f}, deg), rot({0, s * 0.75f}, deg), s * 0.06f, C(0x6B3E1F, tint));
    }
}

void ButtonFace(ql::Painter& p, const ql::Rect& r, ql::Color rim, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const ql::Vec2 rad{r.w * 0.5f, r.h * 0.5f};
    // The rim is a ring, not a disc under the face: every pixel is filled once.
    p.Arc(c, rad.x * 0.85f, rad.x, 0.f, 360.f, rim * tint);
    // The face reaches 0.86, just past the ring's inner edge at 0.85, so no gap opens between
    // them. The ring takes its radius from the width alone, so the two fit only in a square
    // rectangle.
    p.Ellipse(c, rad * 0.86f, C(0x3A3170, tint, 0.92f), C(0x120E26, tint, 0.95f));
    // Glass highlight on the upper half.
    p.Ellipse({c.x, c.y - rad.y * 0.42f}, {rad.x * 0.6f, rad.y * 0.28f}, C(0xFFFFFF, tint, 0.22f), C(0xFFFFFF, tint, 0.02f));
}

void Heart(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    p.Circle({c.x - s * 0.42f, c.y - s * 0.2f}, s * 0.48f, C(0xFF6B6B, tint));
    p.Circle({c.x + s * 0.42f, c.y - s * 0.2f}, s * 0.48f, C(0xFF6B6B, tint));
    // The triangle starts in the lobes' own colour, which hides the joint, and darkens towards the
    // tip.
    const ql::Vec2 tip[3] = {{c.x - s * 0.88f, c.y - s * 0.05f}, {c.x + s * 0.88f, c.y - s * 0.05f}, {c.x, c.y + s * 0.85f}};
    p.Polygon(tip, C(0xFF6B6B, tint), C(0xC0302B, tint));
}

void Drop(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    p.Circle({c.x, c.y + s * 0.25f}, s * 0.55f, C(0x5AB8FF, tint));
    // At the triangle's base, 0.1 s below the centre, the circle reaches about 0.53 s to each
    // side, so a half width of 0.52 s meets it almost flush.
    const ql::Vec2 tip[3] = {{c.x, c.y - s * 0.9f}, {c.x + s * 0.52f, c.y + s * 0.1f}, {c.x - s * 0.52f, c.y + s * 0.1f}};
    p.Polygon(tip, C(0xA8DCFF, tint), C(0x5AB8FF, tint));
}

void Flag(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    p.Capsule({c.x - s * 0.5f, c.y - s * 0.9f}, {c.x - s * 0.5f, c.y + s * 0.9f}, s * 0.08f, C(0xFFF4DC, tint));
    // The cloth starts at -0.45 s, inside the pole's right edge at -0.42 s, so they join without a
    // gap.
    const ql::Vec2 cloth[4] = {{c.x - s * 0.45f, c.y - s * 0.85f}, {c.x + s * 0.75f, c.y - s * 0.55f},
                               {c.x + s * 0.75f, c.y - s * 0.05f}, {c.x - s * 0.45f, c.y - s * 0.2f}};
    p.Polygon(cloth, C(0xE0524B, tint), C(0x9E2F2A, tint));
}

}  // namespace HudArt
