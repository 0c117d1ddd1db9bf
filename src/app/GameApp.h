#pragma once
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/InputRecording.h"
#include "app/Options.h"
#include "platform/host/AppHost.h"

namespace ql {
class Engine;
class Renderer2D;
struct InputBindings;
}  // namespace ql

/// The program: sets up the platform from the options, registers the content, opens the first
/// scene and runs it in a window, headless (scripts, screenshots), with the bot (--autoplay) or
/// as the balance matrix of bot runs (--balance). Every mode runs its frames through one
/// ql::FrameLoop.
class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    /// Runs to the end; returns the process exit code.
    int Run();

    /// The keys and gamepad buttons of the game where the settings do not say otherwise.
    static ql::InputBindings DefaultBindings();

private:
    bool Init();
    int RunWindowed();
    int RunHeadless();
    int RunAutoplay();
    int RunBalance();
    /// --campaign or --replay (CampaignRun); --balance --campaign (CampaignMatrix).
    int RunCampaign();
    int RunCampaignMatrix();
    /// What both matrices need before their runs: this program's file (for the child
    /// processes) and the host started for drawing the chart. False after saying why.
    bool StartMatrix(std::filesystem::path& program);
    /// Runs up to n frames of the fixed frame time, fewer when the game asks to quit.
    void HeadlessFrames(long n);
    /// The script command "autoplay": the bot plays the level the player has chosen, to its result.
    bool PlayChosenLevel(bool& won, std::string& reason);
    bool Screenshot(const std::string& path);
    /// Runs frames until the result screen's numbers have counted up and its stars are lit.
    void SettleResultScreen();

    Options options_;
    ql::AppHost host_;
    std::unique_ptr<ql::Engine> engine_;
    /// Draws screenshots of headless runs.
    std::unique_ptr<ql::Renderer2D> offscreen_;
    /// Makes the fresh data folder of a bot run without --data-dir; false (after a message) when
    /// it cannot.
    bool UseScratchData();

    double frameSeconds_ = 1.0 / 60.0;
    /// The data folder made for this run (removed at the end); empty when the player's is used.
    std::filesystem::path scratchData_;
    std::chrono::steady_clock::time_point processStart_;
    /// The recording --replay plays.
    std::unique_ptr<InputRecording> replay_;
};
