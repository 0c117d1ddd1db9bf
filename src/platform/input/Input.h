#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Vec2.h"

namespace ql {

/// One press, release or move of a pointer (mouse or touch share this path). Positions are
/// logical canvas pixels: 1280×720, origin top-left, y down.
struct PointerEvent {
    enum class Type { Down, Up, Move } type = Type::Down;
    Vec2 position{};
    int pointerId = 0;
};

/// Input state for one engine: pointer events (consumed by the UI), keys, and the named virtual
/// buttons and axes the game reads ("Horizontal", "Attack", "Jump", …). Keyboard, gamepad,
/// on-screen joystick and scripts all write the same virtual buttons.
class Input {
public:
    // ---- pointer ----
    void QueuePointer(const PointerEvent& e);
    /// Events of this frame, in order (the UI system dispatches them).
    const std::vector<PointerEvent>& PointerEvents() const { return framePointer_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return pointerHeld_; }

    // ---- mouse wheel ----
    /// Adds wheel movement in notches (x right, y away from the user: up), at the pointer.
    void QueueWheel(Vec2 notches);
    /// Wheel movement of this frame, in notches.
    Vec2 wheel() const { return frameWheel_; }

    // ---- keys (platform key codes) ----
    void SetKey(int key, bool down);
    bool GetKey(int key) const { return keys_.contains(key); }
    bool GetKeyDown(int key) const { return keysDown_.contains(key); }

    // ---- virtual buttons and axes ----
    /// Presses or releases a named button. Sources are counted, so two sources holding the same
    /// button (key and on-screen button) keep it held until both let go.
    void SetButton(std::string_view name, bool pressed, int source = 0);
    bool GetButton(std::string_view name) const;
    /// Pressed during this frame.
    bool GetButtonDown(std::string_view name) const;
    /// Released during this frame.
    bool GetButtonUp(std::string_view name) const;
    /// Released since the last physics step read it: latched until the end of the next step.
    bool GetButtonUpInStep(std::string_view name) const;
    bool GetButtonDownInStep(std::string_view name) const;
    /// Sets an axis value for a source (the value read is the sum over sources, clamped to ±1).
    void SetAxis(std::string_view name, float value, int source = 0);
    float GetAxis(std::string_view name) const;

    /// Called by the engine: start of a frame (moves queued pointer events into this frame and
    /// clears the frame's edges) and end of a physics step (clears the step latches).
    void BeginFrame();
    void EndPhysicsStep();
    /// Releases every button and zeroes every axis (scene changes, focus loss).
    void ReleaseAll();

private:
    struct Button {
        std::unordered_set<int> sources;
        bool down = false, up = false;          // this frame
        bool stepDown = false, stepUp = false;  // since the last physics step
        bool pendingDown = false, pendingUp = false;
    };
    Button& B(std::string_view name);
    const Button* FindB(std::string_view name) const;

    std::vector<PointerEvent> queuedPointer_, framePointer_;
    Vec2 pointerPosition_{};
    bool pointerHeld_ = false;
    Vec2 queuedWheel_{}, frameWheel_{};
    std::unordered_set<int> keys_, keysDown_, queuedKeysDown_;
    std::unordered_map<std::string, Button> buttons_;
    std::unordered_map<std::string, std::unordered_map<int, float>> axes_;
};

}  // namespace ql
