/*
 * Draws the premium icon from vector shapes, back to front: medallion, crown, band, pearls, then a
 * jewel. Every colour is multiplied by the tint, so one tint recolours or fades the whole picture.
 */
#include "content/ui/PremiumIcon.h"

#include <algorithm>

#include "platform/render/Painter.h"

void PaintPremiumIcon(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    using ql::Color;
    using ql::Vec2;
    const Vec2 c = r.Center();
    const float s = std::min(r.w, r.h) * 0.5f;
    // Maps icon units to pixels, with (0, 0) at the centre and y downwards. In a 100 by 60
    // rectangle s is 30, so at(0.6, -0.3) lies 18 right of and 9 above the centre.
    auto at = [&](float x, float y) { return Vec2{c.x + x * s, c.y + y * s}; };
    // The medallion: a violet disc with a bright rim.
    p.Ellipse(c, {s * 0.92f, s * 0.92f}, Color::Hex(0xB77BFF) * tint, Color::Hex(0x5A1FA8) * tint);
    p.Arc(c, s * 0.8f, s * 0.95f, 0.f, 360.f, Color::Hex(0xF3D36B) * tint);
    // The crown: a band under three points, each tipped with a pearl.
    const Vec2 crown[7] = {at(-0.52f, 0.32f), at(-0.6f, -0.3f), at(-0.25f, -0.02f), at(0.f, -0.46f),
                           at(0.25f, -0.02f), at(0.6f, -0.3f),  at(0.52f, 0.32f)};
    p.Polygon(crown, Color::Hex(0xFFE98A) * tint, Color::Hex(0xE49B1E) * tint);
    p.PolygonOutline(crown, s * 0.06f, Color::Hex(0x7A3F08) * tint);
    // Drawn after the outline so that it covers the crown's bottom edge: the band spans y 0.26 to
    // 0.46, the edge lies at 0.32.
    p.RoundedRect({c.x - s * 0.54f, c.y + s * 0.26f, s * 1.08f, s * 0.2f}, s * 0.06f, Color::Hex(0xF7C948) * tint,
                  Color::Hex(0xC7791A) * tint);
    for (Vec2 tip : {at(-0.6f, -0.3f), at(0.f, -0.46f), at(0.6f, -0.3f)})
        p.Ellipse(tip, {s * 0.11f, s * 0.11f}, Color::Hex(0xFFFFFF) * tint, Color::Hex(0xE9D6FF) * tint);
    p.Ellipse(at(0.f, 0.36f), {s * 0.08f, s * 0.06f}, Color::Hex(0xFF5C8A) * tint, Color::Hex(0xB0124A) * tint);
}
