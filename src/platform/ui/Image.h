#pragma once
#include <functional>

#include "platform/render/Renderer2D.h"
#include "platform/ui/Graphic.h"

namespace ql {

/// A filled UI shape: rectangle, rounded rectangle or ellipse, with an optional vertical gradient,
/// outline, texture, and a partial fill (fill amount 0..1, horizontal, vertical or radial).
/// `paint`, when set, draws procedural art into the rectangle instead of the plain shape.
class Image : public Graphic {
public:
    enum class Shape { Rect, Rounded, Ellipse, None };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    Shape shape = Shape::Rect;
    float cornerRadius = 12.f;
    /// When set, the shape is a gradient from `color` (top) to this colour (bottom).
    bool gradient = false;
    Color bottomColor = Colors::White;
    float outlineWidth = 0.f;
    Color outlineColor = Colors::Black;
    TextureId texture = 0;

    FillMethod fillMethod = FillMethod::None;
    /// 0..1 share of the shape that is drawn.
    float fillAmount = 1.f;
    /// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the
    /// top. Radial: 0 starts at the top and runs clockwise.
    int fillOrigin = 0;

    /// Procedural art for an image: draws into the rectangle (local space) with the tint.
    using Paint = std::function<void(Painter&, const Rect&, Color tint)>;
    /// Procedural art drawn in the rectangle (local space), after the shape.
    Paint paint;

    void Draw(Renderer2D& renderer, Painter& painter, const Rect& rect, const Affine& toCanvas, Color tint) override;
};

}  // namespace ql
