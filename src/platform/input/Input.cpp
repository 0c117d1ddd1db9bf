/*
 * Gathers input as it arrives and turns it into events and edges that hold still for a frame. The
 * Queue and Set calls fill pending fields, and BeginFrame moves these into the frame's fields and
 * empties them. Held buttons and axes are not delayed: GetButton and GetAxis see a change at once.
 * Buttons keep a second pair of edges for physics, cleared by EndPhysicsStep.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace ql {

void Input::QueuePointer(const PointerEvent& e) { queuedPointer_.push_back(e); }

void Input::QueueWheel(Vec2 notches) { queuedWheel_ = queuedWheel_ + notches; }

void Input::SetKey(int key, bool down) {
    if (down) {
        // Tested before the insert below, so a repeated down for a held key does not count as a
        // new press.
        if (!keys_.contains(key)) queuedKeysDown_.insert(key);
        keys_.insert(key);
    } else {
        keys_.erase(key);
    }
}

// Creates the button on first use, unlike FindB, so asking about an unknown name adds nothing.
Input::Button& Input::B(std::string_view name) {
    auto it = buttons_.find(std::string(name));
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    return it->second;
}

const Input::Button* Input::FindB(std::string_view name) const {
    auto it = buttons_.find(std::string(name));
    return it == buttons_.end() ? nullptr : &it->second;
}

void Input::SetButton(std::string_view name, bool pressed, int source) {
    Button& b = B(name);
    // Edges come from the set of sources becoming non-empty or empty. If sources 1 and 102 press
    // in turn, only the first gives a down edge, and the up edge waits until both have let go.
    bool was = !b.sources.empty();
    if (pressed) b.sources.insert(source);
    else b.sources.erase(source);
    bool is = !b.sources.empty();
    if (!was && is) {
        // A press and release between two frames leaves both pending edges set, so a quick tap is
        // seen even though the button is no longer held.
        b.pendingDown = true;
        b.stepDown = true;
    }
    if (was && !is) {
        b.pendingUp = true;
        b.stepUp = true;
    }
}

bool Input::GetButton(std::string_view name) const {
    auto* b = FindB(name);
    return b && !b->sources.empty();
}
bool Input::GetButtonDown(std::string_view name) const {
    auto* b = FindB(name);
    return b && b->down;
}
bool Input::GetButtonUp(std::string_view name) const {
    auto* b = FindB(name);
    return b && b->up;
}
bool Input::GetButtonUpInStep(std::string_view name) const {
    auto* b = FindB(name);
    return b && b->stepUp;
}
bool Input::GetButtonDownInStep(std::string_view name) const {
    auto* b = FindB(name);
    return b && b->stepDown;
}

void Input::SetAxis(std::string_view name, float value, int source) { axes_[std::string(name)][source] = value; }

float Input::GetAxis(std::string_view name) const {
    auto it = axes_.find(std::string(name));
    if (it == axes_.end()) return 0.f;
    float sum = 0.f;
    for (auto& [src, v] : it->second) sum += v;
    // Keyboard 1 plus stick 0.6 gives 1.6, cut to 1; keyboard -1 plus stick 0.6 gives -0.4.
    return std::clamp(sum, -1.f, 1.f);
}

void Input::BeginFrame() {
    framePointer_.swap(queuedPointer_);
    // After the swap this holds the previous frame's events, which would otherwise come back next
    // frame.
    queuedPointer_.clear();
    // Replayed in order, so the position is that of the last event, and a down followed by an up
    // in one frame ends as not held.
    for (auto& e : framePointer_) {
        pointerPosition_ = e.position;
        if (e.type == PointerEvent::Type::Down) pointerHeld_ = true;
        if (e.type == PointerEvent::Type::Up) pointerHeld_ = false;
    }
    frameWheel_ = queuedWheel_;
    queuedWheel_ = {};
    keysDown_.swap(queuedKeysDown_);
    queuedKeysDown_.clear();
    for (auto& [name, b] : buttons_) {
        b.down = b.pendingDown;
        b.up = b.pendingUp;
        b.pendingDown = b.pendingUp = false;
    }
}

void Input::EndPhysicsStep() {
    // Cleared here and not in BeginFrame, so a press during a frame without a physics step still
    // reaches the next step.
    for (auto& [name, b] : buttons_) b.stepDown = b.stepUp = false;
}

void Input::ReleaseAll() {
    for (auto& [name, b] : buttons_) {
        if (!b.sources.empty()) {
            b.sources.clear();
            // Only buttons that were held get an up edge, so releasing twice gives no second one.
            b.pendingUp = b.stepUp = true;
        }
    }
    axes_.clear();
}

}  // namespace ql
