// Puppet cost: 100 puppets (knights, slimes and bats playing looping clips) animated and drawn
// per frame through the offscreen software renderer, one core, at the battle camera's scale
// (16.6 units across 1280 pixels: a knight stands about 120 pixels tall).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "content/gallery/SamplePuppets.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PathRaster.h"
#include "platform/render/WorldMesh.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/WorldRenderSystem.h"

namespace {
constexpr int kPuppets = 100;

struct Scene {
    std::unique_ptr<ql::Engine> engine = std::make_unique<ql::Engine>();
    std::unique_ptr<ql::Renderer2D> renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    /// `zoomOut` 1 is the battle camera; larger values show the same crowd smaller (fewer pixels
    /// to fill, the same triangles).
    explicit Scene(float zoomOut = 1.f, int puppets = kPuppets) {
        auto& cam = engine->CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0.f, 0.f});
        cam.AddComponent<ql::Camera>().orthographicSize = 16.6f / 2.f * 9.f / 16.f * zoomOut;
        const std::shared_ptr<const ql::PuppetData> kinds[3] = {SamplePuppets::Knight(), SamplePuppets::Slime(), SamplePuppets::Bat()};
        const char* clips[3] = {"Run", "Idle", "Fly"};
        for (int i = 0; i < puppets; ++i) {
            auto& o = engine->CreateObject("Puppet");
            o.transform().SetPosition({-7.4f + static_cast<float>(i % 10) * 1.65f, -4.4f + static_cast<float>(i / 10) * 0.85f});
            if (i % 2) o.transform().SetLocalScale({-1.f, 1.f});
            auto& p = o.AddComponent<ql::Puppet>();
            p.SetData(kinds[i % 3]);
            p.SetAnimation(0, clips[i % 3], true)->trackTime = 0.037f * static_cast<float>(i);
        }
        engine->Frame(0.0);
    }
};

double g_frameSeconds = 0;
long g_frames = 0;

// Animation and drawing, as the game's frame does them.
void BM_PuppetsAnimatedAndDrawn(benchmark::State& state) {
    Scene s;
    s.engine->SetRenderer(s.renderer.get());
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.engine->Frame(1.0 / 60.0);
        g_frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++g_frames;
    }
    state.counters["triangles"] = static_cast<double>(s.engine->GetSystem<ql::WorldRenderSystem>().trianglesLastFrame());
}

// The same crowd at a sixth of the size: what the triangles cost apart from filling pixels.
void BM_PuppetsAnimatedAndDrawnSmall(benchmark::State& state) {
    Scene s(6.f);
    s.engine->SetRenderer(s.renderer.get());
    for (auto _ : state) s.engine->Frame(1.0 / 60.0);
}

// The frame without puppets: clearing, the empty world and UI passes.
void BM_EmptyFrame(benchmark::State& state) {
    Scene s(1.f, 0);
    s.engine->SetRenderer(s.renderer.get());
    for (auto _ : state) s.engine->Frame(1.0 / 60.0);
}

// The parts on their own: posing only, and drawing only.
void BM_PuppetsAnimateOnly(benchmark::State& state) {
    Scene s;
    auto& anim = s.engine->GetSystem<ql::AnimationSystem>();
    for (auto _ : state) anim.Animate(1.f / 60.f);
}

void BM_PuppetsDrawOnly(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.engine->Render(*s.renderer);
}

// One puppet-sized part on its own: an ellipse of 12 by 18 pixels with a colour ramp, and the
// outline ring around it, filled at many places of a frame.
void BM_PartFill(benchmark::State& state) {
    std::vector<uint32_t> frame(1280 * 720, 0xFF202020u);
    ql::PathRaster raster;
    raster.SetTarget(frame.data(), 1280, 1280, 720);
    ql::WorldMesh part;
    // 20 points around, as puppet parts of this size on screen have.
    part.Ellipse({0.f, 0.f}, {12.f, 18.f}, {0.9f, 0.5f, 0.3f, 1.f}, {0.5f, 0.2f, 0.1f, 1.f}, 20, false);
    part.Outline(ql::WorldMesh::EllipsePoints({0.f, 0.f}, {12.f, 18.f}, 20), 2.f, {0.1f, 0.05f, 0.05f, 1.f}, true, true);
    int i = 0;
    long pixels = 0;
    for (auto _ : state) {
        const ql::Affine at = ql::Affine::TRS({40.f + static_cast<float>(i % 30) * 40.f, 40.f + static_cast<float>(i / 30 % 16) * 40.f}, static_cast<float>(i % 90), {1.f, 1.f});
        ++i;
        std::vector<ql::Vec2> pts(part.pathPoints.size());
        for (size_t k = 0; k < pts.size(); ++k) pts[k] = at.Apply(part.pathPoints[k]);
        const ql::Affine back = at.Inverse();
        for (const auto& p : part.paths)
            raster.Fill(std::span<const ql::Vec2>(pts).subspan(static_cast<size_t>(p.firstPoint), static_cast<size_t>(p.pointCount)),
                        part.PathSizes(p), p.paint.ForPoints(back));
        pixels += 12 * 18 * 4;
    }
    benchmark::DoNotOptimize(frame.data());
    state.counters["bbox_px_per_s"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_PartFill)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PuppetsAnimatedAndDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PuppetsAnimatedAndDrawnSmall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuppetsAnimateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuppetsDrawOnly)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    ql::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_frames)
        std::printf("\n%d puppets animated and drawn (software renderer, 1280x720): %.3f ms per frame (goal <= 2 ms)\n", kPuppets,
                    g_frameSeconds / static_cast<double>(g_frames) * 1e3);
    return 0;
}
