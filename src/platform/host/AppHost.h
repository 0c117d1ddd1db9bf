#pragma once
#include <memory>
#include <string>

namespace ql {

class DesktopInput;
class Input;
class Renderer2D;
struct InputBindings;

/// The operating-system side of the program, one per process: starting and stopping SDL, the
/// window with its renderer, and the window's input. Code outside the engine runs the program
/// through this and never calls SDL itself.
class AppHost {
public:
    enum class Mode {
        /// A window may be opened; sound goes to the default device.
        Window,
        /// No display and no sound device: SDL's dummy video and audio drivers are chosen before
        /// it starts, so a run works on a machine with neither.
        Headless,
        /// Only drawing into memory (charts, screenshots) without an engine: no clock, no window.
        DrawingOnly,
    };

    AppHost();
    /// Closes the window and stops SDL (when started).
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    /// Starts SDL for `mode` and catches SIGTERM and SIGINT (StopSignal). False with a one-line
    /// reason ("cannot start SDL: …").
    bool Start(Mode mode, std::string& error);
    /// Stops SDL. Everything made with it (window, renderers, engine) must be gone by then.
    void Stop();

    /// Opens a resizable window of width×height pixels with its renderer; its keys and gamepad
    /// drive the named buttons of `bindings`. False with a one-line reason ("cannot open the
    /// display: … (try --headless)"), also when there is no display and SDL would fall back to a
    /// driver without a screen (unless that driver was asked for with SDL_VIDEODRIVER).
    bool OpenWindow(const std::string& title, int width, int height, const InputBindings& bindings, std::string& error);
    /// Closes the window (nothing when none is open).
    void CloseWindow();
    bool windowOpen() const { return window_ != nullptr; }
    /// The window's renderer; nullptr when no window is open.
    Renderer2D* window() const { return window_.get(); }
    /// The frame cap of a window: one frame per refresh of its display (60 a second when the
    /// display does not say), whether or not the driver waits for the refresh itself.
    double ShortestFrameSeconds() const;

    /// Reads the window's pending events into `input` (pointer, keys, gamepad by the bindings).
    /// False when the player asked to close the window. True, reading nothing, with no window.
    bool PumpInput(Input& input);

private:
    bool started_ = false;
    std::unique_ptr<Renderer2D> window_;
    std::unique_ptr<DesktopInput> input_;
};

}  // namespace ql
