#pragma once
#include <string>
#include <vector>

#include "platform/input/InputBindings.h"

struct _SDL_GameController;

namespace ql {

class Input;
class Renderer2D;

/// Pumps SDL events into an Input: mouse and touch as pointer events (one path), keys as key
/// state and as named virtual buttons or axis pushes per the bindings, gamepads likewise.
class DesktopInput {
public:
    /// Opens the first gamepad (if any; one plugged in later is opened when it arrives). A key or
    /// pad name SDL does not know binds nothing.
    explicit DesktopInput(InputBindings bindings);
    ~DesktopInput();

    /// Reads all pending events. Returns false when the user asked to close the window.
    bool Pump(Input& input, const Renderer2D& renderer);

private:
    void UpdateAxis(Input& input);
    std::vector<InputBindings::Key> keys_;
    std::vector<InputBindings::Pad> pad_;
    std::string padAxis_;
    std::vector<int> keyCodes_;
    std::vector<int> padButtons_;
    std::vector<bool> keyHeld_;
    float padAxisValue_ = 0.f;
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace ql
