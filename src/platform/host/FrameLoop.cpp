/*
 * Drives the engine frame by frame, in a blocking loop or from a browser callback. Run restarts
 * the clocks and the count, then repeats Step until it returns false or the limit is met.
 * RunForever does the same without a limit, except on a web page, where a heap copy of the loop is
 * handed to the browser.
 */
#include "platform/host/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/host/AppHost.h"
#include "platform/host/StopSignal.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ql {

bool FrameLoop::Step() {
    const auto frameStart = Clock::now();
    // A signal asks as a closed window does.
    if (StopSignal::Requested() && !engine_.quitRequested()) engine_.RequestQuit();
    if (def_.stopOnQuit && engine_.quitRequested()) return false;
    if (def_.window && !def_.window->PumpInput(engine_.input())) {
        engine_.RequestQuit();
        if (def_.stopOnQuit) return false;
    }
    if (def_.beforeFrame) def_.beforeFrame();
    double seconds = def_.fixedSeconds;
    if (seconds <= 0.0) {
        const auto now = Clock::now();
        seconds = std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }
    // last_ has already moved to now, so time cut off is dropped, not caught up: a 3 s hitch with
    // maxSeconds 0.1 advances the game by 0.1 s.
    engine_.Frame(std::min(seconds, def_.maxSeconds));
    ++frames_;
    if (def_.afterFrame) def_.afterFrame();
    if (def_.paceToRealTime && def_.fixedSeconds > 0.0) {
        // Adds to the previous due time, not to now, so oversleeping does not build up: at 0.02 s
        // frames are due at 0.02, 0.04, 0.06. After a late frame the sleep is shorter or none.
        due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(def_.fixedSeconds));
        std::this_thread::sleep_until(due_);
    }
    if (def_.minSeconds > 0.0)
        std::this_thread::sleep_until(
            frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(def_.minSeconds)));
    return !(def_.stopAfter && def_.stopAfter(frames_));
}

long FrameLoop::Run(long maxFrames) {
    last_ = due_ = Clock::now();
    frames_ = 0;
    while ((maxFrames < 0 || frames_ < maxFrames) && Step()) {
    }
    return frames_;
}

void FrameLoop::RunForever() {
#ifdef __EMSCRIPTEN__
    // The page owns the loop from here on; this object lives as long as the page.
    auto* loop = new FrameLoop(engine_, def_);
    // Sleeping in the callback would block the page.
    loop->def_.paceToRealTime = false;
    loop->def_.minSeconds = 0.0;
    emscripten_set_main_loop_arg(
        [](void* self) {
            if (!static_cast<FrameLoop*>(self)->Step()) emscripten_cancel_main_loop();
        },
        loop, 0, 1);
#else
    Run();
#endif
}

}  // namespace ql
