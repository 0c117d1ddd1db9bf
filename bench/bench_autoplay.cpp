// The bot playing level 1 headless, as the balance matrix and the autoplay command run it: the
// whole battle (hero, monsters, pickups, HUD, camera) stepped at 60 frames a game second with no
// drawing. Reports frames per wall second and game seconds per wall second ("x_realtime"; the
// goal is at least 200), both over the wall time of the timed play alone (the set-up of each run
// is left out).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/AutoplayRun.h"
#include "content/ContentRegistry.h"
#include "data/resultStatic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/PreferenceStore.h"
#include "BenchDataDirectory.h"

namespace {

void BM_AutoplayLevel1(benchmark::State& state) {
    const int hero = static_cast<int>(state.range(0));
    ql::Log::SetQuiet(true);
    RegisterContent();
    double frames = 0.0, gameSeconds = 0.0, wallSeconds = 0.0;
    int wins = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UseFreshDataDirectory("autoplay");
        ql::Random::Seed(static_cast<uint64_t>(runs + 1));
        auto engine = std::make_unique<ql::Engine>();
        engine->LoadScene("StartGame");
        engine->ApplySceneChanges();
        engine->Frame(1.0 / 60.0);
        AutoplayRun run(*engine, {.hero = hero, .level = 1, .mode = 1, .seed = static_cast<uint64_t>(runs + 1)});
        std::string error;
        if (!run.Prepare(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        while (!run.finished()) {
            run.BeforeFrame();
            engine->Frame(1.0 / 60.0);
            run.AfterFrame();
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        frames += static_cast<double>(run.result().frames);
        gameSeconds += run.result().frames / 60.0;
        wins += run.result().win && run.result().error.empty();
        ++runs;
        engine.reset();
        ql::PreferenceStore::Reset();
        state.ResumeTiming();
    }
    // Rates over wall time (a counter flagged as a rate would be divided by CPU time).
    state.counters["frames_per_s"] = wallSeconds > 0.0 ? frames / wallSeconds : 0.0;
    state.counters["x_realtime"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["win_rate"] = runs ? static_cast<double>(wins) / runs : 0.0;
    ql::Log::SetQuiet(false);
}
BENCHMARK(BM_AutoplayLevel1)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
