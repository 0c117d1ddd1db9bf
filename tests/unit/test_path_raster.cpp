// Filling outlines with exact edge coverage: shares of pixels, holes, clipping at the frame's
// sides, wide and narrow shapes alike, and the colour ramps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/PathRaster.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

struct Frame {
    int width, height;
    std::vector<uint32_t> px;
    ql::PathRaster raster;
    Frame(int w, int h) : width(w), height(h), px(static_cast<size_t>(w) * static_cast<size_t>(h), kBlack) {
        raster.SetTarget(px.data(), w, w, h);
    }
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    int Red(int x, int y) const { return static_cast<int>((At(x, y) >> 16) & 0xFF); }
    int Green(int x, int y) const { return static_cast<int>((At(x, y) >> 8) & 0xFF); }
    void Fill(const std::vector<ql::Vec2>& points, const ql::PathPaint& paint) {
        const int n = static_cast<int>(points.size());
        raster.Fill(points, std::span<const int>(&n, 1), paint);
    }
};

std::vector<ql::Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

const ql::PathPaint kWhite = ql::PathPaint::Solid(ql::Colors::White);

TEST(PathRaster, PixelsGetTheShareOfTheirSquareTheShapeCovers) {
    struct Case {
        const char* what;
        std::vector<ql::Vec2> shape;
        int x, y;
        int red;  // expected, ±1
    } cases[] = {
        {"inside", Box(2.5f, 2.5f, 9.5f, 9.5f), 5, 5, 255},
        {"left edge half", Box(2.5f, 2.5f, 9.5f, 9.5f), 2, 5, 128},
        {"corner quarter", Box(2.5f, 2.5f, 9.5f, 9.5f), 2, 2, 64},
        {"outside", Box(2.5f, 2.5f, 9.5f, 9.5f), 10, 5, 0},
        {"diagonal splits a pixel", {{0.f, 0.f}, {12.f, 0.f}, {12.f, 12.f}}, 4, 4, 128},
        {"drawn clockwise too", {{2.5f, 2.5f}, {2.5f, 9.5f}, {9.5f, 9.5f}, {9.5f, 2.5f}}, 2, 5, 128},
        {"wider than the narrow sweep", Box(1.25f, 1.f, 110.75f, 6.f), 60, 3, 255},
        {"wide left edge", Box(1.25f, 1.f, 110.75f, 6.f), 1, 3, 191},
        {"wide right edge", Box(1.25f, 1.f, 110.75f, 6.f), 110, 3, 191},
        {"wide, past its right edge", Box(1.25f, 1.f, 110.75f, 6.f), 111, 3, 0},
    };
    for (const Case& c : cases) {
        Frame f(120, 12);
        f.Fill(c.shape, kWhite);
        EXPECT_NEAR(f.Red(c.x, c.y), c.red, 1) << c.what;
    }
}

TEST(PathRaster, OutlinesOfOppositeDirectionCutHoles) {
    Frame f(20, 20);
    const std::vector<ql::Vec2> ring = {{2.f, 2.f}, {18.f, 2.f}, {18.f, 18.f}, {2.f, 18.f},  // outer
                                        {6.f, 6.f}, {6.f, 14.f}, {14.f, 14.f}, {14.f, 6.f}}; // inner, reversed
    const int sizes[2] = {4, 4};
    f.raster.Fill(ring, sizes, kWhite);
    EXPECT_EQ(f.Red(3, 10), 255);
    EXPECT_EQ(f.At(10, 10), kBlack);
    EXPECT_EQ(f.Red(16, 16), 255);
    EXPECT_EQ(f.At(0, 0), kBlack);
}

TEST(PathRaster, ShapesCrossingTheFrameSidesFillWhatShows) {
    // The same triangle drawn into a frame and into a larger one that shows all of it: where both
    // frames show it, the pixels agree.
    const std::vector<ql::Vec2> tri = {{-15.f, 3.f}, {40.f, 10.f}, {-6.f, 26.f}};
    const std::vector<ql::Vec2> right = {{10.f, -5.f}, {35.f, 12.f}, {14.f, 40.f}};
    for (const auto* shape : {&tri, &right}) {
        Frame small(24, 20), big(80, 60);
        small.Fill(*shape, kWhite);
        std::vector<ql::Vec2> moved;
        for (ql::Vec2 p : *shape) moved.push_back({p.x + 20.f, p.y + 20.f});
        big.Fill(moved, kWhite);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) ASSERT_NEAR(small.Red(x, y), big.Red(x + 20, y + 20), 1) << x << "," << y;
    }
}

TEST(PathRaster, RampsRunFromTheirFirstColourToTheirSecond) {
    Frame f(64, 8);
    ql::PathPaint ramp{ql::PathPaint::Kind::Linear, {1.f, 0.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}, ql::Affine{1.f / 64.f, 0, 0, 0, 0, 0}};
    f.Fill(Box(0.f, 0.f, 64.f, 8.f), ramp);
    EXPECT_GT(f.Red(0, 4), 250);
    EXPECT_LT(f.Green(0, 4), 5);
    EXPECT_NEAR(f.Red(32, 4), 126, 2);
    EXPECT_GT(f.Green(63, 4), 250);

    // Radial: the first colour at the centre, the second from the rim on.
    Frame g(40, 40);
    ql::PathPaint glow{ql::PathPaint::Kind::Radial, ql::Colors::White, {0.f, 0.f, 0.f, 1.f}, ql::Affine{0.1f, 0, 0, 0.1f, -2.f, -2.f}};
    g.Fill(Box(0.f, 0.f, 40.f, 40.f), glow);
    EXPECT_GT(g.Red(20, 20), 230);
    EXPECT_NEAR(g.Red(25, 20), 114, 3);  // t = |(0.55, 0.05)| at the pixel's centre
    EXPECT_LT(g.Red(32, 20), 3);

    // Half-transparent paint blends over what is there.
    Frame h(8, 8);
    h.Fill(Box(0.f, 0.f, 8.f, 8.f), ql::PathPaint::Solid({1.f, 1.f, 1.f, 0.5f}));
    EXPECT_NEAR(h.Red(4, 4), 128, 1);
}

TEST(PathRaster, NothingOutsideTheFrameIsTouched) {
    // Shapes far off every side, and one covering the frame many times over, stay inside it.
    std::vector<uint32_t> guarded(12 * 12, 0x12345678u);
    ql::PathRaster r;
    uint32_t* frame = guarded.data() + 2 * 12 + 2;  // an 8×8 frame inside a guard band
    r.SetTarget(frame, 12, 8, 8);
    const int four = 4;
    for (auto shape : {Box(-50.f, -50.f, -10.f, -10.f), Box(20.f, 2.f, 30.f, 6.f), Box(-1e7f, -1e7f, 1e7f, 1e7f), Box(-3e12f, -3e12f, 4e12f, 5e12f)}) r.Fill(shape, std::span<const int>(&four, 1), kWhite);
    // A shape with a point that is not a number draws nothing at all.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    r.Fill(std::vector<ql::Vec2>{{1.f, 1.f}, {nan, 2.f}, {5.f, 7.f}, {1.f, 6.f}}, std::span<const int>(&four, 1), ql::PathPaint::Solid(ql::Colors::Red));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 2 && x < 10 && y >= 2 && y < 10;
            const uint32_t v = guarded[static_cast<size_t>(y) * 12 + static_cast<size_t>(x)];
            if (inside) EXPECT_EQ(v, 0xFFFFFFFFu) << x << "," << y;
            else EXPECT_EQ(v, 0x12345678u) << x << "," << y;
        }
}

}  // namespace
