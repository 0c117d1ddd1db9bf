#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace ql {

class Painter;
class Renderer2D;

/// Something drawn on the UI canvas inside its object's UIRect. `raycastTarget` graphics take
/// pointer presses (the topmost one wins).
class Graphic : public Component {
public:
    Color color = Colors::White;
    bool raycastTarget = true;

    bool WantsFrameHooks() const override { return false; }
    /// Draws into `rect` (local space: the painter's transform maps it to the canvas). `tint`
    /// multiplies the colour (pressed/disabled buttons, group fades).
    virtual void Draw(Renderer2D& renderer, Painter& painter, const Rect& rect, const Affine& toCanvas, Color tint) = 0;
    /// Tint set by a button for its target graphic (pressed, disabled).
    Color stateTint = Colors::White;
};

}  // namespace ql
