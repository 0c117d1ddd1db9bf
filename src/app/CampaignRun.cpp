/*
 * Drives one campaign frame by frame, either with the bot playing or with a recording fed back in.
 * Prepare settles the options first, and the constructor used decides the mode. BeforeFrame and
 * AfterFrame then enclose each frame until finished() holds, and End reports the result as an exit
 * code. The seed, frame rate, hero and clock that a live run notes in its recording are the ones
 * Prepare demands from a replay.
 */
#include "app/CampaignRun.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "app/AutoplayBot.h"
#include "app/Options.h"
#include "app/ScenarioRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/WallClock.h"
#include "platform/input/Input.h"

namespace {
// Used when no clock is given, so such campaigns all begin at the same local time whatever the
// machine's clock says.
constexpr const char* kCampaignStart = "2026-01-05 10:00:00";

// Looks only at files directly in the folder, so subfolders alone do not count. An empty name, or
// a folder that is missing or cannot be listed, gives false.
bool HasSavedFiles(const std::string& dir) {
    std::error_code ec;
    if (dir.empty() || !std::filesystem::exists(dir, ec)) return false;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file()) return true;
    return false;
}

// The whole text has to be the number: "60" passes, while "60x" and an empty text fail. `out`
// should be used only after true.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
}  // namespace

bool CampaignRun::Prepare(Options& options, InputRecording& replay, std::string& error) {
    if (!options.replay.empty()) {
        if (!replay.Load(options.replay, error)) return false;
        uint64_t seed = 0;
        int fps = 0, hero = 0;
        // A replay matches its campaign only under the same starting conditions, so a recording
        // that lacks one of them is refused before any option is changed.
        if (!ParseNumber(replay.Get("seed"), seed) || !ParseNumber(replay.Get("fps"), fps) || fps < 1 ||
            !ParseNumber(replay.Get("hero"), hero) || !ql::WallClock::ParseLocal(replay.Get("clock"))) {
            error = options.replay + " does not say which seed, frame rate, hero and clock it was played with";
            return false;
        }
        options.seed = seed;
        options.fps = fps;
        options.fpsGiven = true;
        options.hero = hero;
        options.clock = replay.Get("clock");
    }
    // Comes after the replay block, so the recorded clock wins over the default.
    if (options.clock.empty()) options.clock = kCampaignStart;
    options.offline = true;
    options.headless = true;
    // Applies to replays too, as earlier saves would change what the recorded inputs meet.
    if (HasSavedFiles(options.dataDir)) {
        error = "a campaign starts from a fresh data folder, and " + options.dataDir + " already holds saved files";
        return false;
    }
    return true;
}

CampaignRun::CampaignRun(ql::Engine& engine, CampaignBot::Setup setup, std::string recordFile)
    : engine_(engine), recordFile_(std::move(recordFile)) {
    recording_.Set("hero", std::to_string(setup.hero));
    recording_.Set("seed", std::to_string(setup.seed));
    recording_.Set("policy", CampaignBot::PolicyName(setup.policy));
    // The rounding matters: a frame time of about 1/60 s may invert to 59.9999, which a plain cast
    // would cut to 59.
    recording_.Set("fps", std::to_string(static_cast<int>(std::lround(1.0 / setup.frameSeconds))));
    recording_.Set("clock", ql::WallClock::FormatLocal(ql::WallClock::Now()));
    // The bot gets a recording to fill only when there is a file to save it to. Flushing after
    // each line means that finished attempts have left the process even if it is killed later.
    bot_ = std::make_unique<CampaignBot>(engine, setup, recordFile_.empty() ? nullptr : &recording_, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
}

// No bot is made for a replay, so each method checks `replaying_` before it touches `bot_`.
CampaignRun::CampaignRun(ql::Engine& engine, InputRecording recording)
    : engine_(engine), recording_(std::move(recording)), replaying_(true) {}

CampaignRun::~CampaignRun() = default;

void CampaignRun::BeforeFrame() {
    if (!replaying_) {
        bot_->BeforeFrame();
        return;
    }
    const auto& entries = recording_.entries();
    // `next_` only moves forward, so entries must be in frame order. At frame 10, entries for 10,
    // 10 and 12 give the first two now and leave the third waiting.
    for (; next_ < entries.size() && entries[next_].frame <= frame_; ++next_) {
        const InputRecording::Entry& e = entries[next_];
        if (e.kind == "tap") {
            std::string reason;
            // Only the first failed tap is kept, as later ones may merely follow from it;
            // finished() then ends the replay.
            if (!ScenarioRunner::Tap(engine_, e.name, reason) && replayError_.empty())
                replayError_ = "frame " + std::to_string(e.frame) + ": " + reason;
        } else if (e.kind == "clock") {
            ql::WallClock::Advance(e.value);
        } else if (e.kind == "button") {
            engine_.input().SetButton(e.name, e.value != 0.0, AutoplayBot::Source);
        } else if (e.kind == "axis") {
            engine_.input().SetAxis(e.name, static_cast<float>(e.value), AutoplayBot::Source);
        }
    }
}

void CampaignRun::AfterFrame() {
    if (!replaying_) {
        bot_->AfterFrame();
        return;
    }
    // Counted once the frame is over, so BeforeFrame compares entries with the frame about to run.
    ++frame_;
}

bool CampaignRun::finished() const {
    if (!replaying_) return bot_->finished();
    return !replayError_.empty() || frame_ >= recording_.endFrame();
}

int CampaignRun::End() {
    if (replaying_) {
        if (!replayError_.empty()) {
            std::fprintf(stderr, "quillon: the replay could not give an input at %s\n", replayError_.c_str());
            return 1;
        }
        std::printf("{\"event\":\"replay\",\"frames\":%ld,\"inputs\":%zu}\n", frame_, recording_.entries().size());
        std::fflush(stdout);
        return 0;
    }
    // The code is 1 for a fault. A recording that cannot be saved raises it to 2, even over a
    // fault, and the summary is still printed.
    int code = bot_->summary().stop == "fault" ? 1 : 0;
    if (!recordFile_.empty()) {
        // The bot's frame count closes the recording; a replay runs until it reaches endFrame(),
        // even when the last input came earlier.
        recording_.End(bot_->frame());
        std::string error;
        if (!recording_.Save(recordFile_, error)) {
            std::fprintf(stderr, "quillon: %s\n", error.c_str());
            code = 2;
        }
    }
    std::printf("%s\n", bot_->summary().ToJson().c_str());
    std::fflush(stdout);
    return code;
}
