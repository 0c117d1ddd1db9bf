// A real battle drawn by the software renderer: level 1 opened as the player opens it (the
// loading screen, then the battle scene with its scenery, weather, grass and HUD), the hero made
// unkillable, and 200 monsters of the shipped templates (all fifteen kinds in turn) spawned across
// the view, where they walk, crowd and swing at the hero. Each frame is simulated and drawn into
// an offscreen 1280x720 frame; the drawing (Engine::Render: world and HUD) is timed on its own,
// once with the raster's worker threads and once on one core, frame for frame in the same run.
// Also writes the last frame as a PNG when QUILLON_BENCH_SHOT names a file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayRun.h"
#include "campaign/CampingControl.h"
#include "content/ContentRegistry.h"
#include "content/monsters/MonsterKinds.h"
#include "enemies/EnemyControll.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/PreferenceStore.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/FrameRaster.h"
#include "BenchDataDirectory.h"
#include "BenchFigures.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

struct DrawnBattle {
    std::unique_ptr<ql::Renderer2D> renderer;
    std::unique_ptr<ql::Engine> engine;
    std::unique_ptr<AutoplayRun> run;
    mainController* hero = nullptr;
};

void KeepGoing(DrawnBattle& b) {
    if (!b.hero) return;
    b.hero->myMC.HpDefault = 1e9f;
    b.hero->maxHp = 1e9f;
    for (EnemyControll* m : b.engine->FindObjectsOfType<EnemyControll>()) m->m_fTimeLife = 0.f;
}

/// Level 1 with `monsters` more monsters spread over the view around the hero, settled for two
/// seconds. Null when the level does not open.
std::unique_ptr<DrawnBattle> MakeDrawnBattle(int monsters) {
    UseFreshDataDirectory("drawing");
    RegisterContent();
    ql::Random::Seed(3);
    auto b = std::make_unique<DrawnBattle>();
    b->renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    b->engine = std::make_unique<ql::Engine>();
    ql::Engine& e = *b->engine;
    e.SetRenderer(b->renderer.get());
    e.LoadScene("StartGame");
    e.ApplySceneChanges();
    e.Frame(kFrame);
    b->run = std::make_unique<AutoplayRun>(e, AutoplayRun::Setup{.hero = 1, .level = 1, .mode = 1, .seed = 3});
    std::string error;
    if (!b->run->Prepare(error)) return nullptr;
    for (int i = 0; i < 60 * 20 && !CampingControl::InstanceCampingControl; ++i) e.Frame(kFrame);
    if (!CampingControl::InstanceCampingControl) return nullptr;
    for (int i = 0; i < 60; ++i) e.Frame(kFrame);
    ql::GameObject* player = e.FindWithTag("Player");
    if (!player) return nullptr;
    b->hero = player->GetComponent<mainController>();
    KeepGoing(*b);
    const ql::Vec2 at = player->transform().position();
    const auto& kinds = MonsterKinds();
    for (int i = 0; i < monsters; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(monsters);
        float x = -7.5f + 15.f * t;
        if (x > -1.5f && x < 1.5f) x += x < 0.f ? -1.5f : 1.5f;
        e.Spawn(MonsterTemplateName(kinds[static_cast<size_t>(i) % kinds.size()].id), {at.x + x, at.y + 0.5f});
    }
    for (int i = 0; i < 12; ++i) e.Frame(kFrame);
    KeepGoing(*b);
    for (EnemyControll* m : e.FindObjectsOfType<EnemyControll>()) m->CancelInvoke("ExplodeBeforeDie");
    for (int i = 0; i < 120; ++i) e.Frame(kFrame);
    return b;
}

int MonstersOnScreen(ql::Engine& e) {
    int n = 0;
    for (EnemyControll* m : e.FindObjectsOfType<EnemyControll>()) n += !m->m_bIsDead;
    return n;
}

/// One frame: the simulation without drawing, then the drawing of it.
void SimulateAndDraw(DrawnBattle& b, double& simulation, double& drawing) {
    using Clock = std::chrono::steady_clock;
    b.engine->SetRenderer(nullptr);
    const auto t0 = Clock::now();
    b.engine->Frame(kFrame);
    const auto t1 = Clock::now();
    b.engine->Render(*b.renderer);
    const auto t2 = Clock::now();
    b.engine->SetRenderer(b.renderer.get());
    KeepGoing(b);
    simulation = std::chrono::duration<double, std::milli>(t1 - t0).count();
    drawing = std::chrono::duration<double, std::milli>(t2 - t1).count();
}

void BM_DrawnBattleFrame(benchmark::State& state) {
    ql::FrameRaster::SetWorkers(static_cast<int>(state.range(1)));
    auto b = MakeDrawnBattle(static_cast<int>(state.range(0)));
    if (!b) {
        state.SkipWithError("level 1 did not open");
        return;
    }
    double simulation = 0.0, drawing = 0.0, sim = 0.0, draw = 0.0;
    for (auto _ : state) {
        SimulateAndDraw(*b, sim, draw);
        simulation += sim;
        drawing += draw;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["monsters"] = MonstersOnScreen(*b->engine);
    state.counters["sim_ms"] = simulation / n;
    state.counters["draw_ms"] = drawing / n;
    ql::FrameRaster::SetWorkers(0);
}
BENCHMARK(BM_DrawnBattleFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->ArgNames({"monsters", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

/// The same battle drawn with the worker threads and on one core, frame by frame in turn, so
/// both see the same scene and the same machine load.
void Interleaved(int frames) {
    auto b = MakeDrawnBattle(200);
    if (!b) {
        std::printf("level 1 did not open\n");
        return;
    }
    std::vector<double> sims, draws, draws1;
    for (int f = 0; f < frames; ++f) {
        double sim = 0.0, draw = 0.0;
        ql::FrameRaster::SetWorkers(0);
        SimulateAndDraw(*b, sim, draw);
        sims.push_back(sim);
        draws.push_back(draw);
        // The same state drawn again on one core.
        ql::FrameRaster::SetWorkers(1);
        const auto t0 = std::chrono::steady_clock::now();
        b->engine->Render(*b->renderer);
        draws1.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    ql::FrameRaster::SetWorkers(0);
    std::printf("\nLevel 1 with 200 more monsters (%d alive), drawn at 1280x720 by the software renderer, %d frames:\n",
                MonstersOnScreen(*b->engine), frames);
    std::printf("  %-28s %8s %8s %8s\n", "ms a frame", "p50", "p99", "max");
    auto row = [](const char* name, const std::vector<double>& v) {
        std::printf("  %-28s %8.2f %8.2f %8.2f\n", name, Percentile(v, 0.5), Percentile(v, 0.99), Percentile(v, 1.0));
    };
    row("simulation", sims);
    row("drawing (worker threads)", draws);
    row("drawing (one core)", draws1);
    std::printf("  drawing with %d worker threads, goal <= 16.7 ms a frame\n", ql::FrameRaster::Workers());
    std::printf("  peak resident memory of this program: %.1f MB (goal <= 60 MB headless)\n", PeakResidentMb());
    if (const char* shot = std::getenv("QUILLON_BENCH_SHOT")) {
        b->engine->Render(*b->renderer);
        b->renderer->SaveScreenshot(shot);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ql::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Interleaved(300);
    return 0;
}
