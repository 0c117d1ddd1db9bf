#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"
#include "platform/ui/PointerHandler.h"

namespace ql {

class GameObject;

/// A scroll view: its object's rectangle is the viewport and `content` (a child anchored at the
/// viewport's top-left, pivot top-left) is moved inside it. The content's anchoredPosition is the
/// scroll position; it stays between (viewport size − content size) and 0 on each scrolling axis,
/// so the content always covers the viewport (a content smaller than the viewport stays at 0).
///
/// It scrolls by dragging (a press on a button inside turns into a drag once the pointer has
/// moved further than a tap, and the content glides on after a quick release), by the mouse wheel
/// over the viewport, and by a named input axis (arrow keys, a stick). Give the viewport a
/// RectMask to clip the content and a raycast-target graphic so presses between children land here.
class ScrollRect : public Behaviour, public PointerHandler {
public:
    GameObject* content = nullptr;
    bool horizontal = true;
    bool vertical = false;
    /// Canvas pixels a wheel notch moves. A view that scrolls only sideways takes the plain
    /// (vertical) wheel sideways as well: up moves towards the start.
    float wheelStep = 90.f;
    /// The input axis that scrolls the view ("" for none): +1 moves the view right (or down) at
    /// `axisSpeed` canvas pixels a second.
    std::string axis;
    float axisSpeed = 900.f;
    /// Speed kept after one second of gliding (0 stops at once, 1 never slows).
    float decelerationRate = 0.12f;

    /// The content's offset (its anchoredPosition).
    Vec2 position() const;
    /// Moves the content to `offset`, clamped to the range, and stops any glide.
    void SetPosition(Vec2 offset);
    /// Scrolls so that a point of the content (pixels from its top-left) sits as near the middle
    /// of the viewport as the range allows.
    void CenterOn(Vec2 contentPoint);
    /// The lowest offset on each axis (0 where the content fits the viewport).
    Vec2 MinPosition() const;
    bool dragging() const { return dragging_; }
    Vec2 velocity() const { return velocity_; }

    void Update() override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;
    void OnPointerUp(Vec2 position, bool inside) override;
    bool TakesDrag() const override { return true; }

private:
    Vec2 Clamp(Vec2 offset) const;
    void Move(Vec2 offset);

    bool dragging_ = false;
    Vec2 pressAt_{};
    Vec2 startOffset_{};
    Vec2 lastDragAt_{};
    double lastDragTime_ = 0.0;
    Vec2 velocity_{};
};

}  // namespace ql
