/*
 * Brings SDL up and down for the process and holds at most one window together with the input that
 * reads its events. Start comes first, then OpenWindow, then PumpInput once per frame; Stop, also
 * run by the destructor, undoes this in reverse, with the window going before SDL. Opening a
 * window also lets UrlOpener reach the system's browser, and closing it takes that back.
 */
#include "platform/host/AppHost.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/host/StopSignal.h"
#include "platform/host/UrlOpener.h"
#include "platform/input/DesktopInput.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Renderer2D.h"

namespace ql {

AppHost::AppHost() = default;

AppHost::~AppHost() { Stop(); }

bool AppHost::Start(Mode mode, std::string& error) {
    // Must come before SDL_Init: it sets the hint that keeps SDL from installing its own signal
    // handlers, which SDL reads while starting.
    StopSignal::Install();
    if (mode == Mode::Headless) {
        // The 1 replaces a value already in the environment. A later OpenWindow then finds the
        // driver "dummy" equal to the one asked for and lets it through.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Video is left out in every mode; OpenWindow adds it, so a run without a window never touches
    // the display.
    const Uint32 parts = mode == Mode::DrawingOnly ? SDL_INIT_EVENTS : SDL_INIT_TIMER | SDL_INIT_EVENTS;
    if (SDL_Init(parts) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    started_ = true;
    return true;
}

void AppHost::Stop() {
    CloseWindow();
    if (!started_) return;
    started_ = false;
    SDL_Quit();
}

bool AppHost::OpenWindow(const std::string& title, int width, int height, const InputBindings& bindings, std::string& error) {
    CloseWindow();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open the display: ") + SDL_GetError() + " (try --headless)";
        return false;
    }
    // With no display SDL falls back to a driver without a screen: a window there shows nothing
    // to anyone. Only a driver asked for by name (SDL_VIDEODRIVER) is used that way.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // Gives back the SDL_InitSubSystem above, which SDL counts per call.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set, or the display cannot be "
                "reached); run with --headless to play without a window";
        return false;
    }
    if (!(window_ = Renderer2D::CreateWindowed(title, width, height))) {
        error = std::string("cannot open the display: ") + SDL_GetError() + " (try --headless)";
        return false;
    }
    input_ = std::make_unique<DesktopInput>(bindings);
    UrlOpener::UseSystemBrowser(true);
    return true;
}

double AppHost::ShortestFrameSeconds() const {
    const int rate = window_ ? window_->refreshRate() : 0;
    // A display at 144 Hz gives 1/144, about 0.0069 s. A rate of 0 (unknown) or below 30 gives
    // 1/60, about 0.0167 s.
    return 1.0 / (rate >= 30 ? rate : 60);
}

void AppHost::CloseWindow() {
    UrlOpener::UseSystemBrowser(false);
    input_.reset();
    window_.reset();
}

// input_ is set only after window_ and reset before it, so a non-null input_ means window_ can be
// dereferenced.
bool AppHost::PumpInput(Input& input) { return !input_ || input_->Pump(input, *window_); }

}  // namespace ql
