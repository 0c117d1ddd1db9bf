// The bot playing level 1 headless, as the balance matrix and the autoplay command run it: the
// whole battle (hero, monsters, pickups, HUD, camera) stepped at 60 frames a game second with no
// drawing. Reports frames per wall second and game seconds per wall second ("x_realtime"; the
// goal is at least 200), both over the wall time of the timed play alone (the set-up of each run
// is left out).
//
// Then the same as a player's machine runs it: the game program itself, started ten times as
// `quillon --headless --autoplay --hero 1 --level 1 --seed N` with a fresh data folder each, timed
// from the start of the process to its exit (wall time), game seconds over those wall seconds
// (the goal is at least 400).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

/// Game seconds of one whole run of the game program over its wall time, 0 when it failed.
double WholeProcessRun(int seed) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("quillon-bench-process-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string out = (dir / "stdout.txt").string(), data = (dir / "data").string(), seedText = std::to_string(seed);
    std::vector<std::string> args = {QUILLON_GAME_BINARY, "--headless", "--autoplay", "--hero", "1", "--level", "1",
                                     "--seed", seedText, "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0 && waitpid(pid, &status, 0) == pid;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&files);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove_all(dir);
    const std::string s = text.str();
    const size_t at = s.rfind("\"seconds\":");
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos || wall <= 0.0) return 0.0;
    return std::strtod(s.c_str() + at + 10, nullptr) / wall;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr int kRuns = 10;
    std::vector<double> rates;
    for (int seed = 1; seed <= kRuns; ++seed) rates.push_back(WholeProcessRun(seed));
    std::sort(rates.begin(), rates.end());
    if (rates.front() <= 0.0) {
        std::printf("\nthe game program did not finish a run of level 1 (%s)\n", QUILLON_GAME_BINARY);
        return 1;
    }
    std::printf("\nLevel 1 autoplayed by the game program as a whole process, %d runs with fresh data folders:\n", kRuns);
    std::printf("  x real time (game seconds over wall seconds): min %.0f, median %.0f, max %.0f (goal >= 400)\n", rates.front(),
                (rates[kRuns / 2 - 1] + rates[kRuns / 2]) / 2.0, rates.back());
    return 0;
}
