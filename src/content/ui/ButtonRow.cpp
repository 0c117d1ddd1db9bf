/*
 * Re-centres the active children of an element each frame, first adding up their widths and then
 * placing them from left to right.
 */
#include "content/ui/ButtonRow.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UIRect.h"

void ButtonRow::LateUpdate() {
    std::vector<ql::UIRect*> shown;
    float width = 0.f;
    for (const auto& child : gameObject().children()) {
        if (child->destroyed() || !child->activeSelf()) continue;
        if (auto* r = child->GetComponent<ql::UIRect>()) {
            shown.push_back(r);
            width += r->sizeDelta.x;
        }
    }
    if (shown.empty()) return;
    // Widths 100 and 200 with spacing 28 make 328, so x starts at -164 and the centres land at
    // -114 and 64.
    width += spacing * static_cast<float>(shown.size() - 1);
    float x = -width * 0.5f;
    for (ql::UIRect* r : shown) {
        r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {x + r->sizeDelta.x * 0.5f, 0.f};
        x += r->sizeDelta.x + spacing;
    }
}
