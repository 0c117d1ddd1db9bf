/*
 * Translates SDL's event queue into calls on an Input. The constructor turns the bindings' names
 * into SDL codes held in parallel vectors: one index means the same binding in keys_, keyCodes_
 * and keyHeld_, and likewise in pad_ and padButtons_. Pump drains the queue, queuing pointer and
 * wheel events and setting keys and buttons at once. Axis changes go through UpdateAxis, which
 * reports keyboard and stick as separate sources for Input to add up.
 */
#include "platform/input/DesktopInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Renderer2D.h"

namespace ql {
namespace {
// Axes use these numbers as they are. Buttons add 100 times the binding's index: key binding 3 is
// source 301 and pad binding 3 is 302, so no two bindings share a source.
constexpr int kKeyboardSource = 1;
constexpr int kPadSource = 2;
}  // namespace

DesktopInput::DesktopInput(InputBindings bindings)
    : keys_(std::move(bindings.keys)), pad_(std::move(bindings.pad)), padAxis_(std::move(bindings.padAxis)) {
    for (auto& k : keys_) keyCodes_.push_back(SDL_GetKeyFromName(k.key.c_str()));
    // An unknown name gives -1, which never equals the unsigned byte in a button event.
    for (auto& p : pad_) padButtons_.push_back(SDL_GameControllerGetButtonFromString(p.padButton.c_str()));
    keyHeld_.assign(keys_.size(), false);
    // AppHost does not start the gamepad subsystem, so it is started here unless it already runs.
    // If that fails, keyboard and pointer still work.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i)) {
                controller_ = SDL_GameControllerOpen(i);
                break;
            }
    }
}

DesktopInput::~DesktopInput() {
    if (controller_) SDL_GameControllerClose(controller_);
}

void DesktopInput::UpdateAxis(Input& input) {
    // Keyboard axis: the sum of held keys bound to each axis.
    std::vector<std::pair<std::string, float>> sums;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (!keys_[i].axis) continue;
        bool found = false;
        for (auto& [name, v] : sums)
            if (name == keys_[i].button) {
                if (keyHeld_[i]) v += keys_[i].axisValue;
                found = true;
            }
        // A key that is not held still makes an entry of 0, so letting go of the last key writes 0
        // over the old value. With -1 and +1 bound to one axis, holding both gives 0 and releasing
        // the first gives +1.
        if (!found) sums.push_back({keys_[i].button, keyHeld_[i] ? keys_[i].axisValue : 0.f});
    }
    for (auto& [name, v] : sums) input.SetAxis(name, v, kKeyboardSource);
    // The stick's value is kept in a field because this also runs on key events, which carry no
    // stick position.
    if (!padAxis_.empty()) input.SetAxis(padAxis_, padAxisValue_, kPadSource);
}

bool DesktopInput::Pump(Input& input, const Renderer2D& renderer) {
    SDL_Event e;
    bool keepRunning = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Does not leave the loop: events queued behind the quit are still delivered.
            case SDL_QUIT: keepRunning = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches. Those are skipped here and below, or
                // one tap would arrive both as mouse and as finger.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                input.QueuePointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                                    renderer.WindowToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.QueuePointer({PointerEvent::Type::Move,
                                    renderer.WindowToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel (natural scrolling) reports opposite signs; this turns them back
                // so that Input sees one convention.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                input.QueueWheel({flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int w = 0, h = 0;
                SDL_Window* win = SDL_RenderGetWindow(renderer.sdl());
                if (win) SDL_GetWindowSize(win, &w, &h);
                // Finger positions run from 0 to 1 across the window, so they are scaled to its
                // size first: x 0.5 in a window 800 wide is 400.
                Vec2 p = renderer.WindowToLogical(e.tfinger.x * w, e.tfinger.y * h);
                auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                            : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                     : PointerEvent::Type::Move;
                // Id 0 belongs to the mouse. Fingers take the low 16 bits of SDL's id plus 1,
                // giving 1 to 65536.
                input.QueuePointer({type, p, 1 + static_cast<int>(e.tfinger.fingerId & 0xffff)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                const bool down = e.type == SDL_KEYDOWN;
                input.SetKey(e.key.keysym.sym, down);
                for (size_t i = 0; i < keys_.size(); ++i) {
                    if (keyCodes_[i] != e.key.keysym.sym) continue;
                    keyHeld_[i] = down;
                    // Each binding is its own source, so with two keys on one button, releasing
                    // one leaves the button held by the other.
                    if (!keys_[i].axis) input.SetButton(keys_[i].button, down, kKeyboardSource + 100 * static_cast<int>(i));
                }
                UpdateAxis(input);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // In this event `which` is a device index, as SDL_GameControllerOpen expects. A
                // second gamepad is ignored while one is open.
                if (!controller_) controller_ = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                for (size_t i = 0; i < pad_.size(); ++i)
                    if (padButtons_[i] == e.cbutton.button)
                        input.SetButton(pad_[i].button, e.type == SDL_CONTROLLERBUTTONDOWN, kPadSource + 100 * static_cast<int>(i));
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                    float v = e.caxis.value / 32767.f;
                    // Dead zone of a quarter of the range: a raw 8000 is about 0.244 and becomes
                    // 0, while 16384 passes as about 0.5 without rescaling.
                    padAxisValue_ = std::fabs(v) < 0.25f ? 0.f : v;
                    UpdateAxis(input);
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
                break;
            default: break;
        }
    }
    return keepRunning;
}

}  // namespace ql
