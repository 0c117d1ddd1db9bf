// The write path: a frame that saves the profile and a preference, as a pickup does, measured
// as the main thread sees it, with the disk writes on the save queue's writer (the game) and on
// the main thread itself (every save waiting for its file), in the same run. Prints the frame's
// cost on the main thread, the files that reach the disk each second, and the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/SaveQueue.h"
#include "platform/files/Settings.h"

namespace fs = std::filesystem;

namespace {
struct Setup {
    fs::path dataDir;
    PlayerDb profile;
    Setup() {
        dataDir = fs::temp_directory_path() / ("quillon-bench-saves-" + std::to_string(::getpid()));
        fs::create_directories(dataDir);
        ql::Paths::SetDataDirectory(dataDir);
        ql::Paths::SetResourcesDirectory(QUILLON_BUILD_ASSETS);
        ql::Settings::Reload();
        ql::PreferenceStore::Reset();
        profile = DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb"));
    }
    ~Setup() {
        ql::SaveQueue::SetBackground(false);
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
};
Setup& S() {
    static Setup s;
    return s;
}

// One frame of a level with a pickup: the profile and a preference change, then the frame's end.
void PickupFrame(int i) {
    S().profile.Coin = i;
    DataRader::Save(DataRader::RecordName("PlayerDb"), S().profile);
    ql::PreferenceStore::SetInt("CountMonsterDie", i);
    ql::PreferenceStore::SaveSoon();
    ql::SaveQueue::EndFrame();
}

void Frames(benchmark::State& state, bool background) {
    ql::SaveQueue::SetBackground(background);
    const auto written = ql::SaveQueue::FilesWritten();
    const auto start = std::chrono::steady_clock::now();
    int i = 0;
    for (auto _ : state) PickupFrame(++i);
    ql::SaveQueue::Flush();  // everything of these frames on disk before the clock stops
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Without the background every save is a file on disk: two a frame.
    const double files = background ? static_cast<double>(ql::SaveQueue::FilesWritten() - written) : 2.0 * i;
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(i) / seconds);
    state.counters["files_per_s"] = benchmark::Counter(files / seconds);
    ql::SaveQueue::SetBackground(false);
}

void BM_PickupFrameQueued(benchmark::State& state) { Frames(state, true); }
void BM_PickupFrameWaiting(benchmark::State& state) { Frames(state, false); }

BENCHMARK(BM_PickupFrameQueued)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PickupFrameWaiting)->Unit(benchmark::kMicrosecond)->UseRealTime();

class Collect : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration) microseconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    S();
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.microseconds;
    const auto queued = t.find("BM_PickupFrameQueued/real_time"), waiting = t.find("BM_PickupFrameWaiting/real_time");
    if (queued != t.end() && waiting != t.end() && queued->second > 0)
        std::printf("\nA pickup frame's saves on the main thread: %.1f us queued vs %.1f us waiting for the disk, "
                    "%.0fx less\n",
                    queued->second, waiting->second, waiting->second / queued->second);
    benchmark::Shutdown();
    return 0;
}
