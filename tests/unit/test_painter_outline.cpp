// Outlines drawn by the Painter on the CPU: a translucent outline covers each pixel once (no
// brighter dots where its sides meet) and leaves no gap along its path, for pills, rounded and
// sharp corners, thin and thick strokes, stars and open lines with round ends.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Renderer2D.h"

namespace {

constexpr int kW = 320, kH = 180;

struct OutlineCase {
    std::string name;
    std::function<void(ql::Painter&, ql::Color)> draw;
    std::vector<ql::Vec2> path;  // points the stroke passes through (its centre line)
};

// Points every half pixel along the polyline.
std::vector<ql::Vec2> Along(std::vector<ql::Vec2> pts, bool closed) {
    if (closed) pts.push_back(pts.front());
    std::vector<ql::Vec2> out;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const ql::Vec2 d = pts[i + 1] - pts[i];
        const int steps = std::max(1, static_cast<int>(std::sqrt(d.LengthSquared()) * 2.f));
        for (int k = 0; k < steps; ++k) out.push_back(pts[i] + d * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    return out;
}

std::vector<ql::Vec2> Star(ql::Vec2 c, float outer, float inner) {
    std::vector<ql::Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 5.f;
        const float r = i % 2 ? inner : outer;
        pts.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return pts;
}

std::vector<OutlineCase> Cases() {
    std::vector<OutlineCase> cases;
    // The centre line of a rounded rectangle's outline: its straight sides' middles and corners'
    // arc middles.
    auto rounded = [&](const std::string& name, ql::Rect r, float radius, float width) {
        const float k = radius * (1.f - std::sqrt(0.5f));
        cases.push_back({name, [=](ql::Painter& p, ql::Color c) { p.RoundedRectOutline(r, radius, width, c); },
                         {{r.x + r.w * 0.5f, r.y},
                          {r.x + r.w - k, r.y + k},
                          {r.x + r.w, r.y + r.h * 0.5f},
                          {r.x + r.w - k, r.y + r.h - k},
                          {r.x + r.w * 0.5f, r.y + r.h},
                          {r.x + k, r.y + r.h - k},
                          {r.x, r.y + r.h * 0.5f},
                          {r.x + k, r.y + k}}});
    };
    rounded("pill", {40.3f, 50.6f, 200.f, 64.f}, 32.f, 3.f);
    rounded("thin pill", {40.f, 50.f, 200.f, 50.f}, 25.f, 1.5f);
    rounded("rounded", {30.f, 30.f, 250.f, 110.f}, 12.f, 4.f);
    rounded("sharp corners", {30.5f, 30.5f, 250.f, 110.f}, 0.f, 5.f);
    const std::vector<ql::Vec2> star = Star({160.f, 90.f}, 70.f, 30.f);
    cases.push_back({"star", [=](ql::Painter& p, ql::Color c) { p.PolygonOutline(star, 4.f, c); }, Along(star, true)});
    const std::vector<ql::Vec2> tick{{60.f, 90.f}, {110.f, 140.f}, {260.f, 30.f}};
    cases.push_back({"open tick", [=](ql::Painter& p, ql::Color c) { p.PolygonOutline(tick, 14.f, c, false); }, Along(tick, false)});
    // Repeated points (as a corner of radius 0 gives) and a closing point equal to the first.
    const std::vector<ql::Vec2> repeats{{50, 40}, {50, 40}, {270, 40}, {270, 140}, {270, 140}, {50, 140}, {50, 40}};
    cases.push_back({"repeated points", [=](ql::Painter& p, ql::Color c) { p.PolygonOutline(repeats, 3.f, c); },
                     Along({{50, 40}, {270, 40}, {270, 140}, {50, 140}}, true)});
    return cases;
}

uint32_t Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST(PainterOutline, TranslucentOutlinesCoverEveryPixelOfTheirPathOnce) {
    auto renderer = ql::Renderer2D::CreateOffscreen(kW, kH);
    ASSERT_TRUE(renderer);
    // The shapes are given in the surface's pixels; the canvas (1280×720) is four times larger.
    const float toCanvas = static_cast<float>(ql::Renderer2D::LogicalWidth) / static_cast<float>(kW);
    for (const OutlineCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        renderer->SetClearColor({0.f, 0.f, 0.f, 1.f});
        renderer->BeginFrame();
        ql::Painter p;
        p.SetTransform(ql::Affine::Scale({toCanvas, toCanvas}));
        c.draw(p, {1.f, 1.f, 1.f, 0.5f});
        p.Flush(*renderer);
        renderer->EndFrame();
        SDL_Surface* s = renderer->surface();
        std::set<uint32_t> shades;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) shades.insert(Pixel(s, x, y) & 0xFFFFFFu);
        // Black where nothing is drawn, one grey where the outline is: a pixel covered twice
        // would be brighter.
        EXPECT_EQ(shades.size(), 2u);
        const uint32_t background = Pixel(s, 0, 0) & 0xFFFFFFu;
        int gaps = 0;
        for (const ql::Vec2& at : c.path) {
            const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
            if (x >= 0 && y >= 0 && x < s->w && y < s->h) gaps += (Pixel(s, x, y) & 0xFFFFFFu) == background;
        }
        EXPECT_EQ(gaps, 0);
    }
}

}  // namespace
