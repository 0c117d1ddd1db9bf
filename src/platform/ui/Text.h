#pragma once
#include <string>

#include "platform/render/Renderer2D.h"
#include "platform/ui/Graphic.h"

namespace ql {

/// A UI text in DejaVu Sans: size in canvas pixels, bold, colour, alignment, optional drop shadow.
/// Texts are not pointer targets unless `raycastTarget` is set.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 28.f;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    /// When above 0 and the text does not wrap, a line too wide for its box is drawn smaller,
    /// down to this size, until it fits.
    float minFontSize = 0.f;
    /// A soft shadow offset down-right by this many pixels (0 = none).
    float shadow = 0.f;
    Color shadowColor{0, 0, 0, 0.55f};

    void Draw(Renderer2D& renderer, Painter& painter, const Rect& rect, const Affine& toCanvas, Color tint) override;
};

}  // namespace ql
