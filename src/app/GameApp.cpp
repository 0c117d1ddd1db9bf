/*
 * Turns the options into one run of the game and its exit code. Run first settles the options that
 * later steps read, such as the data folder and a campaign's or replay's settings. Init then
 * brings up the host, the saved data, the engine and the first scene; the two matrices start only
 * the host and the resources, as their games run in child processes. After that one Run method
 * takes over. Those that play here share the engine and frameSeconds_, and differ mainly in how
 * they set up their frame loop. The destructor takes it all down in a fixed order.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "app/AutoplayRun.h"
#include "app/BalanceMatrix.h"
#include "app/CampaignMatrix.h"
#include "app/CampaignRun.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/UpgradePolicy.h"
#include "content/ContentRegistry.h"
#include "data/PurchaseJournal.h"
#include "data/RecordJournal.h"
#include "data/SavedFileSweep.h"
#include "enemies/BattleTrace.h"
#include "menus/ResultCounter.h"
#include "menus/ResultStar.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/Settings.h"
#include "platform/host/ChildProcess.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/StopSignal.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Renderer2D.h"

namespace {
// Makes a name fit inside a JSON string: a quote or backslash gets a backslash before it, and
// control characters are dropped, so that an event stays on one line.
std::string JsonEscape(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // The cast matters for UTF-8 text: where char is signed, its bytes from 0x80 up are
        // negative and would be dropped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out;
}
}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)), processStart_(std::chrono::steady_clock::now()) {}

GameApp::~GameApp() {
    // The engine goes first, while the window and the offscreen renderer it may have drawn to
    // still exist. The preferences are flushed before the scratch folder is removed, as a bot run
    // keeps them there.
    engine_.reset();
    host_.CloseWindow();
    offscreen_.reset();
    ql::PreferenceStore::Flush();
    host_.Stop();
    if (!scratchData_.empty()) {
        std::error_code ec;
        // The error code form does not throw when a file cannot be removed, which matters inside a
        // destructor.
        std::filesystem::remove_all(scratchData_, ec);
    }
}

// Must run before the rest of Run, because it fills options_.dataDir, which Init and RunBalance
// pass to ql::Paths. It also returns true when no folder is needed; scratchData_ then stays empty,
// so the destructor never deletes a folder given with --data-dir.
bool GameApp::UseScratchData() {
    // The bot's runs never touch the player's save: without --data-dir they play in a fresh folder.
    if (!options_.dataDir.empty() || !(options_.autoplay || options_.balance || options_.campaign || !options_.replay.empty()))
        return true;
    std::string error;
    scratchData_ = ql::Paths::MakeTemporaryDirectory("quillon-run-", error);
    if (scratchData_.empty()) {
        std::fprintf(stderr, "quillon: %s (give one with --data-dir DIR)\n", error.c_str());
        return false;
    }
    options_.dataDir = scratchData_.string();
    return true;
}

ql::InputBindings GameApp::DefaultBindings() {
    ql::InputBindings b;
    // An entry with true drives an axis by its number: A and Left push Horizontal to -1, D and
    // Right to 1. The others are buttons, and several keys may share one, as K, Space and Up do
    // for Jump.
    b.keys = {{"A", "Horizontal", true, -1.f}, {"Left", "Horizontal", true, -1.f}, {"D", "Horizontal", true, 1.f},
              {"Right", "Horizontal", true, 1.f}, {"J", "Attack"}, {"K", "Jump"}, {"Space", "Jump"}, {"Up", "Jump"},
              {"U", "Skill1"}, {"I", "Skill2"}, {"L", "SkillLuot"}, {"Escape", "Pause"}, {"Return", "Submit"}};
    b.pad = {{"a", "Jump"}, {"x", "Attack"}, {"y", "Skill1"}, {"b", "Skill2"}, {"rightshoulder", "SkillLuot"}, {"start", "Pause"}};
    b.padAxis = "Horizontal";
    return b;
}

// The steps depend on their order: the folders are chosen before settings and preferences are read
// from them, and the seed and clock are set before the first scene loads. After a false return the
// destructor still takes down whatever was started.
bool GameApp::Init() {
    std::string error;
    if (!host_.Start(options_.headless ? ql::AppHost::Mode::Headless : ql::AppHost::Mode::Window, error)) {
        std::fprintf(stderr, "quillon: %s\n", error.c_str());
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
    // Purchases, upgrades and claims a kill cut short are finished before anything is read.
    PurchaseJournal::Recover();
    RecordJournal::Recover();
    SavedFileSweep::Run();
    if (options_.offline) ql::Settings::Override("online", "false");

    // A seed from the options wins. Without one a headless run uses 1, so that it repeats, and a
    // windowed run takes the clock's ticks, so that each game differs.
    const uint64_t seed = options_.seed ? *options_.seed
                          : options_.headless ? 1u
                                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ql::Random::Seed(seed);
    if (!options_.clock.empty()) {
        std::string why;
        auto t = ql::WallClock::ParseLocal(options_.clock, &why);
        // A clock text that cannot be read ends the run; going on with the real time would give
        // results that depend on the day.
        if (!t) {
            std::fprintf(stderr, "quillon: --clock needs \"YYYY-MM-DD HH:MM:SS\", got \"%s\": %s\n", options_.clock.c_str(),
                         why.c_str());
            return false;
        }
        ql::WallClock::Simulate(*t);
    }
    // With --fps 30 each fixed step is 1/30 s. A window without --fps keeps the default of 1/60 s,
    // which RunAutoplay uses and RunWindowed does not.
    if (options_.headless || options_.fpsGiven) frameSeconds_ = 1.0 / options_.fps;

    ql::Engine::Config config;
    config.minimumAsyncLoadSeconds = static_cast<float>(ql::Settings::Number("minimumLoadSeconds", 0.6));
    engine_ = std::make_unique<ql::Engine>(config);
    // Each trace event is one JSON object on its own line, flushed at once so that a program
    // reading the pipe sees it as it happens. The callbacks capture nothing: the battle sink and
    // the sound hook are not members of the engine and may outlast this object.
    if (options_.trace) {
        engine_->onSceneEvent = [](std::string_view event, std::string_view scene) {
            std::printf("{\"event\":\"%s\",\"scene\":\"%s\",\"frame\":%llu,\"time\":%.3f}\n", std::string(event).c_str(),
                        JsonEscape(scene).c_str(), static_cast<unsigned long long>(ql::Time::frameCount()), ql::Time::time());
            std::fflush(stdout);
        };
        BattleTrace::SetSink([](std::string_view event, std::string_view name, int value) {
            std::printf("{\"event\":\"%s\",\"name\":\"%s\",\"value\":%d,\"time\":%.3f}\n", std::string(event).c_str(),
                        JsonEscape(name).c_str(), value, ql::Time::time());
            std::fflush(stdout);
        });
        ql::AudioSource::onPlay = [](std::string_view name) {
            std::printf("{\"event\":\"sound\",\"name\":\"%s\",\"frame\":%llu,\"time\":%.3f}\n", JsonEscape(name).c_str(),
                        static_cast<unsigned long long>(ql::Time::frameCount()), ql::Time::time());
            std::fflush(stdout);
        };
    }
    // The content is registered before the scene name is looked up, so a mistyped --scene ends
    // here with a message.
    RegisterContent();
    if (!ql::SceneRegistry::HasScene(options_.scene)) {
        std::fprintf(stderr, "quillon: no scene named \"%s\"\n", options_.scene.c_str());
        return false;
    }
    // The scene change is applied here, so that the caller's first frame already runs in the
    // chosen scene.
    engine_->LoadScene(options_.scene);
    engine_->ApplySceneChanges();
    return true;
}

int GameApp::Run() {
    if (!UseScratchData()) return 2;
    int code = 0;
    // --balance takes precedence: together with --campaign it means the campaign matrix, whose
    // parent process plays no campaign itself.
    const bool campaign = !options_.balance && (options_.campaign || !options_.replay.empty());
    if (campaign) {
        replay_ = std::make_unique<InputRecording>();
        std::string error;
        // Prepare comes before Init because it changes the options, and Init reads the seed, clock
        // and frame rate from them.
        if (!CampaignRun::Prepare(options_, *replay_, error)) {
            std::fprintf(stderr, "quillon: %s\n", error.c_str());
            return 2;
        }
    }
    if (options_.balance) code = options_.campaign ? RunCampaignMatrix() : RunBalance();
    else if (!Init()) code = 2;
    else if (campaign) code = RunCampaign();
    else if (options_.autoplay) code = RunAutoplay();
    else code = options_.headless ? RunHeadless() : RunWindowed();
    // Ended by SIGTERM or Ctrl-C: the last frame ran, the saves are written (the preferences
    // when this object goes); the exit code says so.
    return ql::StopSignal::Requested() ? ql::StopSignal::ExitCode() : code;
}

// Used by both matrices in place of Init: no engine is made and no journal is recovered here. The
// program path is found first, so a failure there leaves the host unstarted.
bool GameApp::StartMatrix(std::filesystem::path& program) {
    std::string error;
    program = ql::ChildProcess::ThisProgram(error);
    if (program.empty()) {
        std::fprintf(stderr, "quillon: --balance cannot find its own program file: %s\n", error.c_str());
        return false;
    }
    // The chart is drawn here: only the resources (the font) are needed, not the player's data.
    if (!host_.Start(ql::AppHost::Mode::DrawingOnly, error)) {
        std::fprintf(stderr, "quillon: %s\n", error.c_str());
        return false;
    }
    if (!options_.assetsDir.empty()) ql::Paths::SetResourcesDirectory(options_.assetsDir);
    ql::Settings::Reload();
    return true;
}

/// --balance: the matrix of bot runs, each in a child process of this program.
int GameApp::RunBalance() {
    BalanceMatrix::Plan plan;
    std::vector<long long> levels, heroes, seeds;
    std::string error;
    // The ranges also keep the casts below exact: the largest level, 100000, fits an int, and a
    // seed is never negative when it becomes unsigned.
    if (!BalanceMatrix::ParseList(options_.balanceLevels, 1, 100000, levels, error) ||
        !BalanceMatrix::ParseList(options_.balanceHeroes, 1, 5, heroes, error) ||
        !BalanceMatrix::ParseList(options_.balanceSeeds, 0, 1000000000, seeds, error)) {
        std::fprintf(stderr, "quillon: --balance: %s\n", error.c_str());
        return 2;
    }
    for (long long v : levels) plan.levels.push_back(static_cast<int>(v));
    for (long long v : heroes) plan.heroes.push_back(static_cast<int>(v));
    for (long long v : seeds) plan.seeds.push_back(static_cast<uint64_t>(v));
    plan.mode = options_.mode;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
    plan.jobs = options_.jobs > 0 ? options_.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    plan.out = options_.balanceOut;
    plan.assetsDir = options_.assetsDir;
    plan.upgradePolicy = options_.upgradePolicy;
    // dataDir is never empty here: it was given, or UseScratchData has filled it.
    ql::Paths::SetDataDirectory(options_.dataDir);
    if (!StartMatrix(plan.program)) return 2;
    return BalanceMatrix(std::move(plan)).Execute();
}

// Plays a campaign or a replay through the same loop; only the way the CampaignRun is built
// differs. Init must have run, since the engine and the final frameSeconds_ come from it.
int GameApp::RunCampaign() {
    std::unique_ptr<CampaignRun> run;
    if (!options_.replay.empty()) {
        // This empties the recording that Run loaded, so replay_ holds nothing useful afterwards.
        run = std::make_unique<CampaignRun>(*engine_, std::move(*replay_));
    } else {
        // Missing options get defaults here: seed 1, and the Balanced policy also when the
        // policy's name is not known.
        CampaignBot::Setup setup{.hero = options_.hero,
                                 .seed = options_.seed.value_or(1u),
                                 .policy = CampaignBot::ParsePolicy(options_.policy).value_or(CampaignBot::Policy::Balanced),
                                 .days = options_.days,
                                 .targetLevel = options_.untilLevel,
                                 .frameSeconds = frameSeconds_};
        run = std::make_unique<CampaignRun>(*engine_, setup, options_.recordInputs);
    }
    // The loop has no window and is not asked to keep real time, so days of play pass as fast as
    // the frames can be computed.
    ql::FrameLoop(*engine_, {.fixedSeconds = frameSeconds_,
                             .beforeFrame = [&run] { run->BeforeFrame(); },
                             .afterFrame = [&run] { run->AfterFrame(); },
                             .stopAfter = [&run](long) { return run->finished(); }})
        .Run();
    const int code = run->End();
    // A failed screenshot turns only a 0 into 1. If End returned 2, the result stays 2, so the
    // first problem is the one reported.
    if (!options_.screenshot.empty() && !Screenshot(options_.screenshot)) return code ? code : 1;
    return code;
}

// The campaign counterpart of RunBalance. It takes heroes and seeds from the same lists but no
// levels, since a campaign is bounded by its days and target level.
int GameApp::RunCampaignMatrix() {
    CampaignMatrix::Plan plan;
    std::vector<long long> heroes, seeds;
    std::string error;
    if (!BalanceMatrix::ParseList(options_.balanceHeroes, 1, 5, heroes, error) ||
        !BalanceMatrix::ParseList(options_.balanceSeeds, 0, 1000000000, seeds, error)) {
        std::fprintf(stderr, "quillon: --balance --campaign: %s\n", error.c_str());
        return 2;
    }
    for (long long v : heroes) plan.heroes.push_back(static_cast<int>(v));
    for (long long v : seeds) plan.seeds.push_back(static_cast<uint64_t>(v));
    plan.policy = options_.policy;
    plan.days = options_.days;
    plan.untilLevel = options_.untilLevel;
    plan.jobs = options_.jobs > 0 ? options_.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    plan.out = options_.balanceOut;
    plan.assetsDir = options_.assetsDir;
    if (!StartMatrix(plan.program)) return 2;
    return CampaignMatrix(std::move(plan)).Execute();
}

int GameApp::RunAutoplay() {
    // The bot plays one level: the title starts as it does for a player, then the level opens
    // through "Loading". The result line comes once the result overlay (or the trial's buy
    // panel) has run its start; a script, if any, runs after it on this same process.
    const uint64_t seed = options_.seed.value_or(options_.headless ? 1u : 0u);
    AutoplayRun run(*engine_, {options_.hero, options_.level, options_.mode, seed});
    // One frame lets the title scene start before the stored upgrades are bought and the level is
    // prepared.
    HeadlessFrames(1);
    if (!options_.upgradePolicy.empty()) {
        const UpgradePolicy::Spent spent = UpgradePolicy::ApplyStored(*engine_, options_.upgradePolicy, options_.hero);
        // This goes to stderr, so that stdout keeps to the JSON lines a calling program reads.
        std::fprintf(stderr, "upgrades: %d levels for %d gold\n", spent.levels, spent.gold);
    }
    std::string error;
    if (!run.Prepare(error)) {
        std::fprintf(stderr, "quillon: %s\n", error.c_str());
        return 2;
    }
    if (!options_.headless) {
        // The bot holds the controls; the window takes only pointer and close events.
        if (!host_.OpenWindow("Quillon - autoplay", options_.width, options_.height, ql::InputBindings{}, error)) {
            std::fprintf(stderr, "quillon: %s\n", error.c_str());
            return 2;
        }
        engine_->SetRenderer(host_.window());
    }
    const bool windowed = host_.windowOpen();
    // The steps stay fixed even in a window, so each frame advances the game by the same time;
    // pacing only makes the loop wait so that a person can watch. Headless, it runs unpaced.
    ql::FrameLoop(*engine_, {.fixedSeconds = frameSeconds_,
                             .paceToRealTime = windowed,
                             .minSeconds = windowed ? host_.ShortestFrameSeconds() : 0.0,
                             .window = windowed ? &host_ : nullptr,
                             // A quit (a closed window) ends the run with "quit" after the frame.
                             .stopOnQuit = false,
                             .beforeFrame = [&run] { run.BeforeFrame(); },
                             .afterFrame = [&run] { run.AfterFrame(); },
                             .stopAfter = [&run](long) { return run.finished(); }})
        .Run();
    std::printf("%s\n", run.result().ToJson().c_str());
    std::fflush(stdout);
    // A run the bot could not bring to a result gives 3, apart from the 2 of a failed start. This
    // is tested before the window case, so it holds there too.
    if (!run.result().error.empty()) return 3;
    if (windowed) return 0;
    // RunHeadless also takes the screenshot after the script, so the branch below serves runs
    // without one.
    if (!options_.script.empty()) return RunHeadless();
    if (!options_.screenshot.empty()) {
        SettleResultScreen();
        if (!Screenshot(options_.screenshot)) return 1;
    }
    return 0;
}

// Unlike RunAutoplay, it attaches to the level already chosen instead of preparing one. It runs a
// loop of its own while the script command waits, and returns true for a lost level too, with
// `won` false: only a level that did not end is a failure. `won` is left untouched when Attach
// fails.
bool GameApp::PlayChosenLevel(bool& won, std::string& reason) {
    AutoplayRun run(*engine_, {.seed = options_.seed.value_or(1u)});
    if (!run.Attach(reason)) return false;
    ql::FrameLoop(*engine_, {.fixedSeconds = frameSeconds_,
                             .beforeFrame = [&run] { run.BeforeFrame(); },
                             .afterFrame = [&run] { run.AfterFrame(); },
                             .stopAfter = [&run](long) { return run.finished(); }})
        .Run();
    std::printf("%s\n", run.result().ToJson().c_str());
    std::fflush(stdout);
    won = run.result().win;
    if (run.result().error.empty()) return true;
    reason = "the bot's level did not end: " + run.result().error;
    return false;
}

void GameApp::SettleResultScreen() {
    // The result line comes as soon as the screen has started; its numbers then count up and its
    // stars pop in. The picture waits for them (at most 10 s, and an ad holds game time still).
    auto settled = [this] {
        for (const ResultCounter* c : engine_->FindObjectsOfType<ResultCounter>())
            if (!c->settled()) return false;
        for (const ResultStar* s : engine_->FindObjectsOfType<ResultStar>())
            if (s->progress() < 1.f) return false;
        return true;
    };
    // Rounded, because the division may fall a hair short of a whole number: 10 s at 1/60 s are
    // 600 frames.
    const long most = std::lround(10.0 / frameSeconds_);
    for (long i = 0; i < most && !settled() && !ql::StopSignal::Requested(); ++i) HeadlessFrames(1);
}

void GameApp::HeadlessFrames(long n) { ql::FrameLoop(*engine_, {.fixedSeconds = frameSeconds_}).Run(n); }

bool GameApp::Screenshot(const std::string& path) {
    // Made at the first screenshot and kept for later ones, so a script can take many. Rendering
    // does not advance the game: the picture shows the state after the last frame.
    if (!offscreen_) offscreen_ = ql::Renderer2D::CreateOffscreen(options_.width, options_.height);
    if (!offscreen_) return false;
    engine_->Render(*offscreen_);
    return offscreen_->SaveScreenshot(path);
}

// Runs the script if there is one, otherwise --frames frames or 600, which are 10 s at 60 frames a
// second. After a script, --frames adds frames before the final screenshot.
int GameApp::RunHeadless() {
    int code = 0;
    if (!options_.script.empty()) {
        ScenarioScript script;
        std::string error;
        if (!script.Load(options_.script, error)) {
            std::printf("FAIL %s\n", error.c_str());
            return 1;
        }
        // The runner reaches the game through these callbacks. They capture this object, which
        // outlives the runner.
        ScenarioRunner::Host host;
        host.fps = options_.fps;
        host.runFrames = [this](long n) { HeadlessFrames(n); };
        host.stopRequested = [] { return ql::StopSignal::Requested(); };
        host.screenshot = [this](const std::string& p) { return Screenshot(p); };
        host.playLevel = [this](bool& won, std::string& reason) { return PlayChosenLevel(won, reason); };
        BindRecordAccess(host.getRecord, host.setRecord);
        ScenarioRunner runner(*engine_, host);
        code = runner.Run(script);
        if (options_.frames) HeadlessFrames(*options_.frames);
    } else {
        HeadlessFrames(options_.frames ? *options_.frames : 600);
    }
    // After a stop signal no picture is taken; Run replaces the code with the signal's own.
    if (ql::StopSignal::Requested()) return code;
    if (!options_.screenshot.empty() && !Screenshot(options_.screenshot)) code = code ? code : 1;
    return code;
}

int GameApp::RunWindowed() {
    std::string error;
    if (!host_.OpenWindow("Quillon", options_.width, options_.height, ql::InputBindings::FromSettings(DefaultBindings()), error)) {
        std::fprintf(stderr, "quillon: %s\n", error.c_str());
        return 2;
    }
    engine_->SetRenderer(host_.window());
    // A fixedSeconds of 0 lets the time between frames follow the real clock. The cap of 0.1 s
    // means that a stall of 2 s moves the game on by 0.1 s, not by 2.
    ql::FrameLoop(*engine_,
                  {// The player's clock, or --fps frames; a window never steps more than 0.1 s at once.
                   .fixedSeconds = options_.fpsGiven ? frameSeconds_ : 0.0,
                   .maxSeconds = 0.1,
                   .minSeconds = host_.ShortestFrameSeconds(),
                   .window = &host_,
                   // (by value: in a web page the loop outlives this function)
                   .afterFrame =
                       [this, firstFrame = true]() mutable {
                           // The flag lives in the lambda itself, hence mutable, and is cleared
                           // after the first frame whether or not tracing is on.
                           if (firstFrame && options_.trace) {
                               // From the start of the program to the first frame on screen.
                               std::printf("{\"event\":\"first-frame\",\"ms\":%.1f}\n",
                                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart_)
                                               .count());
                               std::fflush(stdout);
                           }
                           firstFrame = false;
                       },
                   .stopAfter = [this](long frames) { return options_.frames && frames >= *options_.frames; }})
        .RunForever();
    if (!options_.screenshot.empty()) host_.window()->SaveScreenshot(options_.screenshot);
    return 0;
}
