/*
 * Assembles menu widgets out of child objects made through UiKit, then hands back references to
 * the parts a screen goes on to use. The clickable builders follow one pattern: create the
 * element, give it the shared glossy face, add the drawn icon and any caption, and attach the
 * Button last. None of them wires an action; that is left to the caller. Modal cards are built
 * complete and left switched off.
 */
#include "content/ui/MenuKit.h"

#include "content/ui/MenuIcons.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// The glossy face every menu button shares: a gradient body, a light rim and a highlight.
ql::Image& Face(ql::GameObject& go, float radius, Color top, Color bottom) {
    auto& img = go.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::Rounded;
    img.cornerRadius = radius;
    img.color = top;
    img.gradient = true;
    img.bottomColor = bottom;
    img.outlineWidth = 3.f;
    img.outlineColor = Color{1, 1, 1, 0.3f};
    // The radius is captured by value because the image keeps this function and runs it after Face
    // has returned. The highlight's radius is capped at half its own height: a tile of side 100
    // has a radius of 26, but its highlight is 30 high, so 15 is used.
    img.paint = [radius](ql::Painter& p, const ql::Rect& r, Color tint) {
        const ql::Rect gloss{r.x + r.w * 0.12f, r.y + r.h * 0.08f, r.w * 0.76f, r.h * 0.3f};
        p.RoundedRect(gloss, std::min(radius, gloss.h * 0.5f), Color{1, 1, 1, 0.24f} * tint, Color{1, 1, 1, 0.03f} * tint);
    };
    return img;
}

ql::Image& Icon(ql::GameObject& parent, const std::string& name, ql::Image::Paint icon, Vec2 at, Vec2 offset, Vec2 size) {
    return UiKit::Painted(UiKit::Element(parent, name, at, offset, size), std::move(icon));
}
}  // namespace

MenuKit::Tile MenuKit::IconTile(ql::GameObject& parent, const std::string& name, const std::string& caption, ql::Image::Paint icon,
                                Vec2 at, Vec2 offset, float size, Color top, Color bottom) {
    ql::GameObject& go = UiKit::Element(parent, name, at, offset, {size, size});
    Face(go, size * 0.26f, top, bottom);
    ql::Image& art = Icon(go, "Icon", std::move(icon), {0.5f, 0.5f}, {0, -2}, {size * 0.62f, size * 0.62f});
    // The caption box is 36 wider than the tile, so a caption may stick out on both sides; with
    // wrapping off it stays on one line.
    ql::GameObject& label = UiKit::Element(go, "Label", {0.5f, 1.f}, {0, 29}, {size + 36, 26});
    auto& t = UiKit::Label(label, "LabelText", caption, 19, true, P::Cream);
    t.shadow = 2.f;
    t.wrap = false;
    return {go.AddComponent<ql::Button>(), art};
}

// All inner measures derive from the height. For a size of 300 by 50 the ends have radius 25, the
// icon is 36 wide at offset 12, and the caption box begins at 55 and is 235 wide, which leaves 10
// free at the right end.
ql::Button& MenuKit::ListItem(ql::GameObject& parent, const std::string& name, const std::string& caption, ql::Image::Paint icon,
                              Vec2 offset, Vec2 size, Color top, Color bottom) {
    ql::GameObject& go = UiKit::Element(parent, name, {0.5f, 0.f}, offset, size);
    Face(go, size.y * 0.5f, top, bottom);
    Icon(go, "Icon", std::move(icon), {0.f, 0.5f}, {size.y * 0.24f, 0}, {size.y * 0.72f, size.y * 0.72f});
    ql::GameObject& label = UiKit::Element(go, "Label", {0.f, 0.5f}, {size.y * 1.1f, 0}, {size.x - size.y * 1.3f, size.y});
    auto& t = UiKit::Label(label, "LabelText", caption, size.y * 0.4f, true, P::Cream, ql::TextAlign::Left);
    t.shadow = 2.f;
    t.wrap = false;
    return go.AddComponent<ql::Button>();
}

ql::Button& MenuKit::RoundButton(ql::GameObject& parent, const std::string& name, ql::Image::Paint icon, Vec2 at, Vec2 offset,
                                 float diameter, Color top, Color bottom) {
    ql::GameObject& go = UiKit::Element(parent, name, at, offset, {diameter, diameter});
    // A radius of half the diameter turns the rounded square into a circle.
    Face(go, diameter * 0.5f, top, bottom);
    Icon(go, "Icon", std::move(icon), {0.5f, 0.5f}, {0, 0}, {diameter * 0.6f, diameter * 0.6f});
    return go.AddComponent<ql::Button>();
}

MenuKit::Pill MenuKit::CurrencyPill(ql::GameObject& parent, const std::string& name, ql::Image::Paint icon,
                                    const std::string& valueName, Vec2 at, Vec2 offset, float width, const std::string& plusName) {
    constexpr float h = 44.f;
    ql::GameObject& go = UiKit::Element(parent, name, at, offset, {width, h});
    auto& body = go.AddComponent<ql::Image>();
    body.shape = ql::Image::Shape::Rounded;
    body.cornerRadius = h * 0.5f;
    body.color = Color{0.05f, 0.03f, 0.12f, 0.72f};
    body.outlineWidth = 2.f;
    body.outlineColor = P::Gold.WithAlpha(0.45f);
    // The pill only displays a value, so its body does not take taps. The plus button has a face
    // of its own for that.
    body.raycastTarget = false;
    Icon(go, "Icon", std::move(icon), {0.f, 0.5f}, {4, 0}, {h + 8, h + 8});
    // Keeps the value clear of whatever sits at the right end. For a width of 200 the text gets
    // 200 - 54 - 14 = 132 without a button, and 200 - 54 - 46 = 100 with one.
    const float plusRoom = plusName.empty() ? 14.f : h + 2.f;
    ql::GameObject& value = UiKit::Element(go, valueName, {0.f, 0.5f}, {h + 10, 0}, {width - h - 10 - plusRoom, h});
    auto& text = value.AddComponent<ql::Text>();
    text.fontSize = 24;
    text.bold = true;
    text.color = P::Cream;
    text.alignment = ql::TextAlign::Center;
    text.wrap = false;
    text.shadow = 2.f;
    // Stays null when plusName is empty, so callers must test it before adding a listener.
    ql::Button* plus = nullptr;
    if (!plusName.empty())
        plus = &RoundButton(go, plusName, MenuIcons::Plus, {1.f, 0.5f}, {-3, 0}, h - 6, P::Green, P::GreenDeep);
    return {text, plus};
}

ql::GameObject& MenuKit::TopBar(ql::GameObject& canvas, float height) {
    ql::GameObject& bar = UiKit::Element(canvas, "TopBar", {0.5f, 0.f}, {0, 0}, {1280, height});
    auto& img = bar.AddComponent<ql::Image>();
    img.color = Color{0.06f, 0.04f, 0.14f, 0.78f};
    img.gradient = true;
    img.bottomColor = Color{0.06f, 0.04f, 0.14f, 0.35f};
    img.raycastTarget = false;
    // The gold line covers the lowest 2 units of the bar, whatever its height.
    img.paint = [](ql::Painter& p, const ql::Rect& r, Color tint) {
        p.Rect({r.x, r.y + r.h - 2.f, r.w, 2.f}, P::Gold.WithAlpha(0.45f) * tint);
    };
    return bar;
}

MenuKit::Modal MenuKit::ModalCard(ql::GameObject& canvas, const std::string& name, Vec2 size, const std::string& heading) {
    ql::GameObject& panel = UiKit::Fill(canvas, name);
    auto& dim = panel.AddComponent<ql::Image>();
    dim.color = Color{0.02f, 0.01f, 0.06f, 0.66f};
    ql::GameObject& card = UiKit::Element(panel, name + "Card", {0.5f, 0.5f}, {0, 16}, size);
    UiKit::Panel(card, Color::Hex(0x3A2F6E, 0.98f), Color::Hex(0x1E1840, 0.98f), 26.f).outlineColor = P::Gold.WithAlpha(0.5f);
    // The heading sits on a gold ribbon across the card's top edge.
    ql::GameObject& ribbon = UiKit::Element(card, "Heading", {0.5f, 0.f}, {0, -22}, {std::min(size.x - 40.f, 460.f), 64});
    UiKit::Painted(ribbon, [](ql::Painter& p, const ql::Rect& r, Color tint) {
        // The tails are drawn first and the body covers their inner parts: it starts at 0.6 of a
        // tail's width. The tails hang to the full height while the body ends at 82 percent, so
        // they seem to fold behind it.
        const float tail = r.h * 0.55f;
        const Vec2 left[4] = {{r.x, r.y + r.h * 0.25f}, {r.x + tail, r.y + r.h * 0.25f}, {r.x + tail, r.y + r.h}, {r.x + tail * 0.35f, r.y + r.h * 0.62f}};
        const Vec2 right[4] = {{r.x + r.w - tail, r.y + r.h * 0.25f}, {r.x + r.w, r.y + r.h * 0.25f},
                               {r.x + r.w - tail * 0.35f, r.y + r.h * 0.62f}, {r.x + r.w - tail, r.y + r.h}};
        p.Polygon(left, Color::Hex(0xA8650F) * tint, Color::Hex(0x7A4608) * tint);
        p.Polygon(right, Color::Hex(0xA8650F) * tint, Color::Hex(0x7A4608) * tint);
        const ql::Rect body{r.x + tail * 0.6f, r.y, r.w - tail * 1.2f, r.h * 0.82f};
        p.RoundedRect(body, 10.f, Color::Hex(0xFFD66B) * tint, Color::Hex(0xD98E1C) * tint);
        p.RoundedRectOutline(body, 10.f, 2.5f, Color{1, 1, 1, 0.35f} * tint);
    });
    ql::GameObject& title = UiKit::Element(ribbon, "HeadingTextBox", {0.5f, 0.f}, {0, 0}, {std::min(size.x - 40.f, 460.f) - 80, 52});
    auto& t = UiKit::Label(title, "HeadingText", heading, 28, true, P::Cream);
    t.shadow = 2.f;
    t.shadowColor = Color{0.45f, 0.22f, 0.02f, 0.9f};
    t.wrap = false;
    // Hidden only once everything is in place; the caller activates the panel to show the card.
    panel.SetActive(false);
    return {panel, card};
}

ql::Text& MenuKit::Paragraph(ql::GameObject& card, const std::string& name, const std::string& text, Vec2 offset, Vec2 size,
                             float fontSize, Color color, ql::TextAlign align) {
    // The outer box carries the given name and the text object has "Text" added to it, which
    // matters when looking either up by name.
    ql::GameObject& box = UiKit::Element(card, name, {0.5f, 0.f}, offset, size);
    return UiKit::Label(box, name + "Text", text, fontSize, false, color, align);
}
