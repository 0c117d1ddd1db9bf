#pragma once
#include <memory>
#include <string>

#include "app/CampaignBot.h"
#include "app/InputRecording.h"

namespace ql {
class Engine;
}  // namespace ql
struct Options;

/// A campaign played by the bot (--campaign), or a recording of one played again (--replay),
/// inside the one frame loop: the caller runs frames, calling BeforeFrame() and AfterFrame()
/// around each, until finished(), then End().
///
/// A replay gives each recorded input before the frame it was given at and ends at the recorded
/// end frame; the game being deterministic, it leaves the records and preferences the run left.
class CampaignRun {
public:
    /// Settles the options of a campaign or replay before the game starts: a replay takes the
    /// seed, clock, frame rate and hero of its recording; both run offline on a simulated clock
    /// (the campaign's start "2026-01-05 10:00:00" unless --clock), and need a fresh data folder.
    /// False with a reason when they cannot run.
    static bool Prepare(Options& options, InputRecording& replay, std::string& error);

    /// The bot's campaign; `recordFile` (may be empty) receives its inputs at the end.
    CampaignRun(ql::Engine& engine, CampaignBot::Setup setup, std::string recordFile);
    /// A replay of `recording`.
    CampaignRun(ql::Engine& engine, InputRecording recording);
    ~CampaignRun();

    void BeforeFrame();
    void AfterFrame();
    bool finished() const;
    /// Writes the recording (when asked) and prints the summary line; returns the exit code
    /// (0 a run that stopped for a reason of the campaign, 1 a fault of the game or a replay that
    /// could not give an input, 2 the recording could not be written).
    int End();

private:
    ql::Engine& engine_;
    std::unique_ptr<CampaignBot> bot_;
    InputRecording recording_;
    std::string recordFile_;
    bool replaying_ = false;
    size_t next_ = 0;
    long frame_ = 0;
    std::string replayError_;
};
