/*
 * Draws item and stat icons in code. ForItem and ForStat only choose: they return a paint function
 * that holds its few parameters by value and draws later, when it is given a painter, a rectangle
 * and a tint. The icons composed here turn the rectangle into a Frame and add shapes from back to
 * front, so the order of the calls matters. Colours pass through the tint, which lets the caller
 * recolour or fade a whole icon. Coordinates given to the frame lie between -1 and 1, with y
 * pointing down.
 */
#include "content/items/ItemIcons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/ui/MenuIcons.h"
#include "content/ui/IconFrame.h"
#include "platform/render/Painter.h"

namespace ItemIcons {
namespace {
using ql::Color;
using ql::Painter;
using ql::Rect;
using ql::Vec2;
using IconFrame::C;
using IconFrame::Frame;

constexpr unsigned kInk = 0x1B1630;

// Each hero kind's colours (light, deep), by IdMC 1..5.
struct KindColours {
    unsigned light, deep;
};
// Entry 0 is the neutral pair for an unknown kind, so the real kinds can be indexed by IdMC
// without subtracting 1.
constexpr std::array<KindColours, 6> kKinds = {{
    {0xCCCCCC, 0x777777},  // no kind
    {0x8FB8FF, 0x2E58B8},  // Blade Warden
    {0x9BE38A, 0x2F8A3B},  // Wind Ranger
    {0xD8DCE4, 0x50545C},  // Iron Bulwark
    {0xFF9E6B, 0xB2401C},  // Ember Gunner
    {0xC9A0FF, 0x5C2FA8},  // Star Mage
}};

// Out-of-range ids, negative ones included, fall back to entry 0 instead of reading outside the
// array.
const KindColours& Kind(int idMC) { return kKinds[(idMC >= 1 && idMC <= 5) ? idMC : 0]; }

// A round tile in the kind's colours behind an item.
void Plate(Painter& p, const Frame& f, const KindColours& k, Color t) {
    p.Ellipse(f.c, {f.s * 0.95f, f.s * 0.95f}, C(k.light, t, 0.55f), C(k.deep, t, 0.85f), 36);
    // The ring spans 0.88 to 0.96 and so covers the disc's edge at 0.95.
    p.Arc(f.c, f.s * 0.88f, f.s * 0.96f, 0, 360, C(kInk, t, 0.8f), 36);
}

// The kind's crest: a small mark that tells armour and boots of different kinds apart.
void Crest(Painter& p, Vec2 at, float s, int idMC, Color t) {
    // Here s is already a length in the painter's units, not a share of the frame: the crest on
    // armour gets 0.28 of f.s.
    const Color gold = C(0xF6C453, t), ink = C(kInk, t);
    switch (idMC) {
        case 1: p.Line(at + Vec2{0, -s}, at + Vec2{0, s}, s * 0.35f, gold); p.Line(at + Vec2{-s * 0.6f, -s * 0.3f}, at + Vec2{s * 0.6f, -s * 0.3f}, s * 0.3f, gold); break;
        case 2: { const Vec2 leaf[4] = {at + Vec2{0, -s}, at + Vec2{s * 0.6f, 0}, at + Vec2{0, s}, at + Vec2{-s * 0.6f, 0}}; p.Polygon(leaf, gold); break; }
        case 3: p.Circle(at, s * 0.8f, gold); p.Circle(at, s * 0.4f, ink); break;
        case 4: { const Vec2 fl[3] = {at + Vec2{0, -s}, at + Vec2{s * 0.7f, s * 0.7f}, at + Vec2{-s * 0.7f, s * 0.7f}}; p.Polygon(fl, gold); break; }
        // Two thin diamonds, one upright and one lying, cross into a four-pointed star.
        case 5: { const Vec2 st[4] = {at + Vec2{0, -s}, at + Vec2{s * 0.25f, 0}, at + Vec2{0, s}, at + Vec2{-s * 0.25f, 0}}; p.Polygon(st, gold); const Vec2 st2[4] = {at + Vec2{-s, 0}, at + Vec2{0, s * 0.25f}, at + Vec2{s, 0}, at + Vec2{0, -s * 0.25f}}; p.Polygon(st2, gold); break; }
        default: p.Circle(at, s * 0.5f, gold);
    }
}

void Sword(Painter& p, const Frame& f, Color t) {
    const Vec2 blade[4] = {f.At(-0.55f, 0.55f), f.At(0.55f, -0.7f), f.At(0.7f, -0.55f), f.At(-0.45f, 0.65f)};
    p.Polygon(blade, C(0xF4F7FF, t), C(0x9AA6C8, t));
    p.PolygonOutline(blade, f.s * 0.06f, C(kInk, t));
    p.Line(f.At(-0.7f, 0.3f), f.At(-0.3f, 0.7f), f.s * 0.16f, C(0xF6C453, t));
    p.Line(f.At(-0.55f, 0.55f), f.At(-0.8f, 0.8f), f.s * 0.13f, C(0x6B3E1E, t));
}

void Bow(Painter& p, const Frame& f, Color t) {
    p.Arc(f.At(-0.3f, 0.f), f.s * 0.72f, f.s * 0.86f, -70, 70, C(0x8A5A1E, t), 20);
    // The string joins the ends of the bow: 0.342 is the cosine of 70 degrees, and 0.81 is about
    // 0.86 times its sine. It stands at x = -0.006; a change to the arc's angle or outer radius
    // has to be made here too.
    p.Line(f.At(-0.3f + 0.86f * 0.342f, -0.81f), f.At(-0.3f + 0.86f * 0.342f, 0.81f), f.s * 0.04f, C(0xFFF4DC, t));
    p.Line(f.At(-0.75f, 0.f), f.At(0.8f, 0.f), f.s * 0.07f, C(0xC9A06B, t));
    const Vec2 head[3] = {f.At(0.95f, 0.f), f.At(0.7f, -0.14f), f.At(0.7f, 0.14f)};
    p.Polygon(head, C(0xE6EEFF, t));
}

void Mace(Painter& p, const Frame& f, Color t) {
    p.Line(f.At(-0.6f, 0.7f), f.At(0.2f, -0.1f), f.s * 0.14f, C(0x6B3E1E, t));
    const Vec2 head = f.At(0.32f, -0.3f);
    for (int i = 0; i < 8; ++i) {
        const float a = i * 3.14159265f / 4.f;
        // Eight spikes, 45 degrees apart. They reach 0.5 from the centre and the ball drawn next
        // covers 0.36, so 0.14 of each shows.
        p.Line(head, head + Vec2{std::cos(a), std::sin(a)} * f.s * 0.5f, f.s * 0.12f, C(0x6A6F80, t));
    }
    p.Circle(head, f.s * 0.36f, C(0xB8BFD0, t));
    p.Arc(head, f.s * 0.3f, f.s * 0.37f, 0, 360, C(kInk, t), 24);
}

void Gun(Painter& p, const Frame& f, Color t) {
    // RoundedRect takes absolute coordinates, hence f.c and f.s in place of At. The barrel ends at
    // y = -0.03 and the grip starts at -0.05, so no gap shows between them.
    p.RoundedRect({f.c.x - f.s * 0.75f, f.c.y - f.s * 0.35f, f.s * 1.5f, f.s * 0.32f}, f.s * 0.08f, C(0x9AA6C8, t), C(0x5A6380, t));
    const Vec2 grip[4] = {f.At(-0.6f, -0.05f), f.At(-0.2f, -0.05f), f.At(-0.35f, 0.65f), f.At(-0.75f, 0.6f)};
    p.Polygon(grip, C(0x8A5A1E, t), C(0x5A3412, t));
    p.Circle(f.At(0.82f, -0.2f), f.s * 0.1f, C(0xFF9E6B, t));
    p.Line(f.At(-0.1f, 0.1f), f.At(0.05f, 0.3f), f.s * 0.07f, C(kInk, t));
}

void Staff(Painter& p, const Frame& f, Color t) {
    p.Line(f.At(-0.55f, 0.85f), f.At(0.35f, -0.45f), f.s * 0.12f, C(0x8A5A1E, t));
    // The glow fades out to alpha 0 at its rim, and the white core must come after it to stay
    // bright.
    p.Ellipse(f.At(0.45f, -0.6f), {f.s * 0.42f, f.s * 0.42f}, C(0xE6D4FF, t, 0.8f), C(0x9B5CFF, t, 0.f), 24);
    p.Circle(f.At(0.45f, -0.6f), f.s * 0.2f, C(0xFFFFFF, t));
}

void Armour(Painter& p, const Frame& f, int idMC, Color t) {
    const KindColours& k = Kind(idMC);
    const Vec2 body[8] = {f.At(-0.35f, -0.75f), f.At(0.35f, -0.75f), f.At(0.8f, -0.45f), f.At(0.6f, 0.f),
                          f.At(0.45f, 0.8f),    f.At(-0.45f, 0.8f),  f.At(-0.6f, 0.f),   f.At(-0.8f, -0.45f)};
    p.Polygon(body, C(k.light, t), C(k.deep, t));
    p.PolygonOutline(body, f.s * 0.07f, C(kInk, t));
    p.Line(f.At(-0.2f, -0.72f), f.At(0.f, -0.45f), f.s * 0.06f, C(kInk, t));
    p.Line(f.At(0.2f, -0.72f), f.At(0.f, -0.45f), f.s * 0.06f, C(kInk, t));
    Crest(p, f.At(0.f, 0.12f), f.s * 0.28f, idMC, t);
}

void Boots(Painter& p, const Frame& f, int idMC, Color t) {
    const KindColours& k = Kind(idMC);
    const Vec2 boot[6] = {f.At(-0.45f, -0.8f), f.At(0.1f, -0.8f), f.At(0.1f, 0.35f),
                          f.At(0.8f, 0.45f),   f.At(0.8f, 0.8f),  f.At(-0.45f, 0.8f)};
    p.Polygon(boot, C(k.light, t), C(k.deep, t));
    p.PolygonOutline(boot, f.s * 0.07f, C(kInk, t));
    p.Line(f.At(-0.5f, 0.62f), f.At(0.85f, 0.62f), f.s * 0.1f, C(kInk, t, 0.8f));
    // The boot's shaft runs from -0.45 to 0.1, so x = -0.17 puts the crest about in its middle.
    Crest(p, f.At(-0.17f, -0.2f), f.s * 0.22f, idMC, t);
}

void Flask(Painter& p, const Frame& f, unsigned liquid, Color t) {
    p.Circle(f.At(0.f, 0.25f), f.s * 0.6f, C(0xE8F4FF, t, 0.9f));
    // The liquid sits lower and is smaller than the glass: it stops at -0.16 while the glass goes
    // up to -0.35, which leaves an empty band on top. Its second colour is darkened by 0.6 with
    // alpha kept.
    p.Ellipse(f.At(0.f, 0.32f), {f.s * 0.5f, f.s * 0.48f}, C(liquid, t), C(liquid, t * Color{0.6f, 0.6f, 0.6f, 1.f}), 24);
    p.RoundedRect({f.c.x - f.s * 0.18f, f.c.y - f.s * 0.75f, f.s * 0.36f, f.s * 0.45f}, f.s * 0.06f, C(0xE8F4FF, t), C(0xB5C8E0, t));
    p.RoundedRect({f.c.x - f.s * 0.22f, f.c.y - f.s * 0.88f, f.s * 0.44f, f.s * 0.18f}, f.s * 0.05f, C(0x8A5A1E, t), C(0x5A3412, t));
    p.Arc(f.At(0.f, 0.25f), f.s * 0.55f, f.s * 0.62f, 0, 360, C(kInk, t), 28);
}

// A rune stone with a glyph.
void Rune(Painter& p, const Frame& f, unsigned glow, int glyph, Color t) {
    p.Ellipse(f.c, {f.s * 0.95f, f.s * 0.95f}, C(glow, t, 0.45f), C(glow, t, 0.f), 30);
    const Vec2 stone[6] = {f.At(-0.5f, -0.7f), f.At(0.45f, -0.75f), f.At(0.7f, 0.f),
                           f.At(0.45f, 0.75f), f.At(-0.5f, 0.7f),  f.At(-0.7f, 0.f)};
    p.Polygon(stone, C(0x8A90A8, t), C(0x4A4F66, t));
    p.PolygonOutline(stone, f.s * 0.07f, C(kInk, t));
    const Color g = C(glow, t);
    // Glyph 0 is a chevron, 1 a ring with a dot, and everything else a drop; ForItem passes 2 for
    // it.
    switch (glyph) {
        case 0: p.Line(f.At(-0.2f, -0.45f), f.At(0.2f, 0.f), f.s * 0.1f, g); p.Line(f.At(0.2f, 0.f), f.At(-0.2f, 0.45f), f.s * 0.1f, g); break;
        case 1: p.Arc(f.c, f.s * 0.22f, f.s * 0.34f, 0, 360, g, 20); p.Circle(f.c, f.s * 0.1f, g); break;
        default: { const Vec2 drop[3] = {f.At(0.f, -0.45f), f.At(0.28f, 0.2f), f.At(-0.28f, 0.2f)}; p.Polygon(drop, g); p.Circle(f.At(0.f, 0.22f), f.s * 0.28f, g); }
    }
}

ql::Image::Paint Weapon(int idMC) {
    // The id is copied into the closure, since painting happens after this function has returned.
    return [idMC](Painter& p, const Rect& r, Color t) {
        const Frame f(r);
        Plate(p, f, Kind(idMC), t);
        switch (idMC) {
            case 1: Sword(p, f, t); break;
            case 2: Bow(p, f, t); break;
            case 3: Mace(p, f, t); break;
            case 4: Gun(p, f, t); break;
            default: Staff(p, f, t);
        }
    };
}

ql::Image::Paint Worn(int idMC, bool boots) {
    return [idMC, boots](Painter& p, const Rect& r, Color t) {
        const Frame f(r);
        Plate(p, f, Kind(idMC), t);
        if (boots) Boots(p, f, idMC, t);
        else Armour(p, f, idMC, t);
    };
}

ql::Image::Paint Tinted(void (*icon)(Painter&, const Rect&, Color), Color shade) {
    // The two tints multiply, so a white shade changes nothing and (1, 0.45, 0.3) turns the gem of
    // item 2 into the redder one of item 3.
    return [icon, shade](Painter& p, const Rect& r, Color t) { icon(p, r, t * shade); };
}

ql::Image::Paint FlaskOf(unsigned liquid) {
    return [liquid](Painter& p, const Rect& r, Color t) { Flask(p, Frame(r), liquid, t); };
}

ql::Image::Paint RuneOf(unsigned glow, int glyph) {
    return [glow, glyph](Painter& p, const Rect& r, Color t) { Rune(p, Frame(r), glow, glyph, t); };
}

// Stat icons: a coloured disc with the stat's mark.
ql::Image::Paint StatDisc(unsigned disc, void (*mark)(Painter&, const Frame&, Color)) {
    return [disc, mark](Painter& p, const Rect& r, Color t) {
        const Frame f(r);
        p.Ellipse(f.c, {f.s * 0.92f, f.s * 0.92f}, C(disc, t), C(disc, t * Color{0.55f, 0.55f, 0.55f, 1.f}), 30);
        p.Arc(f.c, f.s * 0.84f, f.s * 0.94f, 0, 360, C(kInk, t), 30);
        mark(p, f, t);
    };
}

void MarkBlade(Painter& p, const Frame& f, Color t) { p.Line(f.At(-0.45f, 0.45f), f.At(0.45f, -0.45f), f.s * 0.2f, C(0xFFFFFF, t)); p.Line(f.At(-0.45f, 0.1f), f.At(-0.1f, 0.45f), f.s * 0.14f, C(0xFFFFFF, t)); }
void MarkCrit(Painter& p, const Frame& f, Color t) {
    for (int i = 0; i < 4; ++i) {
        // An offset of 0.785, about 45 degrees, puts the four strokes on the diagonals. They run
        // from 0.15 to 0.6, leaving the centre open.
        const float a = i * 3.14159265f / 2.f + 0.785f;
        p.Line(f.c + Vec2{std::cos(a), std::sin(a)} * f.s * 0.15f, f.c + Vec2{std::cos(a), std::sin(a)} * f.s * 0.6f, f.s * 0.14f, C(0xFFFFFF, t));
    }
}
void MarkDrop(Painter& p, const Frame& f, Color t) { const Vec2 d[3] = {f.At(0.f, -0.6f), f.At(0.38f, 0.15f), f.At(-0.38f, 0.15f)}; p.Polygon(d, C(0xFFFFFF, t)); p.Circle(f.At(0.f, 0.2f), f.s * 0.38f, C(0xFFFFFF, t)); }
void MarkShield(Painter& p, const Frame& f, Color t) { const Vec2 s[5] = {f.At(-0.45f, -0.5f), f.At(0.45f, -0.5f), f.At(0.45f, 0.05f), f.At(0.f, 0.6f), f.At(-0.45f, 0.05f)}; p.Polygon(s, C(0xFFFFFF, t)); }
// The lobes reach 0.48 to each side and the triangle 0.47, so the outline stays even where they
// meet.
void MarkHeart(Painter& p, const Frame& f, Color t) { p.Circle(f.At(-0.22f, -0.15f), f.s * 0.26f, C(0xFFFFFF, t)); p.Circle(f.At(0.22f, -0.15f), f.s * 0.26f, C(0xFFFFFF, t)); const Vec2 v[3] = {f.At(-0.47f, -0.05f), f.At(0.47f, -0.05f), f.At(0.f, 0.55f)}; p.Polygon(v, C(0xFFFFFF, t)); }
void MarkWard(Painter& p, const Frame& f, Color t) { p.Arc(f.c, f.s * 0.35f, f.s * 0.5f, 0, 360, C(0xFFFFFF, t), 24); const Vec2 st[4] = {f.At(0.f, -0.28f), f.At(0.12f, 0.f), f.At(0.f, 0.28f), f.At(-0.12f, 0.f)}; p.Polygon(st, C(0xFFFFFF, t)); }
// Each feather starts further right and ends lower than the one before, at alpha 1, 0.8 and 0.6.
void MarkWing(Painter& p, const Frame& f, Color t) { for (int i = 0; i < 3; ++i) p.Line(f.At(-0.5f + i * 0.15f, 0.35f - i * 0.05f), f.At(0.5f, -0.45f + i * 0.25f), f.s * 0.11f, C(0xFFFFFF, t, 1.f - i * 0.2f)); }

}  // namespace

ql::Image::Paint ForItem(int idItem) {
    switch (idItem) {
        case 1: return Tinted(&MenuIcons::Coin, Color{1, 1, 1, 1});
        case 2: return Tinted(&MenuIcons::Gem, Color{1, 1, 1, 1});
        case 3: return Tinted(&MenuIcons::Gem, Color{1.f, 0.45f, 0.3f, 1.f});
        case 4: return RuneOf(0xFF6A3D, 0);
        case 5: return RuneOf(0x6BD8FF, 1);
        case 6: return RuneOf(0xE0304B, 2);
        case 7: return Tinted(&MenuIcons::Chest, Color{1, 1, 1, 1});
        case 8: return Tinted(&MenuIcons::Energy, Color{1, 1, 1, 1});
        case 9: return Tinted(&MenuIcons::Orb, Color{1, 1, 1, 1});
        case 41: return FlaskOf(0xE0524B);
        case 42: return FlaskOf(0x4FB8FF);
        case 43: return FlaskOf(0x4CC36B);
        case 44: return FlaskOf(0xFF9E2B);
        default: break;
    }
    // Remaining ids hold the sort of gear in the tens and the hero kind in the units: 23 gives
    // group 2 and idMC 3, the armour of kind 3. Ids 41 to 44 do not follow this and are settled in
    // the switch above.
    const int group = idItem / 10, idMC = idItem % 10;
    // Units 0 and 6 to 9 name no kind, so 10 or 27 gives an empty Paint. So does a negative id,
    // whose remainder is never positive.
    if (idMC < 1 || idMC > 5) return {};
    switch (group) {
        case 1: return Weapon(idMC);
        case 2: return Worn(idMC, false);
        case 3: return Worn(idMC, true);
        default: return {};
    }
}

ql::Image::Paint ForStat(std::string_view stat) {
    if (stat == "DameAtk") return StatDisc(0xE0524B, &MarkBlade);
    if (stat == "CristUp") return StatDisc(0xF2A81D, &MarkCrit);
    if (stat == "Vamp") return StatDisc(0x9A1B3A, &MarkDrop);
    if (stat == "AMIncrease") return StatDisc(0x6A7890, &MarkShield);
    if (stat == "HpIncrease") return StatDisc(0x3FAF5A, &MarkHeart);
    if (stat == "MRIncrease") return StatDisc(0x6A4FD0, &MarkWard);
    if (stat == "DodgeIncrease") return StatDisc(0x3FA8D8, &MarkWing);
    // An unknown name gives an empty Paint, so test the result before calling it. Names are
    // compared exactly, case included.
    return {};
}

// Offers the same tile that lies behind gear icons, with the neutral colours for an unknown kind.
void KindPlate(Painter& p, const Rect& r, int idMC, Color t) { Plate(p, Frame(r), Kind(idMC), t); }

void Ground(Painter& p, const Rect& r, Color t) {
    p.RectGradient(r, C(0x2A2350, t), C(0x0E0B20, t));
    const Vec2 base{r.x + r.w / 2, r.y + r.h * 0.82f};
    // From back to front: the glow reaches from 0.07 to 0.97 of the height, the disc from 0.75 to
    // 0.89, and the highlight sits slightly above the disc's centre.
    p.Ellipse(base + Vec2{0, -r.h * 0.3f}, {r.w * 0.45f, r.h * 0.45f}, C(0xF6C453, t, 0.25f), C(0xF6C453, t, 0.f), 40);
    p.Ellipse(base, {r.w * 0.38f, r.h * 0.07f}, C(0x5A6AA8, t), C(0x323C70, t), 40);
    p.Ellipse(base + Vec2{0, -r.h * 0.012f}, {r.w * 0.3f, r.h * 0.045f}, C(0x8A9AD8, t, 0.6f), C(0x5A6AA8, t, 0.f), 40);
}

}  // namespace ItemIcons
