/*
 * Builds the parts of an overlay out of UiKit elements and hand-drawn paints. A caller first makes
 * the canvas with its shade, puts a card on it, and then hangs the badge, heading, message,
 * buttons and dividers on that card, measured mostly from its top edge. The paints run later,
 * whenever an element is drawn, and work out their shapes from the rectangle they are given, so
 * most of them scale with the element.
 */
#include "content/ui/DialogKit.h"

#include <cmath>
#include <vector>

#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

constexpr float kPi = 3.14159265f;

// Multiplying by the tint lets a change to the element's colour or opacity reach every layer of a
// drawing.
Color C(unsigned rgb, Color tint, float a = 1.f) { return Color::Hex(rgb, a) * tint; }

// An exclamation mark: a tapered bar and a dot.
void PaintNotice(ql::Painter& p, Vec2 c, float s, Color tint) {
    // Y grows downward, so the wide end is on top. At s = 30 the bar ends 5.4 below the centre and
    // the dot starts at 9.3, which leaves a clear gap between them.
    const Vec2 bar[4] = {{c.x - s * 0.13f, c.y - s * 0.55f}, {c.x + s * 0.13f, c.y - s * 0.55f}, {c.x + s * 0.07f, c.y + s * 0.18f},
                         {c.x - s * 0.07f, c.y + s * 0.18f}};
    p.Polygon(bar, C(0xFFF4DC, tint), C(0xF6DDA6, tint));
    p.Circle({c.x, c.y + s * 0.42f}, s * 0.11f, C(0xFFF4DC, tint));
}

void PaintCheck(ql::Painter& p, Vec2 c, float s, Color tint) {
    const Vec2 tick[3] = {{c.x - s * 0.48f, c.y + s * 0.02f}, {c.x - s * 0.14f, c.y + s * 0.36f}, {c.x + s * 0.5f, c.y - s * 0.36f}};
    p.PolygonOutline(tick, s * 0.2f, C(0xFFF4DC, tint), false);
    // Its radius is half the stroke width (0.1 s against 0.2 s), so the disc rounds off the corner
    // where the two strokes meet.
    p.Circle(tick[1], s * 0.1f, C(0xFFF4DC, tint));
}

void PaintPauseBars(ql::Painter& p, Vec2 c, float s, Color tint) {
    for (float dx : {-0.24f, 0.24f})
        p.RoundedRect({c.x + s * dx - s * 0.12f, c.y - s * 0.42f, s * 0.24f, s * 0.84f}, s * 0.06f, C(0xFFF4DC, tint), C(0xF6DDA6, tint));
}

void PaintGear(ql::Painter& p, Vec2 c, float s, Color tint) {
    std::vector<Vec2> rim;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = (static_cast<float>(i) / (teeth * 4)) * 2.f * kPi;
        // Each tooth takes four of the 32 rim points, 11.25 degrees apart: points 0 and 1 lie on
        // the outer radius, 2 and 3 on the inner one, and point 4 starts the next tooth at 45
        // degrees.
        const float r = (i % 4 == 0 || i % 4 == 1) ? s * 0.62f : s * 0.46f;
        rim.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    p.Polygon(rim, C(0xFFF4DC, tint), C(0xF6DDA6, tint));
    // The hole is a dark disc painted over the wheel, not a cut-out, so the badge's face does not
    // show through.
    p.Circle(c, s * 0.2f, C(0x6B3E1F, tint));
}

void PaintMail(ql::Painter& p, Vec2 c, float s, Color tint) {
    const ql::Rect body{c.x - s * 0.55f, c.y - s * 0.36f, s * 1.1f, s * 0.72f};
    p.RoundedRect(body, s * 0.08f, C(0xFFF4DC, tint), C(0xF6DDA6, tint));
    // The flap runs from one top corner to just below the middle and up to the other corner.
    const Vec2 flap[3] = {{body.x, body.y}, {c.x, c.y + s * 0.06f}, {body.x + body.w, body.y}};
    p.PolygonOutline(flap, s * 0.08f, C(0x9A5A0C, tint), false);
}
}  // namespace

ql::GameObject& DialogKit::Overlay(ql::Engine& engine, const char* canvasName, int sortOrder, float dim) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, canvasName, sortOrder);
    auto& shade = UiKit::Fill(canvas, "Shade").AddComponent<ql::Image>();
    shade.color = Color{0.03f, 0.02f, 0.09f, dim};
    // The canvas is returned, not the shade, so whatever callers add becomes a sibling that comes
    // after the shade.
    return canvas;
}

ql::GameObject& DialogKit::Card(ql::GameObject& parent, const std::string& name, Vec2 size, Vec2 offset) {
    ql::GameObject& card = UiKit::Element(parent, name, {0.5f, 0.5f}, offset, size);
    auto& panel = UiKit::Panel(card, Color::Hex(0x352B68, 0.98f), Color::Hex(0x17122F, 0.98f), 28.f);
    panel.outlineWidth = 3.f;
    panel.outlineColor = P::Gold.WithAlpha(0.55f);
    // A soft light along the top of the card.
    panel.paint = [](ql::Painter& p, const ql::Rect& r, Color tint) {
        // The light fades from 7% white to nothing over 44 pixels. Its insets are fixed, so a card
        // has to be wider than 36 pixels.
        p.RoundedRect({r.x + 18, r.y + 8, r.w - 36, 44}, 20.f, Color{1, 1, 1, 0.07f} * tint, Color{1, 1, 1, 0.f} * tint);
    };
    return card;
}

void DialogKit::Badge(ql::GameObject& card, const std::string& name, Emblem emblem, float size) {
    // At the default size of 96 the offset is about -40, which lifts the badge over the card's
    // edge.
    ql::GameObject& badge = UiKit::Element(card, name, {0.5f, 0.f}, {0.f, -size * 0.42f}, {size, size});
    UiKit::Painted(badge, [emblem](ql::Painter& p, const ql::Rect& r, Color tint) {
        const Vec2 c = r.Center();
        const float R = r.w * 0.5f;
        // Painted back to front: shadow, gold rim, coloured face, gloss, and the symbol last.
        p.Circle(c + Vec2{0, R * 0.08f}, R, C(0x0B0818, tint, 0.55f));
        p.Ellipse(c, {R, R}, C(0xFFE487, tint), C(0xC98A1B, tint), 48);
        const bool good = emblem == Emblem::Success;
        p.Ellipse(c, {R * 0.8f, R * 0.8f}, C(good ? 0x4CC36B : 0x5B3FA8, tint), C(good ? 0x23864A : 0x2A1D5E, tint), 48);
        p.Ellipse(c + Vec2{-R * 0.3f, -R * 0.38f}, {R * 0.32f, R * 0.16f}, C(0xFFFFFF, tint, 0.35f), C(0xFFFFFF, tint, 0.f), 24);
        // For a 96 pixel badge R is 48 and s about 30. The gear then reaches some 18 pixels from
        // the centre, well inside the face's radius of 38.
        const float s = R * 0.62f;
        // There is no default, so an emblem without a case here would show a bare badge.
        switch (emblem) {
            case Emblem::Notice: PaintNotice(p, c, s, tint); break;
            case Emblem::Success: PaintCheck(p, c, s, tint); break;
            case Emblem::Pause: PaintPauseBars(p, c, s, tint); break;
            case Emblem::Gear: PaintGear(p, c, s, tint); break;
            case Emblem::Mail: PaintMail(p, c, s, tint); break;
        }
    });
}

ql::Text& DialogKit::Heading(ql::GameObject& card, const std::string& name, const std::string& text, float y, float fontSize) {
    ql::GameObject& box = UiKit::Element(card, name + "Box", {0.5f, 0.f}, {0.f, y}, {0.f, fontSize * 1.5f});
    // As wide as the card, less a margin on each side.
    auto* rect = box.GetComponent<ql::UIRect>();
    // With the anchors spread from 0 to 1, sizeDelta.x is added to the card's width: a card of 600
    // gives a box of 552.
    rect->anchorMin.x = 0.f;
    rect->anchorMax.x = 1.f;
    rect->sizeDelta.x = -48.f;
    auto& t = UiKit::Label(box, name, text, fontSize, true, P::Gold);
    t.shadow = 3.f;
    t.shadowColor = Color{0.25f, 0.1f, 0.02f, 0.85f};
    // The box is 1.5 font sizes tall, room for one line only, so a long title must not break onto
    // a second.
    t.wrap = false;
    return t;
}

ql::Text& DialogKit::Message(ql::GameObject& card, const std::string& name, const std::string& text, float y, Vec2 size,
                             float fontSize) {
    // Unlike the heading's, this box keeps the width it is given and does not follow the card's.
    ql::GameObject& box = UiKit::Element(card, name + "Box", {0.5f, 0.f}, {0.f, y}, size);
    auto& t = UiKit::Label(box, name, text, fontSize, false, P::Cream);
    t.shadow = 2.f;
    return t;
}

ql::Button& DialogKit::Action(ql::GameObject& parent, const std::string& name, const std::string& label, Vec2 at, Vec2 offset,
                              Vec2 size, Role role) {
    // Confirm has no branch below: these greens are its colours, and also those of a role that is
    // not handled here.
    Color top = P::Green, bottom = P::GreenDeep;
    if (role == Role::Cancel) {
        top = Color::Hex(0x5A6AA8);
        bottom = Color::Hex(0x323C70);
    } else if (role == Role::Primary) {
        top = P::Gold;
        bottom = P::GoldDeep;
    } else if (role == Role::Danger) {
        top = Color::Hex(0xE0645B);
        bottom = Color::Hex(0x9E2B27);
    }
    return UiKit::PillButton(parent, name, label, at, offset, size, top, bottom);
}

ql::Button& DialogKit::CloseButton(ql::GameObject& card, const std::string& name) {
    // The offset pushes the button 14 pixels out past the corner, to the right and up.
    ql::GameObject& go = UiKit::Element(card, name, {1.f, 0.f}, {14.f, -14.f}, {56.f, 56.f});
    // Painted in full (a plain shape would tint the cross with its own colour); the rectangle
    // takes the pointer.
    auto& img = go.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::None;
    img.paint = [](ql::Painter& p, const ql::Rect& r, Color tint) {
        const Vec2 c = r.Center();
        // Only the width sets the radius, so the element has to stay square for the disc to fill
        // it.
        const float R = r.w * 0.5f;
        p.Circle(c + Vec2{0, R * 0.1f}, R, C(0x0B0818, tint, 0.5f));
        p.Ellipse(c, {R, R}, C(0xFFF4DC, tint), C(0xE8C98A, tint), 32);
        p.Ellipse(c, {R * 0.86f, R * 0.86f}, C(0xE0524B, tint), C(0x9E2B27, tint), 32);
        // At R = 28 the arms reach about 14 pixels along the diagonals, inside the red face's
        // radius of 24.
        const float s = R * 0.36f;
        p.Line({c.x - s, c.y - s}, {c.x + s, c.y + s}, R * 0.22f, C(0xFFF4DC, tint));
        p.Line({c.x - s, c.y + s}, {c.x + s, c.y - s}, R * 0.22f, C(0xFFF4DC, tint));
    };
    // No click action is set here; that is left to the caller.
    return go.AddComponent<ql::Button>();
}

void DialogKit::Divider(ql::GameObject& card, const std::string& name, float y, float inset) {
    ql::GameObject& line = UiKit::Element(card, name, {0.5f, 0.f}, {0.f, y}, {0.f, 2.f});
    auto* rect = line.GetComponent<ql::UIRect>();
    rect->anchorMin.x = 0.f;
    rect->anchorMax.x = 1.f;
    // The inset counts once for each side: the default 40 turns a card of 600 into a line of 520.
    rect->sizeDelta.x = -2.f * inset;
    UiKit::Painted(line, [](ql::Painter& p, const ql::Rect& r, Color tint) { p.Rect(r, P::Gold.WithAlpha(0.25f) * tint); });
}
