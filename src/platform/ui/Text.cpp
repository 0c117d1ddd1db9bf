/*
 * Draws a text by breaking the canvas transform into scale, rotation and position, since the
 * renderer takes these separately. It then shrinks the font if asked, and draws the shadow before
 * the text so that it lies beneath.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"

namespace ql {

void Text::Draw(Renderer2D& renderer, Painter& painter, const Rect& rect, const Affine& toCanvas, Color tint) {
    if (text.empty()) return;
    // Text goes straight to the renderer: flush shapes queued before it to keep the order.
    painter.Flush(renderer);
    const Vec2 topLeft = toCanvas.Apply({rect.x, rect.y});
    const float sx = std::sqrt(toCanvas.a * toCanvas.a + toCanvas.b * toCanvas.b);
    const float sy = std::sqrt(toCanvas.c * toCanvas.c + toCanvas.d * toCanvas.d);
    const float rotation = -std::atan2(toCanvas.b, toCanvas.a) * 180.f / 3.14159265f;
    Rect box{topLeft.x, topLeft.y, rect.w * sx, rect.h * sy};
    if (std::fabs(rotation) > 0.01f) {
        // Draw in the unrotated box around the rotated top-left's pivot.
        box = {toCanvas.tx + rect.x * sx, toCanvas.ty + rect.y * sy, rect.w * sx, rect.h * sy};
    }
    float size = fontSize * sy;
    // Shrinks by one unscaled font unit at a time: from 28 with a minimum of 20 it tries 27, 26
    // and so on, and stops at 20 even if the text is still too wide.
    if (minFontSize > 0.f && !wrap)
        while (size > minFontSize * sy && renderer.MeasureText(text, size, bold).x > box.w) size = std::max(minFontSize * sy, size - sy);
    const Color c = color * tint;
    if (shadow > 0.f) {
        Rect s = box;
        s.x += shadow;
        s.y += shadow;
        // Multiplying in the text's alpha makes the shadow fade along with it.
        renderer.DrawText(text, s, size, bold, shadowColor * Color{1, 1, 1, c.a}, alignment, wrap, rotation, {toCanvas.tx, toCanvas.ty});
    }
    renderer.DrawText(text, box, size, bold, c, alignment, wrap, rotation, {toCanvas.tx, toCanvas.ty});
}

}  // namespace ql
