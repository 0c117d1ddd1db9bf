/*
 * Re-places the tagged buttons on every late update, so buttons added or removed meanwhile need no
 * separate notice.
 */
#include "content/ui/LevelPathLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIRect.h"

void LevelPathLayout::LateUpdate() {
    if (!place) return;
    int n = 0;
    for (const auto& child : gameObject().children()) {
        if (child->destroyed() || !child->CompareTag("buttonChoose")) continue;
        if (auto* ui = child->GetComponent<ql::UIRect>()) {
            ui->anchorMin = ui->anchorMax = {0.f, 0.f};
            ui->pivot = {0.5f, 0.5f};
            ui->anchoredPosition = place(n);
        }
        // A tagged child without a UIRect still takes an index.
        ++n;
    }
    if (n != count_) {
        count_ = n;
        if (width)
            if (auto* ui = gameObject().GetComponent<ql::UIRect>()) ui->sizeDelta.x = width(n);
    }
    // The clamp needs n above zero, and the width is set before the scroll is centred.
    if (!focused_ && n > 0 && scroll) {
        focused_ = true;
        const int index = focus ? std::clamp(focus(), 0, n - 1) : 0;
        scroll->CenterOn(place(index));
    }
}
