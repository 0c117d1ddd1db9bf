/*
 * Builds the result screen that lies over the finished battle, with the vector art it needs. The
 * card holds a win look and a lose look in the same place, a shared table of results and a row of
 * buttons; two modal panels cover it when wanted. The art is drawn by paint functions, with sizes
 * given as fractions of a radius so that they scale with their box. The builder creates the
 * objects first and then gives resultScript pointers to them, and that component decides what is
 * shown. The scene is registered by name at the end.
 */
#include <cmath>
#include <vector>

#include "content/scenes/ResultScenes.h"
#include "content/ui/Pulse.h"
#include "content/ui/UiKit.h"
#include "data/PublicClass.h"
#include "data/holders/levelPlayer.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/saveMap.h"
#include "menus/ResultCounter.h"
#include "menus/ResultStar.h"
#include "menus/resultScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

constexpr float kPi = 3.14159265f;

// Walks round the centre in steps of 36 degrees, using the outer radius for even points and the
// inner one for odd points. It starts at -90, which is straight up because y grows downwards:
// point 0 is (c.x, c.y - outer) and point 1 lies at -54 degrees on the inner circle.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = (-90.f + i * 36.f) * kPi / 180.f;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// A lit star: a warm halo, a gold body with a bright upper facet and a deep outline.
void PaintLitStar(ql::Painter& p, const ql::Rect& r, Color tint, float flash) {
    const Vec2 c = r.Center();
    const float R = r.w * 0.5f;
    // The flash value is expected between 0 and 1. It lifts the halo's alpha from 0.45 at rest to
    // 0.85 at full flash.
    p.Ellipse(c, {R * 1.25f, R * 1.25f}, Color::Hex(0xFFE9A0, 0.45f + 0.4f * flash) * tint, Color::Hex(0xFFE9A0, 0.f) * tint, 48);
    auto body = StarPoints(c, R * 0.95f, R * 0.42f);
    p.Polygon(body, Color::Hex(0xFFE487) * tint, Color::Hex(0xE59A1E) * tint);
    p.PolygonOutline(body, R * 0.07f, Color::Hex(0x9A5A0C) * tint);
    // A half-size star shifted a little up and to the left, which reads as light from above.
    auto facet = StarPoints({c.x - R * 0.05f, c.y - R * 0.08f}, R * 0.5f, R * 0.22f);
    p.Polygon(facet, Color::Hex(0xFFF6D0, 0.75f) * tint, Color::Hex(0xFFF6D0, 0.15f) * tint);
    if (flash > 0.f) {
        // Sparkle rays while the star settles.
        for (int i = 0; i < 8; ++i) {
            // Rays stand at 22.5, 67.5 and so on, 45 degrees apart.
            const float a = (i * 45.f + 22.5f) * kPi / 180.f;
            const Vec2 d{std::cos(a), std::sin(a)};
            // The rays begin at 1.05 R, outside the body's 0.95 R. At full flash they reach 1.5 R,
            // and they shorten and fade together as the flash goes down.
            p.Line(c + d * (R * 1.05f), c + d * (R * (1.05f + 0.45f * flash)), R * 0.06f, Color::Hex(0xFFF3B8, flash) * tint);
        }
    }
}

// An empty star socket.
void PaintStarSlot(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    const float R = r.w * 0.5f;
    // Same radii as the body of the lit star, so a lit star of equal size covers its socket
    // exactly.
    auto body = StarPoints(c, R * 0.95f, R * 0.42f);
    p.Polygon(body, Color::Hex(0x0E0B22, 0.85f) * tint, Color::Hex(0x231C48, 0.85f) * tint);
    p.PolygonOutline(body, R * 0.06f, Color::Hex(0x6C61A8, 0.8f) * tint);
}

// A ribbon banner with notched tails folded behind its body.
void PaintRibbon(ql::Painter& p, const ql::Rect& r, Color top, Color bottom, Color fold, Color tint) {
    // Tail length depends on the height alone, so a wider ribbon gets a longer body and not longer
    // tails. At a height of 92 each tail is about 64 long.
    const float tail = r.h * 0.7f;
    const float y0 = r.y + r.h * 0.22f, y1 = r.y + r.h, mid = (y0 + y1) * 0.5f;
    // The last point is the notch, 40 percent of the way in from the outer edge. On the right tail
    // the notch comes between the two outer corners, to keep the points in order around the shape.
    const Vec2 left[5] = {{r.x, y0}, {r.x + tail, y0}, {r.x + tail, y1}, {r.x, y1}, {r.x + tail * 0.4f, mid}};
    const Vec2 right[5] = {{r.x + r.w - tail, y0}, {r.x + r.w, y0}, {r.x + r.w - tail * 0.4f, mid}, {r.x + r.w, y1},
                           {r.x + r.w - tail, y1}};
    p.Polygon(left, fold * tint, bottom * tint);
    p.Polygon(right, fold * tint, bottom * tint);
    // The body starts 0.7 of a tail in, so it overlaps the inner 0.3 of each tail. It is drawn
    // after them, and that order makes the tails look folded behind. It ends at 82 percent of the
    // height, so the tails hang lower.
    const ql::Rect body{r.x + tail * 0.7f, r.y, r.w - tail * 1.4f, r.h * 0.82f};
    p.RoundedRect(body, 10.f, top * tint, bottom * tint);
    p.RoundedRectOutline(body, 10.f, 3.f, Color{1, 1, 1, 0.35f} * tint);
    // A thin sheen along the top of the body, fading downwards.
    p.RoundedRect({body.x + 14, body.y + 8, body.w - 28, body.h * 0.28f}, 8.f, Color{1, 1, 1, 0.30f} * tint,
                  Color{1, 1, 1, 0.02f} * tint);
}

void PaintCoin(ql::Painter& p, Vec2 c, float R, Color tint) {
    // A darker disc set slightly lower gives the coin its thick edge, so it must be drawn before
    // the face.
    p.Circle(c + Vec2{0, R * 0.12f}, R, Color::Hex(0x9A5A0C) * tint);
    p.Ellipse(c, {R, R}, Color::Hex(0xFFE487) * tint, Color::Hex(0xE59A1E) * tint, 32);
    p.Arc(c, R * 0.62f, R * 0.74f, 0, 360, Color::Hex(0xB8741A) * tint, 32);
    p.Capsule(c + Vec2{0, -R * 0.3f}, c + Vec2{0, R * 0.3f}, R * 0.12f, Color::Hex(0xB8741A) * tint);
}

void PaintHeart(ql::Painter& p, Vec2 c, float R, Color tint) {
    const Color top = Color::Hex(0xFF7A8A) * tint, bottom = Color::Hex(0xC8283E) * tint;
    // The two lobes use one flat colour, the same as the top of the triangle's gradient, so that
    // no seam shows where they meet. Their centres are 0.9 R apart with a radius of 0.55 R, so
    // they overlap in the middle.
    p.Ellipse(c + Vec2{-R * 0.45f, -R * 0.2f}, {R * 0.55f, R * 0.55f}, top, top, 24);
    p.Ellipse(c + Vec2{R * 0.45f, -R * 0.2f}, {R * 0.55f, R * 0.55f}, top, top, 24);
    const Vec2 tip[3] = {{c.x - R * 0.98f, c.y - R * 0.05f}, {c.x + R * 0.98f, c.y - R * 0.05f}, {c.x, c.y + R * 0.95f}};
    p.Polygon(tip, top, bottom);
    p.Ellipse(c + Vec2{-R * 0.5f, -R * 0.38f}, {R * 0.18f, R * 0.12f}, Color{1, 1, 1, 0.6f} * tint, Color{1, 1, 1, 0.f} * tint, 16);
}

void PaintHourglass(ql::Painter& p, Vec2 c, float R, Color tint) {
    const Color frame = Color::Hex(0x8B5A2B) * tint, glass = Color::Hex(0xBFE6FF, 0.85f) * tint, sand = Color::Hex(0xF6C453) * tint;
    p.Capsule(c + Vec2{-R * 0.7f, -R * 0.9f}, c + Vec2{R * 0.7f, -R * 0.9f}, R * 0.14f, frame);
    p.Capsule(c + Vec2{-R * 0.7f, R * 0.9f}, c + Vec2{R * 0.7f, R * 0.9f}, R * 0.14f, frame);
    // Both glass triangles have a corner at the centre, which forms the neck.
    const Vec2 upper[3] = {{c.x - R * 0.55f, c.y - R * 0.78f}, {c.x + R * 0.55f, c.y - R * 0.78f}, {c.x, c.y}};
    const Vec2 lower[3] = {{c.x, c.y}, {c.x + R * 0.55f, c.y + R * 0.78f}, {c.x - R * 0.55f, c.y + R * 0.78f}};
    p.Polygon(upper, glass);
    p.Polygon(lower, glass);
    // Sand is drawn over the glass: the upper part is filled to about half its height, and the
    // lower part is a mound whose tip stays 0.4 R below the neck.
    const Vec2 sandTop[3] = {{c.x - R * 0.28f, c.y - R * 0.38f}, {c.x + R * 0.28f, c.y - R * 0.38f}, {c.x, c.y}};
    const Vec2 sandBottom[3] = {{c.x, c.y + R * 0.4f}, {c.x + R * 0.5f, c.y + R * 0.74f}, {c.x - R * 0.5f, c.y + R * 0.74f}};
    p.Polygon(sandTop, sand);
    p.Polygon(sandBottom, sand);
}

void PaintSword(ql::Painter& p, Vec2 c, float R, Color tint) {
    // The sword is laid out directly along the diagonal, with its tip at the upper right, so no
    // rotation is needed. Guard, grip and pommel follow towards the lower left, overlapping the
    // base of the blade.
    const Vec2 blade[5] = {{c.x + R * 0.75f, c.y - R * 0.75f}, {c.x + R * 0.5f, c.y - R * 0.72f}, {c.x - R * 0.32f, c.y + R * 0.1f},
                           {c.x - R * 0.1f, c.y + R * 0.32f}, {c.x + R * 0.72f, c.y - R * 0.5f}};
    p.Polygon(blade, Color::Hex(0xEEF3FF) * tint, Color::Hex(0x8EA3C7) * tint);
    p.Capsule(c + Vec2{-R * 0.5f, -R * 0.02f}, c + Vec2{-R * 0.02f, R * 0.5f}, R * 0.11f, Color::Hex(0xF6C453) * tint);
    p.Capsule(c + Vec2{-R * 0.3f, R * 0.3f}, c + Vec2{-R * 0.7f, R * 0.7f}, R * 0.1f, Color::Hex(0x6B3E1F) * tint);
    p.Circle(c + Vec2{-R * 0.76f, R * 0.76f}, R * 0.13f, Color::Hex(0xF6C453) * tint);
}

void PaintCrown(ql::Painter& p, Vec2 c, float R, Color tint) {
    // Runs from the lower left corner over the three peaks to the lower right; closing the shape
    // makes the flat base.
    const Vec2 crown[7] = {{c.x - R * 0.9f, c.y + R * 0.55f}, {c.x - R * 0.95f, c.y - R * 0.5f}, {c.x - R * 0.45f, c.y - R * 0.05f},
                           {c.x, c.y - R * 0.75f},           {c.x + R * 0.45f, c.y - R * 0.05f}, {c.x + R * 0.95f, c.y - R * 0.5f},
                           {c.x + R * 0.9f, c.y + R * 0.55f}};
    p.Polygon(crown, Color::Hex(0xFFE487) * tint, Color::Hex(0xE59A1E) * tint);
    p.PolygonOutline(crown, R * 0.08f, Color::Hex(0x9A5A0C) * tint);
    p.Circle({c.x, c.y + R * 0.2f}, R * 0.14f, Color::Hex(0xE0524B) * tint);
    // A bead on each peak. The middle peak is higher, so its bead sits at 0.78 R against 0.52 R at
    // the sides. Comparing with 0 is exact here because x takes the literal values of the list.
    for (float x : {-0.95f, 0.f, 0.95f}) p.Circle({c.x + R * x, c.y - (x == 0.f ? R * 0.78f : R * 0.52f)}, R * 0.12f, Color::Hex(0xFFF3B8) * tint);
}

void PaintPlay(ql::Painter& p, Vec2 c, float R, Color tint) {
    p.Circle(c, R, Color{1, 1, 1, 0.95f} * tint);
    // The triangle reaches 0.5 R to the right but 0.3 R to the left. This puts its centre of mass
    // close to the middle of the disc, where it looks centred.
    const Vec2 tri[3] = {{c.x - R * 0.3f, c.y - R * 0.45f}, {c.x + R * 0.5f, c.y}, {c.x - R * 0.3f, c.y + R * 0.45f}};
    p.Polygon(tri, Color::Hex(0x7B3FD0) * tint);
}

// Sun rays turning slowly behind the stars of a win.
void PaintRays(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    // Twelve degrees per second, so a full turn takes 30 seconds. The angle comes straight from
    // the clock, and no state is kept between draws.
    const float spin = static_cast<float>(ql::Time::unscaledTime()) * 12.f;
    const float R = r.w * 0.5f;
    for (int i = 0; i < 14; ++i) {
        // Fourteen rays are about 25.7 degrees apart and 10 degrees wide, which leaves gaps of
        // about 15.7 degrees.
        const float a0 = (spin + i * (360.f / 14.f)) * kPi / 180.f;
        const float a1 = a0 + 10.f * kPi / 180.f;
        const Vec2 tri[3] = {c, {c.x + R * std::cos(a0), c.y + R * std::sin(a0)}, {c.x + R * std::cos(a1), c.y + R * std::sin(a1)}};
        // Colour is given per corner, so each ray fades from alpha 0.28 at the centre to nothing
        // at its outer end.
        p.AddTriangle(tri[0], Color::Hex(0xFFE9A0, 0.28f) * tint, tri[1], Color::Hex(0xFFE9A0, 0.f) * tint, tri[2],
                      Color::Hex(0xFFE9A0, 0.f) * tint);
    }
}

// A cracked shield with a broken blade: the emblem of a lost fight.
void PaintFallenEmblem(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    const float R = r.h * 0.45f;
    p.Ellipse(c, {R * 1.5f, R * 1.2f}, Color::Hex(0xE0524B, 0.18f) * tint, Color::Hex(0xE0524B, 0.f) * tint, 48);
    const Vec2 shield[7] = {{c.x - R * 0.75f, c.y - R * 0.8f}, {c.x, c.y - R * 0.95f}, {c.x + R * 0.75f, c.y - R * 0.8f},
                            {c.x + R * 0.7f, c.y + R * 0.1f},  {c.x, c.y + R * 0.95f}, {c.x - R * 0.7f, c.y + R * 0.1f},
                            {c.x - R * 0.75f, c.y - R * 0.8f}};
    // The array repeats its first corner as a seventh point. The span takes six, because the
    // polygon closes by itself and a doubled corner would add an edge of no length.
    p.Polygon(std::span<const Vec2>(shield, 6), Color::Hex(0x6A6F88) * tint, Color::Hex(0x34374A) * tint);
    p.PolygonOutline(std::span<const Vec2>(shield, 6), R * 0.06f, Color::Hex(0x1B1C28) * tint);
    // The crack.
    const Vec2 crack[6] = {{c.x + R * 0.05f, c.y - R * 0.92f}, {c.x - R * 0.12f, c.y - R * 0.45f}, {c.x + R * 0.12f, c.y - R * 0.1f},
                           {c.x - R * 0.08f, c.y + R * 0.3f},  {c.x + R * 0.1f, c.y + R * 0.6f},  {c.x, c.y + R * 0.9f}};
    // The final false leaves the line open, so the lower end of the crack is not joined back to
    // its top.
    p.PolygonOutline(crack, R * 0.07f, Color::Hex(0x14141E) * tint, false);
    // Two halves of a blade crossing in front.
    p.Capsule(c + Vec2{-R * 1.05f, R * 0.75f}, c + Vec2{-R * 0.25f, R * 0.05f}, R * 0.08f, Color::Hex(0xC9D2E6) * tint);
    p.Capsule(c + Vec2{R * 0.2f, -R * 0.2f}, c + Vec2{R * 0.85f, -R * 0.75f}, R * 0.08f, Color::Hex(0xC9D2E6) * tint);
    // The guard, laid across the outer end of the lower blade half.
    p.Capsule(c + Vec2{-R * 1.15f, R * 0.55f}, c + Vec2{-R * 0.85f, R * 0.95f}, R * 0.07f, Color::Hex(0xB8741A) * tint);
}

ql::Image& Art(ql::GameObject& parent, const std::string& name, Vec2 at, Vec2 offset, Vec2 size,
               std::function<void(ql::Painter&, const ql::Rect&, Color)> paint) {
    // The image is returned so that a caller can adjust it further, as the win rays do with their
    // colour.
    return UiKit::Painted(UiKit::Element(parent, name, at, offset, size), std::move(paint));
}

// A star socket and its lit star (hidden until the screen shows it).
ql::GameObject& StarPair(ql::GameObject& parent, int index, Vec2 offset, float size, float delay) {
    // The socket is an object of its own, so it stays visible while the star over it is hidden.
    Art(parent, "StarSlot" + std::to_string(index), {0.5f, 0.f}, offset, {size, size}, PaintStarSlot);
    ql::GameObject& star = UiKit::Element(parent, "Star" + std::to_string(index), {0.5f, 0.f}, offset, {size, size});
    auto& pop = star.AddComponent<ResultStar>();
    // Wait before this star's turn, which lets the three appear one after another.
    pop.delay = delay;
    auto& img = star.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::None;
    img.raycastTarget = false;
    // The paint function keeps a pointer to the component, which is on the same object as the
    // image, so it can read the progress at each draw.
    ResultStar* popRef = &pop;
    img.paint = [popRef](ql::Painter& p, const ql::Rect& r, Color tint) {
        const float k = popRef->progress();
        // The flash is on only while the progress lies strictly between 0 and 1, and it fades as
        // the star settles: progress 0.25 gives 0.75. Before the start and after the end it is 0,
        // so no rays are drawn.
        PaintLitStar(p, r, tint, k > 0.f && k < 1.f ? 1.f - k : 0.f);
    };
    star.SetActive(false);
    return star;
}

// One cell of the result table: icon, caption and the value (the source text the screen writes
// plus the display that counts it up).
ql::Text& StatCell(ql::GameObject& parent, const std::string& textName, const std::string& caption, Vec2 offset, float width,
                   std::function<void(ql::Painter&, Vec2, float, Color)> icon, float delay, const std::string& unit = {},
                   bool highlight = false) {
    const float h = 52.f;
    ql::GameObject& cell = UiKit::Element(parent, "Cell" + textName, {0.f, 0.f}, offset, {width, h});
    auto& bg = cell.AddComponent<ql::Image>();
    bg.shape = ql::Image::Shape::Rounded;
    bg.cornerRadius = 16.f;
    bg.color = highlight ? P::Gold.WithAlpha(0.2f) : Color{1, 1, 1, 0.07f};
    bg.outlineWidth = 2.f;
    bg.outlineColor = highlight ? P::Gold.WithAlpha(0.65f) : Color{1, 1, 1, 0.08f};
    bg.raycastTarget = false;
    Art(cell, "Icon", {0.f, 0.5f}, {12, 0}, {36, 36},
        [icon](ql::Painter& p, const ql::Rect& r, Color tint) { icon(p, r.Center(), r.w * 0.45f, tint); });
    ql::GameObject& cap = UiKit::Element(cell, "Caption", {0.f, 0.5f}, {58, 0}, {width - 70, h});
    UiKit::Label(cap, "CaptionText", caption, 19, highlight, highlight ? P::Gold : Color::Hex(0xD9D0F0), ql::TextAlign::Left);

    ql::GameObject& value = UiKit::Element(cell, textName, {1.f, 0.5f}, {-16, 0}, {width * 0.5f, h});
    // Two texts are made for one value. The source holds the final number as plain text, starting
    // at 0, and the shown label is what ResultCounter writes to as it counts.
    auto& source = value.AddComponent<ql::Text>();
    source.text = std::to_string(0);
    source.fontSize = 26;
    source.bold = true;
    source.alignment = ql::TextAlign::Right;
    source.color = P::Cream;
    auto& shown = UiKit::Label(value, textName + "Shown", "", highlight ? 28.f : 26.f, true, highlight ? P::Gold : P::Cream,
                               ql::TextAlign::Right);
    shown.shadow = 2.f;
    auto& counter = value.AddComponent<ResultCounter>();
    counter.source = &source;
    counter.display = &shown;
    // Seconds are not shared between cells; the caller gives each its own delay so that the counts
    // start in turn.
    counter.delay = delay;
    counter.unit = unit;
    // The source is returned and not the shown label, because the screen must write the number
    // where the counter reads it.
    return source;
}

ql::Button& Pill(ql::GameObject& parent, const std::string& name, const std::string& label, Vec2 at, Vec2 offset, Vec2 size,
                 Color top, Color bottom) {
    return UiKit::PillButton(parent, name, label, at, offset, size, top, bottom);
}

// A modal question over the result card.
ql::GameObject& Modal(ql::GameObject& canvas, const std::string& name, Vec2 size, ql::GameObject*& card) {
    // Covers the whole canvas with a dim layer, so the card under it is shaded while the question
    // is open. The card is handed back through the pointer reference, which is overwritten
    // whatever it held, and the panel is returned for showing and hiding. It starts hidden.
    ql::GameObject& panel = UiKit::Fill(canvas, name);
    auto& dim = panel.AddComponent<ql::Image>();
    dim.color = Color{0.02f, 0.01f, 0.06f, 0.6f};
    card = &UiKit::Element(panel, name + "Card", {0.5f, 0.5f}, {0, 0}, size);
    UiKit::Panel(*card, Color::Hex(0x3A2F6E), Color::Hex(0x1E1840), 26.f).outlineColor = P::Gold.WithAlpha(0.5f);
    panel.SetActive(false);
    return panel;
}
}  // namespace

// Later children lie above earlier ones, so the order of building matters: backdrop, result card,
// then the two modal panels. Both looks are built on every call, and the choice between them is
// left to resultScript.
void BuildWinLoseMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "WinLoseCanvas", 100);
    // The battle stays visible, darkened; the backdrop takes every tap meant for it.
    auto& backdrop = UiKit::Fill(canvas, "Backdrop").AddComponent<ql::Image>();
    backdrop.color = Color{0.03f, 0.02f, 0.09f, 0.62f};

    // The card is 720 by 610. Offsets of its children count from the anchor given to each, so a y
    // of -26 at the bottom edge means 26 up.
    ql::GameObject& card = UiKit::Element(canvas, "ResultCard", {0.5f, 0.5f}, {0, 20}, {720, 610});
    UiKit::Panel(card, Color::Hex(0x2E2658, 0.97f), Color::Hex(0x15112E, 0.98f), 30.f).outlineColor = Color{1, 1, 1, 0.16f};

    // ---- the win look: rays, a gold ribbon, three star sockets --------------------------------
    ql::GameObject& win = UiKit::Fill(card, "PanelWin");
    // Added first so that the ribbon and stars come over it. The box starts at -116 and is 560
    // high, so the rays turn about y 164, which is also the centre of the middle star at 102 + 62.
    Art(win, "WinRays", {0.5f, 0.f}, {0, -116}, {560, 560}, PaintRays).color = ql::Colors::White;
    Art(win, "WinRibbon", {0.5f, 0.f}, {0, 8}, {560, 92}, [](ql::Painter& p, const ql::Rect& r, Color tint) {
        PaintRibbon(p, r, Color::Hex(0xFFD66B), Color::Hex(0xD98E1C), Color::Hex(0xA8650F), tint);
    });
    ql::GameObject& winTitle = UiKit::Element(win, "WinTitle", {0.5f, 0.f}, {0, 0}, {440, 76});
    auto& wt = UiKit::Label(winTitle, "WinTitleText", "VICTORY!", 46, true, P::Cream);
    wt.shadow = 3.f;
    wt.shadowColor = Color{0.45f, 0.22f, 0.02f, 0.9f};
    StarPair(win, 1, {-136, 122}, 96, 0.35f);
    StarPair(win, 3, {136, 122}, 96, 1.05f);
    // The larger middle star is built last, so it lies over the halos of its neighbours. The
    // delays 0.35, 0.7 and 1.05 still light the stars from left to right, whatever the order of
    // building.
    StarPair(win, 2, {0, 102}, 124, 0.7f);
    ql::GameObject& levelBox = UiKit::Element(win, "WinLevel", {0.5f, 0.f}, {0, 230}, {400, 28});
    // The level number is read once, while the screen is being built, so it must already be set by
    // then.
    UiKit::Label(levelBox, "WinLevelText", "Level " + std::to_string(PublicClass::level) + " cleared", 20, false,
                 Color{1, 1, 1, 0.7f});

    // ---- the lose look: a grey-red ribbon and the fallen emblem --------------------------------
    ql::GameObject& lose = UiKit::Fill(card, "PanelLose");
    Art(lose, "LoseRibbon", {0.5f, 0.f}, {0, 8}, {560, 92}, [](ql::Painter& p, const ql::Rect& r, Color tint) {
        PaintRibbon(p, r, Color::Hex(0xB5525A), Color::Hex(0x6E2A33), Color::Hex(0x4A1B22), tint);
    });
    ql::GameObject& loseTitle = UiKit::Element(lose, "LoseTitle", {0.5f, 0.f}, {0, 0}, {440, 76});
    auto& lt = UiKit::Label(loseTitle, "LoseTitleText", "DEFEAT", 46, true, Color::Hex(0xF3E3E6));
    lt.shadow = 3.f;
    lt.shadowColor = Color{0.2f, 0.02f, 0.05f, 0.9f};
    Art(lose, "LoseEmblem", {0.5f, 0.f}, {0, 150}, {300, 230}, PaintFallenEmblem);
    ql::GameObject& loseMsg = UiKit::Element(lose, "LoseMessage", {0.5f, 0.f}, {0, 400}, {560, 70});
    UiKit::Label(loseMsg, "LoseMessageText", "Your hero has fallen. Upgrade your stats and skills, then try again!", 22,
                 false, Color::Hex(0xE6DDF5));
    ql::GameObject& loseLevel = UiKit::Element(lose, "LoseLevel", {0.5f, 0.f}, {0, 112}, {400, 30});
    UiKit::Label(loseLevel, "LoseLevelText", "Level " + std::to_string(PublicClass::level), 22, true, Color{1, 1, 1, 0.7f});

    // ---- the results (won levels only) ----------------------------------------------------------
    ql::GameObject& content = UiKit::Element(card, "ContentWinLose", {0.5f, 0.f}, {0, 262}, {580, 250});
    // Two columns of 275 with a gap of 10, in rows 60 apart. The delays grow by 0.2 per cell, so
    // the values start counting in reading order.
    ql::Text& gold = StatCell(content, "txtGold", "Gold", {10, 0}, 275, PaintCoin, 0.3f);
    ql::Text& score = StatCell(content, "txtScore", "Score", {295, 0}, 275, PaintSword, 0.5f);
    ql::Text& bonus = StatCell(content, "txtBonus", "Time bonus", {10, 60}, 275, PaintHourglass, 0.7f);
    // The unit is passed to the counter and kept out of the source text, which stays a plain
    // number.
    ql::Text& hearth = StatCell(content, "txtHearth", "Health", {295, 60}, 275, PaintHeart, 0.9f, "%");
    // Spans both columns, 275 + 10 + 275 = 560, and is highlighted as the total. Its delay is the
    // longest, so it starts last.
    ql::Text& high = StatCell(content, "txtHightScore", "Total score", {10, 120}, 560, PaintCrown, 1.1f, {}, true);
    auto& video = Pill(content, "btnVideo", "", {0.5f, 0.f}, {0, 190}, {430, 48}, Color::Hex(0x9B5CF0), Color::Hex(0x5B2AA8));
    // Relies on the pill having a child named Text that holds its label; the result is used at
    // once, so renaming that child would break this line.
    ql::Text* videoText = video.gameObject().FindChild("Text")->GetComponent<ql::Text>();
    videoText->fontSize = 20;
    videoText->text = "Watch a video: x2 gold";
    Art(video.gameObject(), "PlayIcon", {0.f, 0.5f}, {14, 0}, {30, 30},
        [](ql::Painter& p, const ql::Rect& r, Color tint) { PaintPlay(p, r.Center(), r.w * 0.5f, tint); });

    // ---- buttons ----------------------------------------------------------------------------------
    const Color menuTop = Color::Hex(0x5A6AA8), menuBottom = Color::Hex(0x323C70);
    // Three buttons 200 wide, centred at -232, 0 and 232, leave gaps of 32.
    auto& winMenu = Pill(win, "btnMenu", "Menu", {0.5f, 1.f}, {-232, -26}, {200, 70}, menuTop, menuBottom);
    auto& replay = Pill(win, "btnReplay", "Replay", {0.5f, 1.f}, {0, -26}, {200, 70}, P::Gold, P::GoldDeep);
    // A child of the card, unlike its two neighbours, so hiding the win panel does not hide it. It
    // covers x 132 to 332 from the middle and Try again covers 20 to 240, so the two must not be
    // shown together.
    auto& next = Pill(card, "btnContinue", "Next", {0.5f, 1.f}, {232, -26}, {200, 70}, P::Green, P::GreenDeep);
    next.gameObject().AddComponent<Pulse>().minAlpha = 0.85f;
    auto& loseMenu = Pill(lose, "btnMenuLose", "Menu", {0.5f, 1.f}, {-130, -26}, {220, 70}, menuTop, menuBottom);
    auto& retry = Pill(lose, "btnRetry", "Try again", {0.5f, 1.f}, {130, -26}, {220, 70}, P::Green, P::GreenDeep);

    // ---- the like prompt and the rating panel -----------------------------------------------------
    ql::GameObject* likeCard = nullptr;
    // Added to the canvas after the result card, so that it lies over the card.
    ql::GameObject& like = Modal(canvas, "PanelLikeGame", {540, 320}, likeCard);
    Art(*likeCard, "LikeHeart", {0.5f, 0.f}, {0, 64}, {80, 80},
        [](ql::Painter& p, const ql::Rect& r, Color tint) { PaintHeart(p, r.Center(), r.w * 0.5f, tint); });
    ql::GameObject& likeQ = UiKit::Element(*likeCard, "LikeQuestion", {0.5f, 0.f}, {0, 140}, {480, 50});
    UiKit::Label(likeQ, "LikeQuestionText", "Enjoying Quillon?", 34, true, P::Gold).shadow = 2.f;
    auto& yes = Pill(*likeCard, "btnYesLike", "Yes, I love it!", {0.5f, 1.f}, {-120, -54}, {220, 64}, P::Green, P::GreenDeep);
    auto& no = Pill(*likeCard, "btnNoLike", "Not really", {0.5f, 1.f}, {120, -54}, {220, 64}, menuTop, menuBottom);

    ql::GameObject* rateCard = nullptr;
    ql::GameObject& rate = Modal(canvas, "PanelRate", {580, 340}, rateCard);
    for (int i = 0; i < 5; ++i)
        Art(*rateCard, "RateStar" + std::to_string(i + 1), {0.5f, 0.f}, {(i - 2) * 78.f, 70}, {64, 64},
            [](ql::Painter& p, const ql::Rect& r, Color tint) { PaintLitStar(p, r, tint, 0.f); });
    ql::GameObject& rateQ = UiKit::Element(*rateCard, "RateQuestion", {0.5f, 0.f}, {0, 160}, {520, 80});
    UiKit::Label(rateQ, "RateQuestionText", "Thank you! Would you rate Quillon five stars?", 26, true, P::Cream);
    auto& rateNow = Pill(*rateCard, "btnRateNow", "Rate now", {0.5f, 1.f}, {-125, -54}, {220, 64}, P::Gold, P::GoldDeep);
    auto& rateLater = Pill(*rateCard, "btnRateLater", "Later", {0.5f, 1.f}, {125, -54}, {220, 64}, menuTop, menuBottom);

    // ---- the screen's behaviour and its records -------------------------------------------------------
    canvas.AddComponent<mc>();
    canvas.AddComponent<saveMap>();
    canvas.AddComponent<player>();
    canvas.AddComponent<levelPlayer>();
    canvas.AddComponent<ql::AudioSource>();
    auto& result = canvas.AddComponent<resultScript>();
    // These are the source texts that StatCell returned; a number written to one of them reaches
    // the screen through its counter.
    result.txtGold = &gold;
    result.txtScore = &score;
    result.txtBonus = &bonus;
    result.txtHearth = &hearth;
    result.txtHightScore = &high;
    result.txtVideo = videoText;
    result.PanelWin = &win;
    result.PanelLose = &lose;
    result.ContentWinLose = &content;
    result.PanelLikeGame = &like;
    result.PanelRate = &rate;
    // The stars are found by the names StarPair gives them, Star followed by the index. The
    // sockets are named StarSlot, so the names do not clash.
    result.Star1 = win.FindChild("Star1");
    result.Star2 = win.FindChild("Star2");
    result.Star3 = win.FindChild("Star3");
    result.btnContinue = &next.gameObject();
    result.btnVideo = &video;

    // Replay and Try again share one handler, and the argument tells it which of the two was
    // pressed.
    replay.AddListener([&result] { result.ReplayClick(1); });
    retry.AddListener([&result] { result.ReplayClick(2); });
    // The menu buttons of both looks lead to the same operation. As elsewhere, the string must
    // match a name that the component offers.
    winMenu.AddOperation(result, "SelectLevel");
    loseMenu.AddOperation(result, "SelectLevel");
    next.AddOperation(result, "SelectMain");
    video.AddOperation(result, "PlayVideo");
    yes.AddOperation(result, "PressYesLike");
    no.AddOperation(result, "PressNoLike");
    rateNow.AddOperation(result, "PressRateNow");
    rateLater.AddOperation(result, "PressRateLater");
}

// Has to run before the screen is requested by its name. It stores the builder without calling it,
// and registers the ad templates in the same step.
void RegisterResultScenes() {
    ql::SceneRegistry::RegisterScene("winloseMenu", BuildWinLoseMenuScene);
    RegisterAdTemplates();
}
