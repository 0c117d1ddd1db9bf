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
    /// A handler that scrolls (a scroll view) takes over a press from a handler inside it once
    /// the pointer has moved further than a tap (UISystem::DragThreshold): the inner handler gets
    /// a release outside (no click), this one the press where it began and the drag.
    virtual bool TakesDrag() const { return false; }
};

}  // namespace ql
