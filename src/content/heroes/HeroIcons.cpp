/*
 * Paints the heroes' attack, skill and portrait icons from vector shapes and hands them out as
 * callable sprites. The icon functions share one signature, which lets Skills choose five of them
 * per hero kind and lets the HUD's own drawings stand in the same slots. Avatar instead wraps
 * Portrait in a lambda that remembers the kind. Shapes are placed relative to a Frame made from
 * the target rectangle, and later calls paint over earlier ones, so the order of the calls decides
 * what is in front. Nothing is kept between draws.
 */
#include "content/heroes/HeroIcons.h"

#include <cmath>
#include <vector>

#include "content/hud/HudArt.h"
#include "content/ui/IconFrame.h"
#include "platform/render/Painter.h"

namespace HeroIcons {
namespace {
using ql::Color;
using ql::Painter;
using ql::Rect;
using ql::Vec2;
using IconFrame::C;
using IconFrame::Frame;
using IconFrame::kPi;
using IconFrame::Turn;

// Takes from and to in Frame coordinates, but works out the direction after mapping them, so head
// and feathers keep their size whatever the arrow's length. The two points must differ, since
// every offset follows their direction.
void Arrow(Painter& p, const Frame& f, Vec2 from, Vec2 to, Color shaft, Color head, float w = 0.06f) {
    const Vec2 a = f.At(from.x, from.y), b = f.At(to.x, to.y);
    const Vec2 d = (b - a).Normalized(), n{-d.y, d.x};
    // The shaft stops 0.12 short of the tip, where the head is already about 0.11 wide, so a 0.06
    // shaft doesn't stick out beside the point.
    p.Line(a, b - d * f.s * 0.12f, w * f.s, shaft);
    const Vec2 tri[3] = {b, b - d * f.s * 0.26f + n * f.s * 0.12f, b - d * f.s * 0.26f - n * f.s * 0.12f};
    p.Polygon(tri, head);
    const Vec2 fl[3] = {a, a - d * f.s * 0.12f + n * f.s * 0.1f, a - d * f.s * 0.12f - n * f.s * 0.1f};
    // Arrow isn't given the icon's tint, so the feathers pass on white with the head colour's
    // alpha to fade together with the rest.
    p.Polygon(fl, C(0xE0524B, Color{1, 1, 1, head.a}));
}

// Builds a star by alternating outer and inner radii, beginning with a tip straight up. Five
// points make ten corners, 36 degrees apart. The star sits at the centre of the Frame it gets, so
// callers move or resize it by passing a smaller Frame.
void Burst(Painter& p, const Frame& f, float inner, float outer, int points, Color a, Color b) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float ang = (90.f + 180.f * i / points) * kPi / 180.f;
        const float r = (i % 2 ? inner : outer) * f.s;
        pts.push_back({f.c.x + std::cos(ang) * r, f.c.y - std::sin(ang) * r});
    }
    p.Polygon(pts, a, b);
}

// ---- plain attacks ----
void Bow(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    std::vector<Vec2> limb;
    for (int i = 0; i <= 12; ++i) {
        // k runs from -1 to 1 over 13 points. The cosine is 0 at both ends and 1 in the middle, so
        // the limb bulges from x = -0.2 to 0.25 and its ends meet the string drawn below at y =
        // -0.75 and 0.75.
        const float k = -1.f + 2.f * i / 12.f;
        limb.push_back(f.At(-0.2f + 0.45f * std::cos(k * kPi * 0.5f), 0.75f * k));
    }
    for (size_t i = 0; i + 1 < limb.size(); ++i) p.Line(limb[i], limb[i + 1], f.s * 0.12f, C(0xB07A3E, t));
    p.Line(f.At(-0.2f, -0.75f), f.At(-0.2f, 0.75f), f.s * 0.03f, C(0xFFF4DC, t));
    Arrow(p, f, {-0.55f, 0.f}, {0.8f, 0.f}, C(0xE8D3A0, t), C(0xDCE3EE, t));
}

void Shield(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const Vec2 kite[6] = {f.At(0, -0.8f), f.At(0.6f, -0.6f), f.At(0.62f, 0.0f), f.At(0, 0.85f), f.At(-0.62f, 0.0f), f.At(-0.6f, -0.6f)};
    p.Polygon(kite, C(0xFFD45C, t), C(0xC98A1B, t));
    // A slightly smaller kite over the first one leaves the gold showing as a rim; changing one
    // outline means changing the other.
    const Vec2 in[6] = {f.At(0, -0.66f), f.At(0.48f, -0.5f), f.At(0.5f, 0.0f), f.At(0, 0.68f), f.At(-0.5f, 0.0f), f.At(-0.48f, -0.5f)};
    p.Polygon(in, C(0xE0524B, t), C(0x8E2A25, t));
    // The 0.6 square starts at (-0.3, -0.38), so its middle, and with it the star, lies 0.08 above
    // the shield's centre.
    Burst(p, Frame({f.c.x - f.s * 0.3f, f.c.y - f.s * 0.38f, f.s * 0.6f, f.s * 0.6f}), 0.4f, 1.f, 5, C(0xFFF4DC, t), C(0xFFF4DC, t));
}

void Rifle(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // Turns each point before mapping it, so the parts can be written as if the rifle lay level.
    auto q = [&](std::initializer_list<Vec2> pts) {
        std::vector<Vec2> v;
        for (Vec2 k : pts) v.push_back(f.At(Turn(k, -25.f).x, Turn(k, -25.f).y));
        return v;
    };
    const auto stock = q({{-0.85f, 0.05f}, {-0.35f, -0.08f}, {-0.3f, 0.1f}, {-0.85f, 0.3f}});
    p.Polygon(stock, C(0x9A6A3A, t), C(0x5E3A18, t));
    const auto barrel = q({{-0.35f, -0.1f}, {0.85f, -0.1f}, {0.85f, 0.02f}, {-0.35f, 0.06f}});
    p.Polygon(barrel, C(0xC7CEDC, t), C(0x69738C, t));
    const auto band = q({{0.7f, -0.14f}, {0.82f, -0.14f}, {0.82f, 0.06f}, {0.7f, 0.06f}});
    p.Polygon(band, C(0xF6C453, t));
    // The flash doesn't go through q, so its position is already the turned one; a different rifle
    // angle needs a new position here.
    Burst(p, Frame({f.At(0.72f, -0.52f).x - f.s * 0.25f, f.At(0.72f, -0.52f).y - f.s * 0.25f, f.s * 0.5f, f.s * 0.5f}), 0.35f, 1.f, 6,
          C(0xFFFFFF, t), C(0xFF9A3A, t));
}

void Staff(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.Line(f.At(-0.45f, 0.85f), f.At(0.25f, -0.45f), f.s * 0.1f, C(0x9A6A3A, t));
    // The halo goes first so that the solid orb and its highlight stay on top.
    p.Ellipse(f.At(0.35f, -0.6f), {f.s * 0.5f, f.s * 0.5f}, C(0x7FE8FF, t, 0.5f), C(0x3FB7FF, t, 0.f));
    p.Circle(f.At(0.35f, -0.6f), f.s * 0.26f, C(0xBFF4FF, t));
    p.Circle(f.At(0.28f, -0.68f), f.s * 0.08f, C(0xFFFFFF, t));
}

// ---- skills ----
void Chain(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    for (int i = 0; i < 3; ++i) {
        // The ring centres climb diagonally: (-0.55, 0.45), (0, 0), (0.55, -0.45).
        const Vec2 c = f.At(-0.55f + 0.55f * i, 0.45f - 0.45f * i);
        p.Arc(c, f.s * 0.16f, f.s * 0.28f, 0.f, 360.f, C(i % 2 ? 0xC7CEDC : 0xE9F1FF, t));
    }
    p.Line(f.At(0.45f, -0.45f), f.At(0.85f, -0.85f), f.s * 0.1f, C(0xF6C453, t));
}

void Rush(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    Burst(p, Frame({f.At(0.35f, 0.f).x - f.s * 0.5f, f.c.y - f.s * 0.5f, f.s, f.s}), 0.45f, 1.f, 7, C(0xFFE27A, t), C(0xFF7A3A, t));
    HudArt::Blade(p, {f.c.x - f.s * 0.7f, f.c.y - f.s * 0.5f, f.s * 1.1f, f.s * 1.1f}, t);
}

void Volley(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // The shift of 0.25 per arrow applies to both ends, which keeps the three parallel; the middle
    // one runs from (-0.75, 0.35) to (0.75, -0.35).
    for (int i = -1; i <= 1; ++i) Arrow(p, f, {-0.75f, 0.25f * i + 0.35f}, {0.75f, 0.25f * i - 0.35f}, C(0xE8D3A0, t), C(0x9AF0B0, t), 0.05f);
}

void LeapShot(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    for (int i = 0; i < 6; ++i) {
        const float a = (200.f - 25.f * i) * kPi / 180.f, b2 = (200.f - 25.f * (i + 1)) * kPi / 180.f;
        p.Line(f.At(0.6f * std::cos(a), 0.5f - 0.8f * std::sin(a) * -1.f), f.At(0.6f * std::cos(b2), 0.5f - 0.8f * std::sin(b2) * -1.f),
               f.s * 0.05f, C(0x9AF0B0, t, 0.7f));
    }
    Arrow(p, f, {-0.4f, 0.5f}, {0.7f, -0.75f}, C(0xE8D3A0, t), C(0xDCE3EE, t));
}

void Whirl(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    for (int i = 0; i < 3; ++i) {
        // Inner radii are 0.25, 0.47 and 0.69 with a thickness of 0.12, leaving 0.1 between rings.
        // Each arc spans 240 degrees and starts 120 further on, so the gaps spread round the
        // circle.
        const float r0 = f.s * (0.25f + 0.22f * i);
        p.Arc(f.c, r0, r0 + f.s * 0.12f, 120.f * i, 120.f * i + 240.f, C(i == 1 ? 0xFFD45C : 0xE9F1FF, t, 0.9f));
    }
    p.Circle(f.c, f.s * 0.14f, C(0xFFFFFF, t));
}

void Aegis(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.Ellipse(f.c, {f.s * 0.95f, f.s * 0.95f}, C(0xFF6B6B, t, 0.55f), C(0xE0524B, t, 0.f));
    // Shield makes its own Frame from the rectangle it receives, so the whole emblem, star
    // included, scales with this 1.4 square.
    Shield(p, {f.c.x - f.s * 0.7f, f.c.y - f.s * 0.7f, f.s * 1.4f, f.s * 1.4f}, t);
}

void BulletRain(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    for (int i = 0; i < 5; ++i) {
        // Columns stand 0.35 apart from -0.7 to 0.7, with the odd ones 0.4 higher. Each streak
        // ends at the point where its bullet begins, and both lean the same way.
        const float x = -0.7f + 0.35f * i, y = (i % 2 ? -0.35f : 0.05f);
        p.Line(f.At(x + 0.12f, y - 0.45f), f.At(x, y), f.s * 0.04f, C(0xFFB86B, t, 0.6f));
        p.Capsule(f.At(x, y), f.At(x - 0.06f, y + 0.22f), f.s * 0.07f, C(0xF6C453, t));
    }
}

void Shell(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    Burst(p, f, 0.42f, 0.95f, 9, C(0xFFF4B0, t), C(0xFF6A2A, t));
    // The 0.3 radius stays inside the burst's 0.42 inner radius, so the notches between the points
    // remain visible.
    p.Circle(f.c, f.s * 0.3f, C(0xFFFFFF, t, 0.9f));
}

void Smoke(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // Only the first entry names std::tuple; the loop's element type comes from it and the other
    // braces convert to it, so each needs three values. Later puffs overlap earlier ones.
    for (auto [x, y, rad] : {std::tuple{-0.35f, 0.2f, 0.38f}, {0.15f, 0.05f, 0.45f}, {0.45f, 0.35f, 0.3f}, {-0.05f, 0.45f, 0.3f}})
        p.Ellipse(f.At(x, y), {f.s * rad, f.s * rad}, C(0xE6E2F0, t), C(0x9A94B0, t));
    HudArt::Dash(p, {f.c.x - f.s * 0.6f, f.c.y - f.s * 0.9f, f.s * 1.2f, f.s * 0.9f}, t);
}

void Frost(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    for (int i = 0; i < 6; ++i) {
        // Six arms stand 60 degrees apart. On an arm 0.85 long the fork sits 55 percent out, at
        // about 0.47, and its two barbs are 0.3 of the arm, about 0.26, turned 45 degrees to
        // either side.
        const Vec2 d = Turn({0.f, -0.85f}, 60.f * i);
        p.Line(f.c, f.At(d.x, d.y), f.s * 0.09f, C(0xBFF4FF, t));
        const Vec2 m = d * 0.55f;
        for (float side : {-1.f, 1.f}) {
            const Vec2 tip = m + Turn(d * 0.3f, 45.f * side);
            p.Line(f.At(m.x, m.y), f.At(tip.x, tip.y), f.s * 0.06f, C(0xE9FBFF, t));
        }
    }
    p.Circle(f.c, f.s * 0.14f, C(0xFFFFFF, t));
}

void Starfall(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // The three tails thin from 0.1 to 0.075 to 0.05 and meet at (0.1, 0), an end the star painted
    // afterwards is laid over.
    for (int i = 0; i < 3; ++i) p.Line(f.At(-0.8f + 0.2f * i, -0.8f + 0.1f * i), f.At(0.1f, 0.0f), f.s * (0.1f - 0.025f * i), C(0xC58BFF, t, 0.6f));
    Burst(p, Frame({f.At(0.25f, 0.2f).x - f.s * 0.6f, f.At(0.25f, 0.2f).y - f.s * 0.6f, f.s * 1.2f, f.s * 1.2f}), 0.42f, 1.f, 5, C(0xFFF4B0, t),
          C(0xF6C453, t));
}

void Blink(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // The third value is the side of the sparkle's square, so half of it is subtracted to centre
    // the square on x, y. The small inner radius of 0.25 makes the four points thin.
    for (auto [x, y, k] : {std::tuple{-0.45f, 0.35f, 0.45f}, {0.25f, -0.2f, 0.8f}, {0.55f, 0.5f, 0.35f}})
        Burst(p, Frame({f.At(x, y).x - f.s * k * 0.5f, f.At(x, y).y - f.s * k * 0.5f, f.s * k, f.s * k}), 0.25f, 1.f, 4, C(0xFFFFFF, t),
              C(0x7FE8FF, t));
}

// ---- portraits: the head of each kind, as the puppet wears it ----
void Face(Painter& p, const Frame& f, Color t) {
    // Eye and brow sit right of the middle, so every portrait looks to the right. Portrait relies
    // on this being a separate step: what it paints before goes behind the head, what it paints
    // after covers it.
    p.Ellipse(f.At(0.05f, 0.1f), {f.s * 0.5f, f.s * 0.52f}, C(0xF6CDA8, t), C(0xD99C74, t));
    p.Ellipse(f.At(0.3f, 0.02f), {f.s * 0.07f, f.s * 0.1f}, C(0x1B1630, t), C(0x1B1630, t));
    p.Ellipse(f.At(0.32f, -0.02f), {f.s * 0.025f, f.s * 0.03f}, C(0xFFFFFF, t), C(0xFFFFFF, t));
    p.Line(f.At(0.22f, -0.14f), f.At(0.42f, -0.16f), f.s * 0.05f, C(0x3A2414, t));
}

void Portrait(Painter& p, const Rect& r, Color t, HeroKind k) {
    const Frame f(r);
    // There is no default case, so a value outside the listed kinds draws nothing.
    switch (k) {
        case HeroKind::Sword: {
            const Vec2 hair[7] = {f.At(-0.65f, 0.1f), f.At(-0.9f, -0.35f), f.At(-0.4f, -0.55f), f.At(-0.1f, -0.85f),
                                  f.At(0.3f, -0.65f), f.At(0.6f, -0.4f), f.At(0.55f, 0.0f)};
            p.Polygon(hair, C(0x2E3A6B, t), C(0x1B2240, t));
            Face(p, f, t);
            // Painted after Face so that the headband crosses the forehead, while the hair stays
            // behind it.
            p.Line(f.At(-0.48f, -0.3f), f.At(0.55f, -0.28f), f.s * 0.12f, C(0xE0524B, t));
            break;
        }
        case HeroKind::Bow: {
            const Vec2 hood[7] = {f.At(-0.6f, 0.55f), f.At(-0.95f, -0.1f), f.At(-0.5f, -0.7f), f.At(0.05f, -0.85f),
                                  f.At(0.6f, -0.55f), f.At(0.7f, 0.0f), f.At(0.5f, 0.55f)};
            p.Polygon(hood, C(0x4E9A56, t), C(0x2F6B3A, t));
            Face(p, f, t);
            // RoundedRect is given a corner and a size, so the corner is mapped and the size only
            // scaled. Coming after Face, it covers the lower part of the face, unlike the hood.
            p.RoundedRect({f.At(-0.1f, 0.25f).x, f.At(-0.1f, 0.25f).y, f.s * 0.62f, f.s * 0.3f}, f.s * 0.1f, C(0x2F6B3A, t), C(0x2F6B3A, t));
            break;
        }
        case HeroKind::Shield: {
            Face(p, f, t);
            // The helm goes over the face and hides the brow at about y = -0.15; the red line then
            // runs along its lower edge.
            const Vec2 helm[6] = {f.At(-0.6f, 0.0f), f.At(-0.55f, -0.5f), f.At(-0.1f, -0.78f), f.At(0.4f, -0.68f), f.At(0.62f, -0.3f),
                                  f.At(0.62f, -0.05f)};
            p.Polygon(helm, C(0xE3E9F2, t), C(0x7A849C, t));
            p.Line(f.At(-0.6f, -0.05f), f.At(0.62f, -0.05f), f.s * 0.1f, C(0xE0524B, t));
            for (float side : {-1.f, 1.f}) {
                // Multiplying x by side mirrors the horn about x = -0.05, putting the tips at -0.8
                // and 0.7.
                const Vec2 horn[3] = {f.At(0.1f * side - 0.05f, -0.72f), f.At(0.75f * side - 0.05f, -1.0f), f.At(0.35f * side - 0.05f, -0.6f)};
                p.Polygon(horn, C(0xFFF4DC, t), C(0xD9C9A3, t));
            }
            break;
        }
        case HeroKind::Gun: {
            Face(p, f, t);
            p.RoundedRect({f.At(-0.95f, -0.42f).x, f.At(-0.95f, -0.42f).y, f.s * 1.95f, f.s * 0.2f}, f.s * 0.08f, C(0x6B3E1F, t), C(0x3A2414, t));
            // The crown spans y from -0.92 to -0.37 and the brim starts at -0.42, so they overlap
            // by 0.05 and no gap opens between them.
            p.RoundedRect({f.At(-0.5f, -0.92f).x, f.At(-0.5f, -0.92f).y, f.s * 1.0f, f.s * 0.55f}, f.s * 0.12f, C(0x7A4A28, t), C(0x4A2C16, t));
            p.Circle(f.At(-0.05f, -0.5f), f.s * 0.14f, C(0xFFE27A, t));
            p.Circle(f.At(0.28f, -0.5f), f.s * 0.12f, C(0xFFE27A, t));
            break;
        }
        case HeroKind::Magic: {
            const Vec2 hair[5] = {f.At(-0.6f, 0.4f), f.At(-0.75f, -0.2f), f.At(0.0f, -0.45f), f.At(0.6f, -0.3f), f.At(0.55f, 0.3f)};
            p.Polygon(hair, C(0xE6E9F5, t), C(0xB7BCD6, t));
            Face(p, f, t);
            const Vec2 brim[4] = {f.At(-0.9f, -0.3f), f.At(0.95f, -0.26f), f.At(0.8f, -0.12f), f.At(-0.8f, -0.14f)};
            p.Polygon(brim, C(0x7A4CD0, t), C(0x3E2380, t));
            // The last corner leans left to (-0.45, -1.0), which bends the hat's tip; the circle
            // below is placed on it and has to move with it.
            const Vec2 cone[4] = {f.At(-0.5f, -0.28f), f.At(0.5f, -0.26f), f.At(0.0f, -0.9f), f.At(-0.45f, -1.0f)};
            p.Polygon(cone, C(0x8A5CE0, t), C(0x3E2380, t));
            p.Circle(f.At(-0.45f, -0.98f), f.s * 0.1f, C(0x7FE8FF, t));
            break;
        }
    }
}

// Converts a plain function to HeroSprite, giving the entries in Skills one common type.
HeroSprite Fn(void (*fn)(Painter&, const Rect&, Color)) { return fn; }
}  // namespace

// The slot order is fixed: plain attack, two skills, the evasive move, then the jump. A value
// outside the enumerators falls through to an array of value-initialised entries.
std::array<HeroSprite, 5> Skills(HeroKind k) {
    switch (k) {
        case HeroKind::Sword: return {Fn(HudArt::Blade), Fn(Chain), Fn(Rush), Fn(HudArt::Dash), Fn(HudArt::Jump)};
        case HeroKind::Bow: return {Fn(Bow), Fn(Volley), Fn(LeapShot), Fn(HudArt::Dash), Fn(HudArt::Jump)};
        case HeroKind::Shield: return {Fn(Shield), Fn(Whirl), Fn(Aegis), Fn(HudArt::Dash), Fn(HudArt::Jump)};
        case HeroKind::Gun: return {Fn(Rifle), Fn(BulletRain), Fn(Shell), Fn(Smoke), Fn(HudArt::Jump)};
        case HeroKind::Magic: return {Fn(Staff), Fn(Frost), Fn(Starfall), Fn(Blink), Fn(HudArt::Jump)};
    }
    return {};
}

HeroSprite Avatar(HeroKind k) {
    // The kind is captured by value, so the sprite can be kept after Avatar returns.
    return [k](Painter& p, const Rect& r, Color t) {
        // Leaves 14 percent free at each side, 20 at the top and 8 at the bottom, as hats and
        // horns reach high: a 100 by 100 rectangle gives 72 by 72 at (14, 20).
        const Rect inner{r.x + r.w * 0.14f, r.y + r.h * 0.2f, r.w * 0.72f, r.h * 0.72f};
        Portrait(p, inner, t, k);
    };
}

HeroSprite Lock() { return Fn(HudArt::Lock); }

}  // namespace HeroIcons
