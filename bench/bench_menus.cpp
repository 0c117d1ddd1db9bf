// The menu screens' cost to open: building the hub "MainMenu" or the world map "MapMenu" (30 level
// buttons, their records, the trail and the landscape), up to and including the first frame drawn
// by the software renderer into a 1280x720 surface.
#include <benchmark/benchmark.h>

#include "BenchDataDirectory.h"
#include "content/ContentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/WallClock.h"
#include "platform/render/Renderer2D.h"
#include "services/Ads.h"
#include "services/AdService.h"

namespace {
// No advert ever shows: the fifth opening of the hub would otherwise lay one over it.
class NoAds : public AdService {
public:
    void ShowInterstitial() override {}
    void ShowBanner(BannerPosition, BannerSize) override {}
    void HideBanner() override {}
    void ShowRewardedVideo(RewardedVideoCallback onClosed) override { onClosed(false, ""); }
    bool FullScreenShowing() const override { return false; }
    bool BannerShowing() const override { return false; }
};

void OpenAndDraw(benchmark::State& state, const char* scene) {
    UseFreshDataDirectory("menus");
    ql::WallClock::Simulate(*ql::WallClock::ParseLocal("2026-01-05 12:00:00"));
    RegisterContent();
    Ads::Use(std::make_unique<NoAds>());
    auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    ql::Engine engine;
    engine.SetRenderer(renderer.get());
    // One opening first, so fonts and glyphs are cached as they are after the title screen.
    engine.LoadScene(scene);
    engine.ApplySceneChanges();
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) {
        engine.LoadScene(scene);
        engine.ApplySceneChanges();
        engine.Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(engine.ObjectCount());
    }
    ql::WallClock::UseSystemClock();
    Ads::Use(nullptr);
}

void BM_OpenHubToFirstDrawnFrame(benchmark::State& state) { OpenAndDraw(state, "MainMenu"); }
BENCHMARK(BM_OpenHubToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_OpenWorldMapToFirstDrawnFrame(benchmark::State& state) { OpenAndDraw(state, "MapMenu"); }
BENCHMARK(BM_OpenWorldMapToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void BM_OpenCampaignChoiceToFirstDrawnFrame(benchmark::State& state) { OpenAndDraw(state, "ChooseLevelCampaing"); }
BENCHMARK(BM_OpenCampaignChoiceToFirstDrawnFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
