#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace ql {

/// A rectangle on the UI canvas, anchored to its parent's rectangle (or the canvas).
/// Canvas space: logical 1280×720 pixels, origin top-left, y down; anchors and pivot run 0..1 from
/// the top-left. The rectangle's size is (anchorMax − anchorMin) × parent size + sizeDelta; its pivot
/// sits at the anchors' reference point plus anchoredPosition. The object's transform rotation and
/// scale turn and scale the drawing about the pivot.
class UIRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.f, 100.f};

    bool WantsFrameHooks() const override { return false; }

    /// Stretches over the whole parent, inset by `inset` pixels on every side.
    UIRect& Fill(float inset = 0.f);
    /// Anchors at one parent point (anchor = pivot = `at`), offset and size in pixels.
    UIRect& At(Vec2 at, Vec2 offset, Vec2 size);

    /// The rectangle in the parent's space given the parent's rectangle.
    Rect Compute(const Rect& parent) const;
    /// The rectangle on the canvas, ignoring rotation and scale (parents included).
    Rect CanvasRect() const;
    /// Size of the rectangle (after layout against its parent).
    Vec2 Size() const {
        Rect r = CanvasRect();
        return {r.w, r.h};
    }
};

}  // namespace ql
