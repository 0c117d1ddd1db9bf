#include "platform/host/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/host/AppHost.h"

namespace ql {

long FrameLoop::Run(long maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto due = last;
    long frames = 0;
    while (maxFrames < 0 || frames < maxFrames) {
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
        if (def_.stopAfter && def_.stopAfter(frames)) break;
    }
    return frames;
}

}  // namespace ql
