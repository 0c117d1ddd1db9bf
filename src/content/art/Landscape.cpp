/*
 * Paints a layered landscape from back to front: sky, stars, glow, two ridges, a castle, the
 * nearest ridge, grass and drifting lights. Paint picks a colour theme for the mood and derives
 * positions from the rectangle, time, scroll and fixed seeds, so nothing is stored between frames.
 * The order of the draws is what lets near layers cover far ones. The ridges, the castle and the
 * grass share RidgeHeight, which keeps the last two on their hills as long as seed and roughness
 * match.
 */
#include "content/art/Landscape.h"

#include <cmath>
#include <vector>

#include "platform/render/Painter.h"

namespace {
using ql::Color;
using ql::Vec2;

// ThemeFor fills this by position, and neighbouring fields share one type, so reordering them
// would swap colours without a compile error. The alpha of glow is a base strength that Paint
// scales.
struct Theme {
    Color skyTop, skyMid, skyLow;
    Color glow;
    Color far, farLow, mid, midLow, nearTop, nearLow;
    Color lights;
    bool stars;
};

Theme ThemeFor(Landscape::Mood m) {
    switch (m) {
        case Landscape::Mood::Night:
            return {Color::Hex(0x0B0F2A), Color::Hex(0x1B2352), Color::Hex(0x3B3F7A), Color::Hex(0xBFD4FF, 0.5f),
                    Color::Hex(0x262C5C), Color::Hex(0x1A1F45), Color::Hex(0x171B3C), Color::Hex(0x10132C),
                    Color::Hex(0x0E1226), Color::Hex(0x07091A), Color::Hex(0x9EE7FF), true};
        case Landscape::Mood::Day:
            return {Color::Hex(0x3E8EDE), Color::Hex(0x78C0F0), Color::Hex(0xCDEBFF), Color::Hex(0xFFF6C8, 0.7f),
                    Color::Hex(0x8FB3D9), Color::Hex(0x7FA2C9), Color::Hex(0x4E8F5A), Color::Hex(0x3C7648),
                    Color::Hex(0x2F6B3A), Color::Hex(0x1F4A28), Color::Hex(0xFFFFFF), false};
        case Landscape::Mood::Dusk:
        default:
            return {Color::Hex(0x1D1442), Color::Hex(0x6A2C6E), Color::Hex(0xF08A4B), Color::Hex(0xFFD27A, 0.75f),
                    Color::Hex(0x5B2E66), Color::Hex(0x47245A), Color::Hex(0x2E1A45), Color::Hex(0x221436),
                    Color::Hex(0x170E26), Color::Hex(0x0C0716), Color::Hex(0xFFC46B), true};
    }
}

// A smooth deterministic ridge: a sum of sines.
float RidgeHeight(float x, float seed, float roughness) {
    // The weights 0.55, 0.3 and 0.15 add up to 1, so with roughness from 0 to 1 the result stays
    // within -1 to 1 and a ridge stays within its amplitude. Roughness scales the two shorter
    // waves and leaves the broad hills alone.
    return std::sin(x * 0.0061f + seed) * 0.55f + std::sin(x * 0.0137f + seed * 2.1f) * 0.3f * roughness +
           std::sin(x * 0.031f + seed * 3.7f) * 0.15f * roughness;
}

void RidgeLayer(ql::Painter& p, const ql::Rect& r, float baseY, float amplitude, float seed, float roughness, float shift,
                Color top, Color low) {
    std::vector<Vec2> pts;
    const int n = 96;
    // The bound is inclusive: 96 segments need 97 points, and the last one closes the ridge at the
    // right edge.
    for (int i = 0; i <= n; ++i) {
        float x = r.x + r.w * i / n;
        // Canvas y grows downwards, so subtracting lifts the ridge. Adding shift to the sampled
        // position moves the hills left as it grows.
        float y = baseY - amplitude * RidgeHeight(x + shift, seed, roughness);
        pts.push_back({x, y});
    }
    p.Ridge(pts, r.y + r.h, top, low);
}

// Turns an index into a repeatable fraction between 0 and 1, so stars and grass keep their places
// from frame to frame. Subtracting the floor also works for negative values: -0.3 gives 0.7.
// Callers add different offsets to the index to get unrelated values for the same item.
float Hash(int i) {
    float s = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
    return s - std::floor(s);
}

void Castle(ql::Painter& p, Vec2 base, float s, Color c) {
    // Castle parts are given with y upwards from the base, while the painter wants the top edge,
    // hence y + h: the keep's top lies 118 * s above the base.
    auto rect = [&](float x, float y, float w, float h) { p.Rect({base.x + x * s, base.y - (y + h) * s, w * s, h * s}, c); };
    auto roof = [&](float x, float y, float w, float h) {
        Vec2 pts[3] = {{base.x + x * s, base.y - y * s}, {base.x + (x + w) * s, base.y - y * s}, {base.x + (x + w * 0.5f) * s, base.y - (y + h) * s}};
        p.Polygon(pts, c);
    };
    rect(-60, 0, 120, 50);    // curtain wall
    rect(-75, 0, 26, 82);     // left tower
    rect(49, 0, 26, 82);      // right tower
    rect(-16, 0, 32, 118);    // keep
    roof(-79, 82, 34, 30);
    roof(45, 82, 34, 30);
    roof(-21, 118, 42, 44);
    for (int i = 0; i < 5; ++i) rect(-55 + i * 24, 50, 12, 9);  // battlements
    // A flag on the keep.
    p.Line({base.x, base.y - 162 * s}, {base.x, base.y - 186 * s}, 2.f * s, c);
    // The pole starts at 162, the tip of the keep's roof (118 + 44), and the flag takes up its top
    // 12 units.
    Vec2 flag[3] = {{base.x, base.y - 186 * s}, {base.x + 20 * s, base.y - 180 * s}, {base.x, base.y - 174 * s}};
    p.Polygon(flag, Color::Hex(0xE0524B));
}
}  // namespace

void Landscape::Paint(ql::Painter& p, const ql::Rect& r, Mood mood, float time, float scroll) {
    const Theme t = ThemeFor(mood);
    const float horizon = r.y + r.h * 0.62f;
    p.RectGradient({r.x, r.y, r.w, horizon - r.y}, t.skyTop, t.skyMid);
    p.RectGradient({r.x, horizon, r.w, r.y + r.h - horizon}, t.skyMid, t.skyLow);  // shares the edge: no seam when drawn translucent

    if (t.stars) {
        for (int i = 0; i < 90; ++i) {
            float x = r.x + Hash(i) * r.w;
            float y = r.y + Hash(i + 500) * r.h * 0.5f;
            // Brightness swings between 0.45 and 1. Each star has its own rate and phase, so they
            // do not twinkle in step.
            float tw = 0.45f + 0.55f * std::fabs(std::sin(time * (0.6f + Hash(i + 900)) + i));
            float size = 0.8f + Hash(i + 77) * 1.6f;
            p.Circle({x, y}, size, Color{1, 1, 1, tw * (0.35f + 0.5f * Hash(i + 31))});
        }
    }
    // Sun or moon glow low over the horizon.
    const Vec2 sun{r.x + r.w * 0.7f, horizon - r.h * 0.12f};
    p.Ellipse(sun, {r.h * 0.34f, r.h * 0.34f}, t.glow.WithAlpha(t.glow.a * 0.55f), t.glow.WithAlpha(0.f), 64);
    p.Ellipse(sun, {r.h * 0.12f, r.h * 0.12f}, t.glow.WithAlpha(t.glow.a * 0.6f), t.glow.WithAlpha(0.f), 48);
    p.Circle(sun, r.h * 0.06f, t.glow.WithAlpha(std::min(1.f, t.glow.a + 0.3f)));

    // The shift factors 0.2, 0.45 and 1 make distant ridges slide more slowly than near ones.
    RidgeLayer(p, r, horizon + r.h * 0.02f, r.h * 0.16f, 1.3f, 1.0f, scroll * 0.2f, t.far, t.farLow);
    RidgeLayer(p, r, horizon + r.h * 0.12f, r.h * 0.10f, 4.7f, 0.7f, scroll * 0.45f, t.mid, t.midLow);
    // The castle moves left at the middle ridge's rate of 0.45, so the hill point beneath it stays
    // the same and its height is sampled without scroll. Seed 4.7 and roughness 0.7 must match the
    // call above. The extra 6 pixels sink the base into the hill.
    Castle(p, {r.x + r.w * 0.24f - scroll * 0.45f, horizon + r.h * 0.12f - r.h * 0.10f * RidgeHeight(r.x + r.w * 0.24f, 4.7f, 0.7f) + 6.f},
           r.h / 720.f * 0.9f, t.mid);
    RidgeLayer(p, r, horizon + r.h * 0.27f, r.h * 0.07f, 8.2f, 0.5f, scroll, t.nearTop, t.nearLow);

    // Grass tufts along the nearest ridge.
    for (int i = 0; i < 70; ++i) {
        float x = r.x + r.w * (i + Hash(i + 1300) * 0.6f) / 70.f;
        // Repeats the nearest ridge's base line, amplitude, seed and roughness; change them
        // together or the tufts float or sink. The extra 2 pixels hide the roots.
        float y = horizon + r.h * 0.27f - r.h * 0.07f * RidgeHeight(x + scroll, 8.2f, 0.5f) + 2.f;
        float h = 8.f + Hash(i + 1700) * 10.f;
        float sway = std::sin(time * 1.5f + i) * 2.f;
        Vec2 blade[3] = {{x - 3.f, y}, {x + 3.f, y}, {x + sway, y - h}};
        p.Polygon(blade, t.nearTop);
    }
    // Drifting lights (embers at dusk, fireflies at night, pollen by day).
    for (int i = 0; i < 28; ++i) {
        float speed = 8.f + Hash(i + 2100) * 14.f;
        // The remainder wraps a light back to the left edge: in a width of 1000, a start of 900
        // plus a drift of 200 gives 100. Upward travel on the next line wraps after 0.9 of the
        // height.
        float x = r.x + std::fmod(Hash(i + 2400) * r.w + time * speed * 0.6f, r.w);
        float y = r.y + r.h - std::fmod(Hash(i + 2700) * r.h + time * speed, r.h * 0.9f);
        float a = 0.35f + 0.35f * std::sin(time * 2.f + i);
        p.Circle({x, y}, 6.f, t.lights.WithAlpha(a * 0.18f));
        p.Circle({x, y}, 2.2f, t.lights.WithAlpha(a));
    }
}
