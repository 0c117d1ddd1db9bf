// The game in a window as a player sees it: the bot plays campaign levels (default 1-10, hero 1,
// seed 1) at the normal pace, 60 frames a second of real time, drawn in a real window by the
// renderer the window opens with (on a machine without a graphics card, the software renderer
// drawing on the CPU). For each level: the time between frames (what the eye sees: 16.7 ms at 60
// frames a second) and the work of a frame (simulation and drawing, less the wait for the
// display, which the loop does after the frame), 50th and 99th percentiles, the frames that took longer than a display refresh, and
// game seconds per wall second; at the end the process's peak resident memory. Needs a display
// (on a server: Xvfb); without one it says so and stops.
//
//   bench_window [FIRST [LAST]]      levels FIRST..LAST (default 1 10)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayRun.h"
#include "content/ContentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/files/PreferenceStore.h"
#include "platform/host/AppHost.h"
#include "platform/host/FrameLoop.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Renderer2D.h"
#include "BenchDataDirectory.h"
#include "BenchFigures.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

struct LevelFigures {
    std::vector<double> intervals, work;
    double gameSeconds = 0.0, wallSeconds = 0.0;
    bool win = false;
    std::string error;
};

LevelFigures PlayLevel(ql::AppHost& host, int level) {
    LevelFigures f;
    UseFreshDataDirectory("window");
    ql::Random::Seed(1);
    auto engine = std::make_unique<ql::Engine>();
    engine->LoadScene("StartGame");
    engine->ApplySceneChanges();
    engine->Frame(kFrame);
    AutoplayRun run(*engine, {.hero = 1, .level = level, .mode = 1, .seed = 1});
    if (!run.Prepare(f.error)) return f;
    ql::Renderer2D& renderer = *host.window();
    engine->SetRenderer(&renderer);
    Clock::time_point before{}, lastBefore{};
    const auto start = Clock::now();
    ql::FrameLoop(*engine, {.fixedSeconds = kFrame,
                            .paceToRealTime = true,
                            .window = &host,
                            .stopOnQuit = false,
                            .beforeFrame =
                                [&] {
                                    run.BeforeFrame();
                                    before = Clock::now();
                                    if (lastBefore != Clock::time_point{})
                                        f.intervals.push_back(std::chrono::duration<double, std::milli>(before - lastBefore).count());
                                    lastBefore = before;
                                },
                            .afterFrame =
                                [&] {
                                    f.work.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
                                    run.AfterFrame();
                                },
                            .stopAfter = [&](long) { return run.finished(); }})
        .Run();
    f.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.gameSeconds = static_cast<double>(run.result().frames) * kFrame;
    f.win = run.result().win;
    f.error = run.result().error;
    engine.reset();
    ql::PreferenceStore::Reset();
    return f;
}
}  // namespace

int main(int argc, char** argv) {
    const int first = argc > 1 ? std::atoi(argv[1]) : 1;
    const int last = argc > 2 ? std::atoi(argv[2]) : std::max(first, argc > 1 ? first : 10);
    ql::Log::SetQuiet(true);
    RegisterContent();
    ql::AppHost host;
    std::string error;
    if (!host.Start(ql::AppHost::Mode::Window, error) ||
        !host.OpenWindow("Quillon - window benchmark", 1280, 720, ql::InputBindings{}, error)) {
        std::printf("bench_window: no window (%s); run it on a display, e.g. under Xvfb\n", error.c_str());
        return 0;
    }
    std::printf("Levels %d-%d played by the bot in a 1280x720 window, %s renderer\n", first, last,
                host.window()->software() ? "software (CPU drawing)" : "graphics card");
    std::printf("  %5s %7s %9s %9s %9s %9s %8s %9s %s\n", "level", "frames", "gap p50", "gap p99", "work p50", "work p99", "late", "x real", "");
    std::vector<double> allGaps, allWork;
    double game = 0.0, wall = 0.0;
    long late = 0;
    for (int level = first; level <= last; ++level) {
        const LevelFigures f = PlayLevel(host, level);
        const long lateHere = std::count_if(f.intervals.begin(), f.intervals.end(), [](double ms) { return ms > 1.5 * 1000.0 * kFrame; });
        std::printf("  %5d %7zu %9.2f %9.2f %9.2f %9.2f %8ld %9.3f %s\n", level, f.work.size(), Percentile(f.intervals, 0.5),
                    Percentile(f.intervals, 0.99), Percentile(f.work, 0.5), Percentile(f.work, 0.99), lateHere,
                    f.wallSeconds > 0.0 ? f.gameSeconds / f.wallSeconds : 0.0, f.error.empty() ? (f.win ? "won" : "lost") : f.error.c_str());
        std::fflush(stdout);
        allGaps.insert(allGaps.end(), f.intervals.begin(), f.intervals.end());
        allWork.insert(allWork.end(), f.work.begin(), f.work.end());
        game += f.gameSeconds;
        wall += f.wallSeconds;
        late += lateHere;
    }
    std::printf("  %5s %7zu %9.2f %9.2f %9.2f %9.2f %8ld %9.3f\n", "all", allWork.size(), Percentile(allGaps, 0.5), Percentile(allGaps, 0.99),
                Percentile(allWork, 0.5), Percentile(allWork, 0.99), late, wall > 0.0 ? game / wall : 0.0);
    std::printf("  ms between frames (gap) and of work a frame; late: gaps over 1.5 display refreshes. Goal: 60 frames a second\n");
    std::printf("  peak resident memory: %.1f MB (goal <= 120 MB in a window)\n", PeakResidentMb());
    host.CloseWindow();
    host.Stop();
    return 0;
}
