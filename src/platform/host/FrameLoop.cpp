#include "platform/host/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/host/AppHost.h"
#include "platform/host/StopSignal.h"

namespace ql {

long FrameLoop::Run(long maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto due = last;
    long frames = 0;
    while (maxFrames < 0 || frames < maxFrames) {
        const auto frameStart = Clock::now();
        // A signal asks as a closed window does.
        if (StopSignal::Requested() && !engine_.quitRequested()) engine_.RequestQuit();
        if (def_.stopOnQuit && engine_.quitRequested()) break;
        if (def_.window && !def_.window->PumpInput(engine_.input())) {
            engine_.RequestQuit();
            if (def_.stopOnQuit) break;
        }
        if (def_.beforeFrame) def_.beforeFrame();
        double seconds = def_.fixedSeconds;
        if (seconds <= 0.0) {
            const auto now = Clock::now();
            seconds = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        engine_.Frame(std::min(seconds, def_.maxSeconds));
        ++frames;
        if (def_.afterFrame) def_.afterFrame();
        if (def_.paceToRealTime && def_.fixedSeconds > 0.0) {
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(def_.fixedSeconds));
            std::this_thread::sleep_until(due);
        }
        if (def_.minSeconds > 0.0)
            std::this_thread::sleep_until(
                frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(def_.minSeconds)));
        if (def_.stopAfter && def_.stopAfter(frames)) break;
    }
    return frames;
}

}  // namespace ql
