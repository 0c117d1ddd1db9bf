#pragma once
#include <chrono>
#include <functional>
#include <limits>

namespace ql {

class AppHost;
class Engine;

/// The one frame loop of the program, for a window, headless runs and the bot alike. Each frame:
///   1. a stop signal (StopSignal: SIGTERM, Ctrl-C) asks the engine to quit; stop if the engine
///      has been asked to quit (when `stopOnQuit`) or `maxFrames` have run;
///   2. read the window's input (when `window`); a closed window asks the engine to quit, and
///      stops the loop here when `stopOnQuit`;
///   3. `beforeFrame`;
///   4. one engine frame of `fixedSeconds`, or of the real time since the previous frame when
///      `fixedSeconds` is 0; either way at most `maxSeconds`;
///   5. `afterFrame`;
///   6. with `paceToRealTime`, sleep until the frame's share of real time has passed; with
///      `minSeconds`, until at least that much real time has passed since the frame began;
///   7. stop if `stopAfter` says so.
class FrameLoop {
public:
    struct Def {
        /// Seconds of every frame; 0: the real time since the previous frame.
        double fixedSeconds = 0.0;
        /// The longest frame: a longer one (a hitch, a pause in a debugger) is cut to this.
        double maxSeconds = std::numeric_limits<double>::infinity();
        /// Keeps fixed frames to real time (fixedSeconds of real time each), for a window
        /// showing a game that is not driven by the player's clock.
        bool paceToRealTime = false;
        /// The frame cap: a frame takes at least this much real time (the loop sleeps the rest).
        /// 0: no cap, as for headless runs.
        double minSeconds = 0.0;
        /// The window whose input is read before each frame; nullptr for none.
        AppHost* window = nullptr;
        bool stopOnQuit = true;
        std::function<void()> beforeFrame{};
        std::function<void()> afterFrame{};
        /// Asked after each frame with the frames this Run has made; true stops the loop.
        std::function<bool(long frames)> stopAfter{};
    };

    FrameLoop(Engine& engine, Def def) : engine_(engine), def_(std::move(def)) {}
    /// Runs frames until a stop condition; never more than `maxFrames` (negative: no limit).
    /// Returns the frames run.
    long Run(long maxFrames = -1);
    /// For a window's whole life. In a web page, which must not block, the page calls the frame once per
    /// display refresh (the browser paces it, so the loop sleeps never) and this returns never; everywhere
    /// else it is Run().
    void RunForever();

private:
    using Clock = std::chrono::steady_clock;
    /// Steps 1 to 7 once; false when the loop stops (before or after the frame).
    bool Step();

    Engine& engine_;
    Def def_;
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
    long frames_ = 0;
};

}  // namespace ql
