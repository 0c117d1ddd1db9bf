/*
 * Creates UI objects and dresses them with images, text and buttons. Element and Fill make the
 * bare rectangles, one with a fixed size and one stretched over its parent; the other builders
 * either call them or add an Image to an element the caller made. The returned references point at
 * components held by those objects, so callers can go on adjusting them.
 */
#include "content/ui/UiKit.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

ql::GameObject& UiKit::Element(ql::GameObject& parent, const std::string& name, ql::Vec2 at, ql::Vec2 offset, ql::Vec2 size) {
    ql::GameObject& go = parent.engine().CreateObject(name, &parent);
    go.SetLayer(5);
    go.AddComponent<ql::UIRect>().At(at, offset, size);
    return go;
}

ql::GameObject& UiKit::Fill(ql::GameObject& parent, const std::string& name, float inset) {
    ql::GameObject& go = parent.engine().CreateObject(name, &parent);
    go.SetLayer(5);
    go.AddComponent<ql::UIRect>().Fill(inset);
    return go;
}

ql::Image& UiKit::Backdrop(ql::GameObject& canvas, Landscape::Mood mood, float scrollSpeed) {
    auto& bg = Fill(canvas, "Background").AddComponent<ql::Image>();
    bg.shape = ql::Image::Shape::None;
    bg.raycastTarget = false;
    // The mood and speed are captured by value because the painter runs long after Backdrop has
    // returned. The drift is computed from the unscaled clock, so it goes on when game time is
    // slowed: at 10 pixels a second it stands at 600 after a minute.
    bg.paint = [mood, scrollSpeed](ql::Painter& p, const ql::Rect& r, ql::Color) {
        const float t = static_cast<float>(ql::Time::unscaledTime());
        Landscape::Paint(p, r, mood, t, t * scrollSpeed);
    };
    return bg;
}

ql::Image& UiKit::Painted(ql::GameObject& element, std::function<void(ql::Painter&, const ql::Rect&, ql::Color)> paint) {
    auto& img = element.AddComponent<ql::Image>();
    // With the shape set to None, the callback's art is all this image draws.
    img.shape = ql::Image::Shape::None;
    img.raycastTarget = false;
    img.paint = std::move(paint);
    return img;
}

// Unlike Backdrop and Painted, this leaves raycastTarget at the Image's default.
ql::Image& UiKit::Panel(ql::GameObject& element, ql::Color top, ql::Color bottom, float radius) {
    auto& img = element.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::Rounded;
    img.cornerRadius = radius;
    // With the gradient on, color is the upper end and bottomColor the lower.
    img.color = top;
    img.gradient = true;
    img.bottomColor = bottom;
    img.outlineWidth = 2.f;
    img.outlineColor = ql::Color{1, 1, 1, 0.12f};
    return img;
}

ql::Text& UiKit::Label(ql::GameObject& parent, const std::string& name, const std::string& text, float size, bool bold,
                       ql::Color color, ql::TextAlign align) {
    // The text gets a child stretched over the parent, so the parent's size sets the box in which
    // the alignment works.
    ql::GameObject& go = Fill(parent, name);
    auto& t = go.AddComponent<ql::Text>();
    t.text = text;
    t.fontSize = size;
    t.bold = bold;
    t.color = color;
    t.alignment = align;
    return t;
}

ql::Button& UiKit::PillButton(ql::GameObject& parent, const std::string& name, const std::string& label, ql::Vec2 at,
                              ql::Vec2 offset, ql::Vec2 size, ql::Color top, ql::Color bottom) {
    ql::GameObject& go = Element(parent, name, at, offset, size);
    auto& img = go.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::Rounded;
    // Half the height makes the ends full semicircles: a height of 60 gives a radius of 30.
    img.cornerRadius = size.y * 0.5f;
    img.color = top;
    img.gradient = true;
    img.bottomColor = bottom;
    img.outlineWidth = 3.f;
    img.outlineColor = ql::Color{1, 1, 1, 0.35f};
    // A glossy highlight across the upper half.
    img.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
        // The insets follow the height, not the width, to keep clear of the round ends. On a 200
        // by 60 button the gloss starts 18 in and 7.2 down and measures 164 by 18.
        ql::Rect gloss{r.x + r.h * 0.3f, r.y + r.h * 0.12f, r.w - r.h * 0.6f, r.h * 0.3f};
        p.RoundedRect(gloss, gloss.h * 0.5f, ql::Color{1, 1, 1, 0.28f} * tint, ql::Color{1, 1, 1, 0.04f} * tint);
    };
    // The font follows the button's height, 25.2 for a height of 60; a long label does not shrink
    // it.
    auto& t = Label(go, "Text", label, size.y * 0.42f, true, Palette::Cream);
    t.shadow = 2.f;
    return go.AddComponent<ql::Button>();
}
