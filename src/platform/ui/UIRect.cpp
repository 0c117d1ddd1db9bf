/*
 * Works out UI rectangles from anchors, pivot, offset and size, all relative to the parent's
 * rectangle.
 */
#include "platform/ui/UIRect.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer2D.h"

namespace ql {

UIRect& UIRect::Fill(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // The size is relative to the stretched anchors: an inset of 10 in a parent 100 wide leaves
    // 80, centred by the pivot.
    sizeDelta = {-2 * inset, -2 * inset};
    return *this;
}

UIRect& UIRect::At(Vec2 at, Vec2 offset, Vec2 size) {
    // Sharing one point makes {1, 1} put the bottom-right corner on the parent's.
    anchorMin = anchorMax = pivot = at;
    anchoredPosition = offset;
    sizeDelta = size;
    return *this;
}

Rect UIRect::Compute(const Rect& p) const {
    const Vec2 aMin{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
    const Vec2 aMax{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
    const Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    const Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    const Vec2 pv = ref + anchoredPosition;
    return {pv.x - size.x * pivot.x, pv.y - size.y * pivot.y, size.x, size.y};
}

Rect UIRect::CanvasRect() const {
    Rect parent{0, 0, static_cast<float>(Renderer2D::LogicalWidth), static_cast<float>(Renderer2D::LogicalHeight)};
    // A parent without a UIRect ends the climb, and the whole screen is used instead.
    if (GameObject* p = gameObject().parent())
        if (auto* pr = p->GetComponent<UIRect>()) parent = pr->CanvasRect();
    return Compute(parent);
}

}  // namespace ql
