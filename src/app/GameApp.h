#pragma once
#include <chrono>
#include <memory>

#include "app/Options.h"

namespace ql {
class Engine;
class Renderer2D;
struct InputBindings;
}  // namespace ql

/// The program: sets up the platform from the options, registers the content, opens the first
/// scene and runs the frame loop in a window or headless (scripts, screenshots).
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
    void HeadlessFrames(long n);
    bool Screenshot(const std::string& path);

    Options options_;
    std::unique_ptr<ql::Engine> engine_;
    std::unique_ptr<ql::Renderer2D> renderer_;
    double frameSeconds_ = 1.0 / 60.0;
    long framesRun_ = 0;
    std::chrono::steady_clock::time_point processStart_;
};
