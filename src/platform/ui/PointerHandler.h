#pragma once
#include "platform/core/Vec2.h"

namespace ql {

/// Implemented by UI components that react to the pointer (buttons, joystick, sliders, lists).
/// The UI system finds the topmost raycast target under a press and delivers the press to the
/// nearest handler on that object or its ancestors; that handler then gets the drag and the release.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// `position` is in canvas pixels.
    virtual void OnPointerDown(Vec2 position) {}
    virtual void OnPointerDrag(Vec2 position) {}
    /// `inside` tells whether the release happened over the handler's object.
    virtual void OnPointerUp(Vec2 position, bool inside) {}
};

}  // namespace ql
