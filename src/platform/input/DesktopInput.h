#pragma once
#include <string>
#include <vector>

struct _SDL_GameController;

namespace ql {

class Input;
class Renderer2D;

/// Pumps SDL events into an Input: mouse and touch as pointer events (one path), keys as key
/// state and as named virtual buttons or axis pushes per the bindings, gamepads likewise.
class DesktopInput {
public:
    /// A key (by SDL key name, e.g. "J", "Space", "Left") held presses a named button, or pushes
    /// the named axis by `axisValue` when `axis` is set.
    struct KeyBinding {
        std::string key;
        std::string button;
        bool axis = false;
        float axisValue = 0.f;
    };
    /// A gamepad button (by SDL game controller button name, e.g. "a", "x") to a named button.
    struct PadBinding {
        std::string padButton;
        std::string button;
    };

    DesktopInput(std::vector<KeyBinding> keys, std::vector<PadBinding> pad, std::string padAxis);
    ~DesktopInput();

    /// Reads all pending events. Returns false when the user asked to close the window.
    bool Pump(Input& input, const Renderer2D& renderer);

private:
    void UpdateAxis(Input& input);
    std::vector<KeyBinding> keys_;
    std::vector<PadBinding> pad_;
    std::string padAxis_;
    std::vector<int> keyCodes_;
    std::vector<int> padButtons_;
    std::vector<bool> keyHeld_;
    float padAxisValue_ = 0.f;
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace ql
