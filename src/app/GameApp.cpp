#include "app/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "content/ContentRegistry.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/Settings.h"
#include "platform/input/DesktopInput.h"
#include "platform/render/Renderer2D.h"

namespace {
std::string JsonEscape(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out;
}
}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)), processStart_(std::chrono::steady_clock::now()) {}

GameApp::~GameApp() {
    engine_.reset();
    renderer_.reset();
    ql::PreferenceStore::Flush();
    SDL_Quit();
}

bool GameApp::Init() {
    if (options_.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quillon: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    ql::Log::SetVerbose(options_.verbose);
    if (!options_.dataDir.empty()) ql::Paths::SetDataDirectory(options_.dataDir);
    if (!options_.assetsDir.empty()) ql::Paths::SetResourcesDirectory(options_.assetsDir);
    if (!std::filesystem::exists(ql::Paths::ResourcesDirectory() / "settings.json")) {
        std::fprintf(stderr, "quillon: no resources at %s (use --assets DIR)\n", ql::Paths::ResourcesDirectory().c_str());
        return false;
    }
    ql::Settings::Reload();
    ql::PreferenceStore::Reset();
    if (options_.offline) ql::Settings::Override("online", "false");

    const uint64_t seed = options_.seed ? *options_.seed
                          : options_.headless ? 1u
                                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ql::Random::Seed(seed);
    if (!options_.clock.empty()) {
        auto t = ql::WallClock::ParseLocal(options_.clock);
        if (!t) {
            std::fprintf(stderr, "quillon: --clock needs \"YYYY-MM-DD HH:MM:SS\", got \"%s\"\n", options_.clock.c_str());
            return false;
        }
        ql::WallClock::Simulate(*t);
    }
    if (options_.headless || options_.fpsGiven) frameSeconds_ = 1.0 / options_.fps;

    ql::Engine::Config config;
    config.minimumAsyncLoadSeconds = static_cast<float>(ql::Settings::Number("minimumLoadSeconds", 0.6));
    engine_ = std::make_unique<ql::Engine>(config);
    if (options_.trace) {
        engine_->onSceneEvent = [](std::string_view event, std::string_view scene) {
            std::printf("{\"event\":\"%s\",\"scene\":\"%s\",\"frame\":%llu,\"time\":%.3f}\n", std::string(event).c_str(),
                        JsonEscape(scene).c_str(), static_cast<unsigned long long>(ql::Time::frameCount()), ql::Time::time());
            std::fflush(stdout);
        };
    }
    RegisterContent();
    if (!ql::SceneRegistry::HasScene(options_.scene)) {
        std::fprintf(stderr, "quillon: no scene named \"%s\"\n", options_.scene.c_str());
        return false;
    }
    engine_->LoadScene(options_.scene);
    engine_->ApplySceneChanges();
    return true;
}

int GameApp::Run() {
    if (options_.autoplay) {
        std::fprintf(stderr, "quillon: --autoplay is not available in this build yet (the battle has no bot)\n");
        return 2;
    }
    if (!Init()) return 2;
    return options_.headless ? RunHeadless() : RunWindowed();
}

void GameApp::HeadlessFrames(long n) {
    for (long i = 0; i < n && !engine_->quitRequested(); ++i) {
        engine_->Frame(frameSeconds_);
        ++framesRun_;
    }
}

bool GameApp::Screenshot(const std::string& path) {
    if (!renderer_) renderer_ = ql::Renderer2D::CreateOffscreen(options_.width, options_.height);
    if (!renderer_) return false;
    engine_->Render(*renderer_);
    return renderer_->SaveScreenshot(path);
}

int GameApp::RunHeadless() {
    int code = 0;
    if (!options_.script.empty()) {
        ScenarioScript script;
        std::string error;
        if (!script.Load(options_.script, error)) {
            std::printf("FAIL %s\n", error.c_str());
            return 1;
        }
        ScenarioRunner::Host host;
        host.fps = options_.fps;
        host.runFrames = [this](long n) { HeadlessFrames(n); };
        host.screenshot = [this](const std::string& p) { return Screenshot(p); };
        BindRecordAccess(host.getRecord, host.setRecord);
        ScenarioRunner runner(*engine_, host);
        code = runner.Run(script);
        if (options_.frames) HeadlessFrames(*options_.frames);
    } else {
        HeadlessFrames(options_.frames ? *options_.frames : 600);
    }
    if (!options_.screenshot.empty() && !Screenshot(options_.screenshot)) code = code ? code : 1;
    return code;
}

int GameApp::RunWindowed() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quillon: cannot open the display: %s (try --headless)\n", SDL_GetError());
        return 2;
    }
    renderer_ = ql::Renderer2D::CreateWindowed("Quillon", options_.width, options_.height);
    if (!renderer_) return 2;
    engine_->SetRenderer(renderer_.get());
    ql::DesktopInput desktop(
        {{"A", "Horizontal", true, -1.f}, {"Left", "Horizontal", true, -1.f}, {"D", "Horizontal", true, 1.f},
         {"Right", "Horizontal", true, 1.f}, {"J", "Attack"}, {"K", "Jump"}, {"Space", "Jump"}, {"Up", "Jump"},
         {"U", "Skill1"}, {"I", "Skill2"}, {"L", "SkillLuot"}, {"Escape", "Pause"}, {"Return", "Submit"}},
        {{"a", "Jump"}, {"x", "Attack"}, {"y", "Skill1"}, {"b", "Skill2"}, {"rightshoulder", "SkillLuot"}, {"start", "Pause"}},
        "Horizontal");
    auto last = std::chrono::steady_clock::now();
    const auto started = processStart_;
    bool firstFrame = true;
    while (!engine_->quitRequested()) {
        if (!desktop.Pump(engine_->input(), *renderer_)) break;
        auto now = std::chrono::steady_clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (options_.fpsGiven) dt = frameSeconds_;
        engine_->Frame(std::min(dt, 0.1));
        ++framesRun_;
        if (firstFrame && options_.trace) {
            // From the start of the program to the first frame on screen.
            std::printf("{\"event\":\"first-frame\",\"ms\":%.1f}\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            std::fflush(stdout);
        }
        firstFrame = false;
        if (options_.frames && framesRun_ >= *options_.frames) break;
    }
    if (!options_.screenshot.empty()) renderer_->SaveScreenshot(options_.screenshot);
    return 0;
}
