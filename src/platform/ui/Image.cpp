/*
 * Turns an image's settings into painter calls in a fixed order: the fill, then the outline, then
 * the custom paint. The fill area is first cut to the filled share of the rectangle, then drawn as
 * a radial pie, a texture or a gradient shape, in that order of precedence. The outline and the
 * custom paint use the full rectangle however little of it is filled.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <vector>

#include "platform/render/Painter.h"

namespace ql {

void Image::Draw(Renderer2D& renderer, Painter& p, const Rect& rect, const Affine& toCanvas, Color tint) {
    const Color top = color * tint;
    const Color bottom = (gradient ? bottomColor : color) * tint;
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    // With nothing to fill, the outline is skipped too, but paint below still runs, so Shape::None
    // suits purely procedural art.
    if (shape != Shape::None && top.a + bottom.a > 0.f && amount > 0.f) {
        Rect r = rect;
        if (fillMethod == FillMethod::Horizontal) {
            r.w = rect.w * amount;
            if (fillOrigin == 1) r.x = rect.x + rect.w - r.w;
        } else if (fillMethod == FillMethod::Vertical) {
            r.h = rect.h * amount;
            // With y down, filling from the bottom moves the top edge: a height of 100 at 0.25
            // leaves a strip 25 high that starts 75 down.
            if (fillOrigin == 0) r.y = rect.y + rect.h - r.h;
        }
        if (fillMethod == FillMethod::Radial360 && amount < 1.f) {
            // A pie from the top, clockwise on screen (y down: increasing angle turns clockwise).
            const Vec2 c = rect.Center();
            const float start = -90.f;
            // A fill of 0.5 gives 32 segments, so 34 points with the centre and 32 triangles. The
            // floor of 3 keeps a tiny fill from truncating to 0 segments and dividing by zero
            // below.
            const int segs = std::max(3, static_cast<int>(amount * 64));
            std::vector<Vec2> pts{c};
            for (int i = 0; i <= segs; ++i) {
                float a = (start + 360.f * amount * i / segs) * 3.14159265f / 180.f;
                pts.push_back({c.x + std::cos(a) * rect.w * 0.5f, c.y + std::sin(a) * rect.h * 0.5f});
            }
            for (size_t i = 1; i + 1 < pts.size(); ++i) p.AddTriangle(pts[0], top, pts[i], top, pts[i + 1], top);
        } else if (texture) {
            p.Image(r, texture, top);
        } else {
            // Keep the gradient anchored to the full rectangle when partially filled.
            Color t = top, b = bottom;
            if (gradient && fillMethod == FillMethod::Vertical && rect.h > 0) {
                // The strip 25 high at the bottom of 100 runs from 0.75 to 1 of the gradient, so
                // its colours stay put as the fill grows.
                t = Color::Lerp(top, bottom, (r.y - rect.y) / rect.h);
                b = Color::Lerp(top, bottom, (r.y + r.h - rect.y) / rect.h);
            }
            switch (shape) {
                case Shape::Rect: p.RectGradient(r, t, b); break;
                case Shape::Rounded: p.RoundedRect(r, cornerRadius, t, b); break;
                case Shape::Ellipse: p.Ellipse(r.Center(), {r.w * 0.5f, r.h * 0.5f}, t, b); break;
                case Shape::None: break;
            }
        }
        if (outlineWidth > 0.f) {
            const Color oc = outlineColor * tint;
            switch (shape) {
                case Shape::Rect: p.RoundedRectOutline(rect, 0.f, outlineWidth, oc); break;
                case Shape::Rounded: p.RoundedRectOutline(rect, cornerRadius, outlineWidth, oc); break;
                case Shape::Ellipse: {
                    std::vector<Vec2> pts;
                    for (int i = 0; i < 48; ++i) {
                        float a = 2.f * 3.14159265f * i / 48;
                        pts.push_back({rect.Center().x + std::cos(a) * rect.w * 0.5f, rect.Center().y + std::sin(a) * rect.h * 0.5f});
                    }
                    p.PolygonOutline(pts, outlineWidth, oc);
                    break;
                }
                case Shape::None: break;
            }
        }
    }
    // Procedural art takes the image's colour (not its alpha) times the state tint.
    if (paint) paint(p, rect, tint * color.WithAlpha(1.f));
    (void)renderer;
    (void)toCanvas;
}

}  // namespace ql
