// Software frames drawn on the CPU: the worker threads run every band once whatever their
// number, a frame drawn in bands by several threads is the one one thread draws, whole-frame
// layers laid as one give what laying them one by one gives, and the HUD drawn on the CPU is the
// picture SDL's own software drawing gives, and so is the world's.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "EngineFixture.h"
#include "content/gallery/GalleryScene.h"
#include "platform/render/FrameRaster.h"
#include "platform/render/PathRaster.h"
#include "platform/render/RasterWorkers.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/WorldRenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {

constexpr uint32_t kGrey = 0xFF404850u;

// Restores the process's worker threads after a test changes them.
struct WorkersGuard {
    ~WorkersGuard() { ql::FrameRaster::SetWorkers(0); }
};

int Channel(uint32_t p, int k) { return static_cast<int>((p >> (16 - 8 * k)) & 0xFF); }

// The largest difference of any channel of any pixel.
int Largest(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(Channel(a[i], k) - Channel(b[i], k)));
    return worst;
}

std::vector<ql::Vec2> Ring(ql::Vec2 c, float rx, float ry, int n) {
    std::vector<ql::Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return pts;
}

TEST(RasterWorkers, EveryJobRunsOnceWhateverTheThreadCount) {
    WorkersGuard guard;
    ql::RasterWorkers& workers = ql::RasterWorkers::Shared();
    // Changing the count between runs starts new threads, which must not take an old batch.
    for (int threads : {4, 1, 0, 3, 3, 16, 2}) {
        workers.SetThreads(threads);
        for (int run = 0; run < 20; ++run) {
            const int jobs = 1 + (run * 7) % 61;
            std::vector<std::atomic<int>> done(static_cast<size_t>(jobs));
            std::atomic<int> badThread{0};
            workers.Run(jobs, [&](int job, int thread) {
                done[static_cast<size_t>(job)].fetch_add(1);
                if (thread < 0 || thread >= workers.threads()) badThread.fetch_add(1);
            });
            for (int j = 0; j < jobs; ++j) ASSERT_EQ(done[static_cast<size_t>(j)].load(), 1) << threads << " threads, job " << j;
            ASSERT_EQ(badThread.load(), 0);
        }
    }
}

// A frame of everything the CPU drawing records, drawn with `threads` threads.
std::vector<uint32_t> DrawScene(int threads, int w, int h) {
    ql::FrameRaster::SetWorkers(threads);
    std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
    static std::vector<unsigned char> texture = [] {
        std::vector<unsigned char> t(16 * 16 * 4);
        for (int i = 0; i < 256; ++i) {
            t[static_cast<size_t>(i) * 4] = static_cast<unsigned char>(i % 16 * 16);
            t[static_cast<size_t>(i) * 4 + 1] = static_cast<unsigned char>(i / 16 * 16);
            t[static_cast<size_t>(i) * 4 + 2] = 200;
            t[static_cast<size_t>(i) * 4 + 3] = static_cast<unsigned char>(i % 3 ? 255 : 120);
        }
        return t;
    }();
    const ql::RasterImage image{texture.data(), 16, 16};
    ql::FrameRaster r;
    r.Begin(w, h, 1.f);
    r.Clear(ql::Color::Hex(0x203040));
    for (int i = 0; i < 60; ++i) {
        const auto shape = Ring({static_cast<float>(i * 37 % w), static_cast<float>(i * 53 % h)}, 6.f + static_cast<float>(i % 9) * 9.f,
                                4.f + static_cast<float>(i % 5) * 15.f, 24);
        const int n = static_cast<int>(shape.size());
        const ql::PathPaint paint =
            i % 3 == 0 ? ql::PathPaint{ql::PathPaint::Kind::Linear, {1.f, 0.2f, 0.1f, 0.8f}, {0.1f, 0.3f, 1.f, 1.f}, ql::Affine{0.01f, 0, 0, 0.02f, 0, 0}}
                       : ql::PathPaint::Solid({0.3f + 0.02f * static_cast<float>(i), 0.8f, 0.4f, i % 2 ? 1.f : 0.55f});
        r.Fill(shape, std::span<const int>(&n, 1), paint);
    }
    const ql::Vertex tri[3] = {{{5.f, 5.f}, {1.f, 0.f, 0.f, 1.f}}, {{150.f, 40.f}, {0.f, 1.f, 0.f, 0.6f}}, {{40.f, 140.f}, {0.f, 0.f, 1.f, 1.f}}};
    const int idx[3] = {0, 1, 2};
    r.Triangles(tri, idx);
    const ql::Vec2 quad[4] = {{60.f, 70.f}, {130.f, 60.f}, {140.f, 130.f}, {70.f, 140.f}};
    r.Quad(quad, {0.f, 0.f, 1.f, 1.f}, ql::Colors::White, image);
    const ql::Rect clip{20.f, 30.f, 90.f, 60.f};
    r.SetClip(&clip);
    r.Blit(image, {10.f, 25.f, 64.f, 48.f}, {1.f, 0.9f, 0.5f, 0.9f});
    r.SetClip(nullptr);
    r.Draw(px.data(), w);
    return px;
}

TEST(FrameRaster, BandsDrawnSideBySideGiveTheOneThreadPicture) {
    WorkersGuard guard;
    // Large enough a frame that it is worth the workers (a light one is drawn on one thread).
    const int w = 640, h = 480;
    const auto one = DrawScene(1, w, h);
    for (int threads : {2, 5, 16}) EXPECT_LE(Largest(one, DrawScene(threads, w, h)), 1) << threads << " threads";
    // Something of each kind was drawn: the frame is far from its clear colour.
    size_t changed = 0;
    for (uint32_t p : one) changed += p != 0xFF203040u;
    EXPECT_GT(changed, one.size() / 3);
}

TEST(FrameRaster, WholeFrameLayersLaidAsOneMatchLayingThemOneByOne) {
    // A vignette stack as hits leave it: radial ramps over the frame along one axis, each with a
    // tint over the whole frame, over a drawn picture. Laid as one, against PathRaster laying
    // each in turn (which rounds after every layer, hence the small slack).
    const int w = 160, h = 90;
    std::vector<uint32_t> reference(static_cast<size_t>(w * h), kGrey);
    ql::PathRaster direct;
    direct.SetTarget(reference.data(), w, w, h);
    std::vector<uint32_t> joined(reference.size(), 0);
    ql::FrameRaster r;
    r.Begin(w, h, 1.f);
    r.Clear(ql::Color::Hex(0x404850));
    auto fill = [&](const std::vector<ql::Vec2>& pts, const ql::PathPaint& paint) {
        const int n = static_cast<int>(pts.size());
        direct.Fill(pts, std::span<const int>(&n, 1), paint);
        r.Fill(pts, std::span<const int>(&n, 1), paint);
    };
    fill(Ring({50.f, 40.f}, 30.f, 20.f, 32), ql::PathPaint::Solid({0.9f, 0.8f, 0.2f, 1.f}));
    const std::vector<ql::Vec2> frame = {{0.f, 0.f}, {static_cast<float>(w), 0.f}, {static_cast<float>(w), static_cast<float>(h)}, {0.f, static_cast<float>(h)}};
    const auto vignette = Ring({80.f, 45.f}, 140.f, 80.f, 48);
    const ql::Affine toRamp{1.f / 100.f, 0.f, 0.f, 1.f / 56.f, -0.8f, -45.f / 56.f};
    for (int i = 0; i < 12; ++i) {
        const float a = 0.05f + 0.04f * static_cast<float>(i);
        fill(vignette, {ql::PathPaint::Kind::Radial, ql::Color::Hex(0xC0101A, 0.f), ql::Color::Hex(0xC0101A, a), toRamp});
        fill(frame, ql::PathPaint::Solid(ql::Color::Hex(0xFF2020, 0.12f * a)));
    }
    r.Draw(joined.data(), w);
    EXPECT_LE(Largest(reference, joined), 4);
    // The ramp shows: the corner is redder than the centre.
    EXPECT_GT(Channel(joined[0], 0) - Channel(joined[0], 1), Channel(joined[45 * w + 80], 0) - Channel(joined[45 * w + 80], 1));
}

TEST(FrameRaster, AnOpaqueWholeFrameLayerHidesOnlyWhatItCovers) {
    // Opaque layers over the frame hide what is under them; under a clip they hide only inside it.
    const int w = 40, h = 20;
    const int four = 4;
    const std::vector<ql::Vec2> frame = {{0.f, 0.f}, {40.f, 0.f}, {40.f, 20.f}, {0.f, 20.f}};
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0);
    ql::FrameRaster r;
    r.Begin(w, h, 1.f);
    r.Clear(ql::Colors::Red);
    const ql::Rect left{0.f, 0.f, 20.f, 20.f};
    r.SetClip(&left);
    r.Fill(frame, std::span<const int>(&four, 1), ql::PathPaint::Solid({0.f, 0.f, 1.f, 1.f}));
    r.SetClip(nullptr);
    r.Draw(px.data(), w);
    EXPECT_EQ(px[10 * w + 5], 0xFF0000FFu);
    EXPECT_EQ(px[10 * w + 30], 0xFFFF0000u);
}

// What a software renderer shows of the engine's frame, as ARGB pixels.
std::vector<uint32_t> Shown(ql::Engine& engine, ql::Renderer2D& renderer) {
    engine.Render(renderer);
    SDL_Surface* s = renderer.surface();
    std::vector<uint32_t> px(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch), s->w, px.begin() + y * s->w);
    return px;
}

// SDL snaps corners to whole pixels and the CPU samples pixel centres, so edges may move by a
// pixel and shades by a step; a missing, doubled or miscoloured piece shows as a bad block. The
// mean difference per channel and the worst 40×40 block's.
struct Difference {
    double mean = 0.0, worst = 0.0;
};
Difference Compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int w, int h) {
    constexpr int B = 40;
    Difference d;
    for (int by = 0; by < h; by += B)
        for (int bx = 0; bx < w; bx += B) {
            double block = 0.0;
            for (int y = by; y < std::min(h, by + B); ++y)
                for (int x = bx; x < std::min(w, bx + B); ++x)
                    for (int k = 0; k < 3; ++k) block += std::abs(Channel(a[static_cast<size_t>(y * w + x)], k) - Channel(b[static_cast<size_t>(y * w + x)], k));
            d.mean += block;
            d.worst = std::max(d.worst, block / (3.0 * B * B));
        }
    d.mean /= 3.0 * w * h;
    return d;
}

// The HUD's kinds of drawing: shapes, gradients, outlines, a textured image, texts upright and
// turned, under a clip.
class CpuHudTest : public EngineTest {
protected:
    ql::GameObject& Element(ql::GameObject& parent, ql::Vec2 at, ql::Vec2 size) {
        auto& go = engine->CreateObject("Element", &parent);
        go.AddComponent<ql::UIRect>().At(at, {0, 0}, size);
        return go;
    }
};

TEST_F(CpuHudTest, CpuDrawingMatchesSdlsOwnSoftwareDrawing) {
    auto& canvas = ql::Canvas::Create(*engine, "Canvas");
    auto& panel = Element(canvas, {0.25f, 0.3f}, {420, 200}).AddComponent<ql::Image>();
    panel.shape = ql::Image::Shape::Rounded;
    panel.cornerRadius = 30.f;
    panel.gradient = true;
    panel.color = ql::Color::Hex(0x3A2F6B);
    panel.bottomColor = ql::Color::Hex(0x1B1530);
    panel.outlineWidth = 4.f;
    panel.outlineColor = ql::Color::Hex(0xF0C040);
    auto& disc = Element(canvas, {0.7f, 0.5f}, {180, 180}).AddComponent<ql::Image>();
    disc.shape = ql::Image::Shape::Ellipse;
    disc.color = ql::Color{0.2f, 0.7f, 1.f, 0.7f};
    auto& bar = Element(canvas, {0.5f, 0.8f}, {500, 40}).AddComponent<ql::Image>();
    bar.color = ql::Color::Hex(0xE04040);
    bar.fillMethod = ql::Image::FillMethod::Horizontal;
    bar.fillAmount = 0.6f;
    for (auto [at, angle] : {std::pair{ql::Vec2{0.25f, 0.3f}, 0.f}, std::pair{ql::Vec2{0.7f, 0.2f}, 25.f}}) {
        auto& go = Element(canvas, at, {400, 80});
        go.transform().SetLocalRotation(angle);
        auto& text = go.AddComponent<ql::Text>();
        text.text = "Vale Outskirts 03:13";
        text.fontSize = 40.f;
        text.bold = true;
        text.shadow = 3.f;
        text.color = ql::Color::Hex(0xFFE8A0);
    }
    Frames(1);
    auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    ASSERT_TRUE(renderer && renderer->software());
    const auto cpu = Shown(*engine, *renderer);
    renderer->SetCpuDrawing(false);
    const auto sdl = Shown(*engine, *renderer);
    const Difference d = Compare(cpu, sdl, 1280, 720);
    EXPECT_LT(d.mean, 1.0);
    EXPECT_LT(d.worst, 12.0);
    size_t drawn = 0;
    for (uint32_t p : cpu) drawn += p != cpu[0];
    EXPECT_GT(drawn, cpu.size() / 10);
}

TEST_F(CpuHudTest, WorldOutlinesOnTheCpuMatchSdlsOwnTriangles) {
    // The gallery's puppets and effects filled as outlines on the CPU, against the same frame
    // drawn as triangles by SDL's own software drawing.
    RegisterGalleryScene();
    engine->LoadScene("Gallery");
    Frames(40);
    auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    const auto cpu = Shown(*engine, *renderer);
    renderer->SetCpuDrawing(false);
    engine->GetSystem<ql::WorldRenderSystem>().SetRasterMode(ql::WorldRenderSystem::RasterMode::Never);
    const auto sdl = Shown(*engine, *renderer);
    const Difference d = Compare(cpu, sdl, 1280, 720);
    EXPECT_LT(d.mean, 2.5);
    EXPECT_LT(d.worst, 25.0);
}

}  // namespace
