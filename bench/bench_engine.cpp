// Engine core costs: an idle frame with many behaviours, loading the hub scene, and a cold start
// up to the first drawn title frame.
#include <benchmark/benchmark.h>


#include "content/ContentRegistry.h"
#include "platform/core/Behaviour.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer2D.h"
#include "BenchDataDirectory.h"

namespace {
class Idle : public ql::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};


void BM_EmptyFrame1000Behaviours(benchmark::State& state) {
    UseFreshDataDirectory("engine");
    ql::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("Obj" + std::to_string(i)).AddComponent<Idle>();
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EmptyFrame1000Behaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LoadMainMenu(benchmark::State& state) {
    UseFreshDataDirectory("engine");
    RegisterContent();
    ql::Engine engine;
    for (auto _ : state) {
        engine.LoadScene("MainMenu");
        engine.ApplySceneChanges();
        engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMicrosecond);

// From nothing to the first title frame drawn into an offscreen 1280x720 surface.
void BM_ColdStartToFirstTitleFrame(benchmark::State& state) {
    UseFreshDataDirectory("engine");
    for (auto _ : state) {
        RegisterContent();
        auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
        ql::Engine engine;
        engine.SetRenderer(renderer.get());
        engine.LoadScene("StartGame");
        engine.ApplySceneChanges();
        engine.Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(engine.ObjectCount());
    }
}
BENCHMARK(BM_ColdStartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Synthesizing every clip of the sound bank, as a start that rendered them all eagerly would
// (clips keep their samples per rate, so each pass asks for another rate).
void BM_SynthesizeWholeSoundBank(benchmark::State& state) {
    RegisterContent();
    int rate = 44100;
    for (auto _ : state) {
        size_t samples = 0;
        for (const std::string& path : ql::AudioBank::Paths()) samples += ql::AudioBank::Load(path)->Samples(rate).size();
        benchmark::DoNotOptimize(samples);
        ++rate;
    }
}
BENCHMARK(BM_SynthesizeWholeSoundBank)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

BENCHMARK_MAIN();
