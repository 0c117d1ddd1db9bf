/*
 * Builds a side-scrolling level map and paints its ground, scenery, trail and sky from code.
 * NodeCenter is the single source of level positions: land borders, rivers, trail dots and the
 * keep derive from it, so moving a level moves them too. Build wires the pieces together: the
 * content's position on the canvas decides which slice PaintMap draws, and the scroll position
 * picks the sky in PaintBackdrop. The level buttons come from a separately registered template, in
 * which LevelNodeLook's state picks the medallion that is painted.
 */
#include "content/ui/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Landscape.h"
#include "content/ui/BackKey.h"
#include "content/ui/LevelNodeLook.h"
#include "content/ui/LevelPathLayout.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "menus/chooseLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using ql::Painter;
using ql::Rect;
using ql::Vec2;
using P = UiKit::Palette;

constexpr float kPi = 3.14159265f;

// Every place and size of the map, in canvas pixels.
namespace Layout {
// 636 px: a 720 px canvas less the 84 px top bar. The trail and ground heights below are fractions
// of it, so a taller bar shifts both.
constexpr float ViewHeight = 720.f - LevelMap::Top;
constexpr float Margin = 170;   // map edge to the first and last level
constexpr float Step = 176;     // from one level to the next
// About 420 px down. NodeCenter's swing stays within -1..1, so level centres lie between about 315
// and 525 px, below the meadow's edge even where that dips to about 298.
constexpr float PathBase = 0.66f * ViewHeight;
constexpr float PathSwing = 105;
constexpr float GroundTop = 0.43f * ViewHeight;
constexpr float NodeSize = 84;
constexpr Vec2 PlateSize{164, 50};
constexpr float PlateGap = 8;  // medallion to plate
constexpr Vec2 StarPanelSize{102, 32};
constexpr float StarSize = 30;
constexpr int LevelsPerLand = 10;
constexpr float DotSpacing = 21;
// The full width of the blend, centred on the border, so the fade reaches 260 px to either side.
constexpr float BlendWidth = 520;  // the backdrop turns from one land's sky to the next over this
constexpr float SkyHeight = 480;   // the landscape behind is drawn this tall, so its hills show above the meadow
constexpr Vec2 SignSize{230, 54};
constexpr float SignY = GroundTop - 6;
constexpr Vec2 BuyPowerCard{600, 380};
}  // namespace Layout

struct Land {
    const char* name;
    Landscape::Mood mood;
    Color groundTop, groundLow, groundEdge;
};
// Indexed by the land number LandAt returns, so the order is the order along the map. The loops
// over lands and the limits in LandAt and PaintBackdrop are written for exactly three entries and
// must change along with this table.
const Land kLands[3] = {
    {"The Vale", Landscape::Mood::Day, Color::Hex(0x79C860), Color::Hex(0x2F6B3A), Color::Hex(0x9BE07A)},
    {"The Crypts", Landscape::Mood::Dusk, Color::Hex(0x8F7C6A), Color::Hex(0x35283E), Color::Hex(0xB59E86)},
    {"The Obsidian Keep", Landscape::Mood::Night, Color::Hex(0x5D6E96), Color::Hex(0x161B36), Color::Hex(0x8FA2CF)},
};

// Repeatable noise from 0 up to 1: the same `i` gives the same value every frame, so scenery keeps
// its place, size and kind without being stored anywhere.
float Hash(int i) {
    const float s = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
    return s - std::floor(s);
}

// The top edge of the meadow at map x.
float GroundAt(float u) {
    // The two waves add at most 25 px either way, which keeps the edge between about 248 and 298
    // px. The meadow, the rivers and the keep's foot all use this one function, so they meet on
    // the same line.
    return Layout::GroundTop + 16.f * std::sin(u * 0.0041f + 0.7f) + 9.f * std::sin(u * 0.0123f + 2.f);
}

// Where land `land` begins on the map (0 for the first).
float LandStart(int land) {
    if (land <= 0) return 0.f;
    // The border is halfway between the last level of one land and the first of the next. For land
    // 1 those are indices 9 and 10, at x 1754 and 1930, which gives 1842; land 2 starts at 3602.
    const int last = land * Layout::LevelsPerLand - 1;
    return (LevelMap::NodeCenter(last).x + LevelMap::NodeCenter(last + 1).x) * 0.5f;
}

int LandAt(float u) {
    // Tests the farthest land first, since a point in land 2 is also past the start of land 1. For
    // example, 2000 fails against 3602, passes against 1842 and gives 1; anything left of 1842,
    // negative values included, gives 0.
    for (int land = 2; land > 0; --land)
        if (u >= LandStart(land)) return land;
    return 0;
}

// The curve runs from `b` at t = 0 to `c` at t = 1; `a` and `d` only shape its direction there.
// Neighbouring segments share those points, so the trail passes through every level centre without
// a kink.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (b * 2.f + (c - a) * t + (a * 2.f - b * 5.f + c * 4.f - d) * t2 + (b * 3.f - a - c * 3.f + d) * t3) * 0.5f;
}

struct Dot {
    Vec2 at;
    int segment;  // the dot lies between level `segment` and the next (from 0)
};

// Evenly spaced dots along the trail through the levels' centres (cached per count).
const std::vector<Dot>& Trail(int count) {
    // The count alone is a sufficient key because NodeCenter depends on nothing but the index. A
    // call with another count refills the same vector, so callers should not hold the returned
    // reference across such a call.
    static int cached = -1;
    static std::vector<Dot> dots;
    if (cached == count) return dots;
    cached = count;
    dots.clear();
    // The distance still to walk before the next dot. It is carried over from chord to chord and
    // from level to level, so the spacing does not restart at each medallion.
    float carry = Layout::DotSpacing * 0.5f;
    for (int i = 0; i + 1 < count; ++i) {
        // The first and last segments have no level beyond them, so the end level stands in for
        // its own neighbour. With fewer than two levels the loop does not run and the trail is
        // empty.
        const Vec2 a = LevelMap::NodeCenter(std::max(0, i - 1)), b = LevelMap::NodeCenter(i), c = LevelMap::NodeCenter(i + 1),
                   d = LevelMap::NodeCenter(std::min(count - 1, i + 2));
        Vec2 prev = b;
        for (int k = 1; k <= 40; ++k) {
            const Vec2 q = CatmullRom(a, b, c, d, k / 40.f);
            float len = (q - prev).Length();
            Vec2 from = prev;
            // Walks one short chord, dropping a dot whenever `carry` runs out. With 0.5 px left
            // and a 5 px chord, the dot lands a tenth of the way along; 4.5 px remain, `carry`
            // restarts at 21 and leaves the chord at 16.5. `carry` stays above zero here, so `len`
            // cannot be zero in the division.
            while (carry <= len) {
                from = Vec2::Lerp(from, q, carry / len);
                len -= carry;
                carry = Layout::DotSpacing;
                // Leave the medallions clear.
                if ((from - b).Length() > Layout::NodeSize * 0.5f && (from - c).Length() > Layout::NodeSize * 0.5f)
                    dots.push_back({from, i});
            }
            carry -= len;
            prev = q;
        }
    }
    return dots;
}

// The trail's height at map x (for keeping scenery off it).
float TrailAt(float u, int count) {
    // Picks the segment that holds `u`, clamped so points before the first or past the last level
    // use the end segments. A count of 0 or 1 still gives index 0, and NodeCenter has a position
    // for index 1 even without such a level.
    const int i = std::clamp(static_cast<int>((u - Layout::Margin) / Layout::Step), 0, std::max(0, count - 2));
    const Vec2 a = LevelMap::NodeCenter(i), b = LevelMap::NodeCenter(i + 1);
    const float t = std::clamp((u - a.x) / std::max(1.f, b.x - a.x), 0.f, 1.f);
    return a.y + (b.y - a.y) * (0.5f - 0.5f * std::cos(t * kPi));
}

// ---- scenery ------------------------------------------------------------------------------------

void Tree(Painter& p, Vec2 base, float s, Color tint) {
    // In these scenery painters `base` is the point on the ground and y grows downward, so parts
    // are placed at base.y minus something. Later shapes cover earlier ones, which is why the
    // trunk comes first. A tree is 60 px tall at scale 1.
    p.Rect({base.x - 4 * s, base.y - 26 * s, 8 * s, 26 * s}, Color::Hex(0x6B3E1F) * tint);
    p.Circle({base.x, base.y - 40 * s}, 20 * s, Color::Hex(0x2F7A3A) * tint);
    p.Circle({base.x - 11 * s, base.y - 32 * s}, 14 * s, Color::Hex(0x3C8F45) * tint);
    p.Circle({base.x + 10 * s, base.y - 47 * s}, 12 * s, Color::Hex(0x56AD58) * tint);
}

void Bush(Painter& p, Vec2 base, float s, Color tint) {
    p.Ellipse({base.x, base.y - 8 * s}, {20 * s, 11 * s}, Color::Hex(0x4E9E4C) * tint, Color::Hex(0x2F6B3A) * tint, 20);
    for (int i = 0; i < 3; ++i) p.Circle({base.x - 10 * s + i * 10 * s, base.y - 14 * s}, 2.5f * s, Color::Hex(0xFFE487) * tint);
}

void DeadTree(Painter& p, Vec2 base, float s, Color tint) {
    const Color bark = Color::Hex(0x3B2A2E) * tint;
    p.Line(base, {base.x + 2 * s, base.y - 48 * s}, 6 * s, bark);
    p.Line({base.x + 1 * s, base.y - 28 * s}, {base.x - 16 * s, base.y - 44 * s}, 3.5f * s, bark);
    p.Line({base.x + 2 * s, base.y - 38 * s}, {base.x + 18 * s, base.y - 54 * s}, 3 * s, bark);
    p.Line({base.x - 10 * s, base.y - 38 * s}, {base.x - 12 * s, base.y - 52 * s}, 2.5f * s, bark);
}

void Tombstone(Painter& p, Vec2 base, float s, Color tint) {
    p.RoundedRect({base.x - 11 * s, base.y - 30 * s, 22 * s, 30 * s}, 10 * s, Color::Hex(0xA7A2B8) * tint, Color::Hex(0x625C78) * tint);
    p.Line({base.x, base.y - 24 * s}, {base.x, base.y - 10 * s}, 2.5f * s, Color::Hex(0x4A4560) * tint);
    p.Line({base.x - 5 * s, base.y - 19 * s}, {base.x + 5 * s, base.y - 19 * s}, 2.5f * s, Color::Hex(0x4A4560) * tint);
}

void Mushroom(Painter& p, Vec2 base, float s, Color tint) {
    p.Rect({base.x - 2.5f * s, base.y - 10 * s, 5 * s, 10 * s}, Color::Hex(0xEDE3D2) * tint);
    p.Ellipse({base.x, base.y - 11 * s}, {10 * s, 6 * s}, Color::Hex(0xC46BE0) * tint, Color::Hex(0x7A2F9A) * tint, 16);
}

void Pine(Painter& p, Vec2 base, float s, Color tint) {
    p.Rect({base.x - 3 * s, base.y - 10 * s, 6 * s, 10 * s}, Color::Hex(0x2A1E2A) * tint);
    // Three tiers from the bottom up, with half-widths of 22, 17 and 12. Each is 24 high but only
    // 15 above the last, so they overlap and leave no gaps.
    for (int i = 0; i < 3; ++i) {
        const float y = base.y - 8 * s - i * 15 * s, w = (22 - i * 5) * s;
        const Vec2 tri[3] = {{base.x - w, y}, {base.x + w, y}, {base.x, y - 24 * s}};
        p.Polygon(tri, Color::Hex(0x2E3E63) * tint, Color::Hex(0x1A2340) * tint);
    }
    const Vec2 cap[3] = {{base.x - 8 * s, base.y - 46 * s}, {base.x + 8 * s, base.y - 46 * s}, {base.x, base.y - 56 * s}};
    p.Polygon(cap, Color::Hex(0xE6F0FF) * tint);
}

void Crystal(Painter& p, Vec2 base, float s, Color tint) {
    // The glow goes down first, fading to zero alpha at its rim, so the shards stand in front of
    // it.
    p.Ellipse({base.x, base.y - 16 * s}, {22 * s, 22 * s}, Color::Hex(0x9B7CFF, 0.35f) * tint, Color::Hex(0x9B7CFF, 0.f) * tint, 24);
    const Vec2 a[4] = {{base.x - 8 * s, base.y}, {base.x - 11 * s, base.y - 22 * s}, {base.x - 4 * s, base.y - 34 * s}, {base.x + 2 * s, base.y}};
    const Vec2 b[4] = {{base.x, base.y}, {base.x + 3 * s, base.y - 28 * s}, {base.x + 10 * s, base.y - 20 * s}, {base.x + 9 * s, base.y}};
    p.Polygon(a, Color::Hex(0xD9C8FF) * tint, Color::Hex(0x6A4AC8) * tint);
    p.Polygon(b, Color::Hex(0xBFA8FF) * tint, Color::Hex(0x4A2F9A) * tint);
}

void Scenery(Painter& p, int land, int seed, Vec2 at, Color tint) {
    // The size runs from 0.85 to 1.35. Different offsets on the seed keep size and kind from
    // following each other.
    const float s = 0.85f + Hash(seed + 7) * 0.5f;
    const int kind = static_cast<int>(Hash(seed + 11) * 3.f);
    switch (land) {
        // `kind` is 0, 1 or 2 with roughly equal chance, so about two in three items here are
        // trees and one in three is a bush.
        case 0: kind == 2 ? Bush(p, at, s, tint) : Tree(p, at, s, tint); break;
        case 1: kind == 0 ? DeadTree(p, at, s, tint) : kind == 1 ? Tombstone(p, at, s, tint) : Mushroom(p, at, s * 1.2f, tint); break;
        default: kind == 2 ? Crystal(p, at, s, tint) : Pine(p, at, s, tint); break;
    }
}

// A river across the map where one land ends and the next begins, with a bridge for the trail.
void River(Painter& p, const Rect& r, float u, float trailY, Color tint) {
    std::vector<Vec2> left, right;
    // Thirteen rows from 4 px above the meadow's edge down to the bottom of the view. The
    // half-width grows from 20 to 50 px, so the river seems to widen towards the viewer, while
    // both banks share one wiggle and never cross.
    for (int i = 0; i <= 12; ++i) {
        const float y = GroundAt(u) - 4.f + (Layout::ViewHeight - GroundAt(u) + 4.f) * i / 12.f;
        const float wiggle = 14.f * std::sin(i * 0.9f + u * 0.01f), half = 20.f + i * 2.5f;
        left.push_back({r.x + u + wiggle - half, r.y + y});
        right.push_back({r.x + u + wiggle + half, r.y + y});
    }
    std::vector<Vec2> band(left);
    band.insert(band.end(), right.rbegin(), right.rend());
    // Filled as a strip of four-cornered pieces, because the winding outline as a whole is not
    // convex while each piece between two rows is simple.
    for (size_t i = 0; i + 1 < left.size(); ++i) {
        const Vec2 quad[4] = {left[i], right[i], right[i + 1], left[i + 1]};
        p.Polygon(quad, Color::Hex(0x6FC3F0) * tint, Color::Hex(0x2C7FC0) * tint);
    }
    p.PolygonOutline(left, 3.f, Color::Hex(0xE8F6FF, 0.6f) * tint, false);
    p.PolygonOutline(right, 3.f, Color::Hex(0xE8F6FF, 0.6f) * tint, false);
    // The bridge: planks across the water at the trail's height.
    const float y = r.y + trailY;
    // The bridge is 104 px long and centred on the border; the seven plank lines, 13 px apart,
    // divide it into eight equal boards.
    const float x0 = r.x + u - 52.f, x1 = r.x + u + 52.f;
    p.RoundedRect({x0, y - 12.f, x1 - x0, 24.f}, 6.f, Color::Hex(0xC98A4B) * tint, Color::Hex(0x8B5A2B) * tint);
    for (int i = 1; i < 8; ++i) p.Line({x0 + i * 13.f, y - 11.f}, {x0 + i * 13.f, y + 11.f}, 1.5f, Color::Hex(0x6B3E1F) * tint);
    p.Line({x0, y - 14.f}, {x1, y - 14.f}, 3.f, Color::Hex(0x6B3E1F) * tint);
}

// A keep at the end of the road, behind the last level.
void Keep(Painter& p, Vec2 base, Color tint) {
    const Color wall = Color::Hex(0x231A3A) * tint, lit = Color::Hex(0xFFB347) * tint;
    p.Rect({base.x - 70, base.y - 90, 140, 90}, wall);
    p.Rect({base.x - 95, base.y - 130, 36, 130}, wall);
    p.Rect({base.x + 59, base.y - 130, 36, 130}, wall);
    p.Rect({base.x - 22, base.y - 170, 44, 170}, wall);
    const Vec2 spire[3] = {{base.x - 28, base.y - 170}, {base.x + 28, base.y - 170}, {base.x, base.y - 220}};
    p.Polygon(spire, Color::Hex(0x3A2A5C) * tint);
    for (float x : {-80.f, 74.f, -4.f}) p.Rect({base.x + x, base.y - (x == -4.f ? 140.f : 105.f), 8, 14}, lit);
}

void PaintMap(Painter& p, const Rect& r, Color tint, const LevelPathLayout* layout, const player* profile) {
    // Keeps at least one level, so the helpers below get a usable count even without a layout or
    // before it has any levels.
    const int count = layout ? std::max(layout->count(), 1) : 1;
    // Only what shows between the canvas edges is drawn (the map is several screens wide).
    const float u0 = -r.x - 120.f, u1 = -r.x + 1280.f + 120.f;

    // The meadow of each land, then the rivers between them.
    for (int land = 0; land < 3; ++land) {
        // Each meadow runs 30 px past its borders, so neighbours overlap and no gap shows; the
        // river is painted over that seam afterwards. Clipping to the visible range can leave
        // nothing, and then the land is skipped.
        const float a = std::max(u0, LandStart(land) - 30.f), b = std::min(u1, land == 2 ? r.w : LandStart(land + 1) + 30.f);
        if (a >= b) continue;
        std::vector<Vec2> edge;
        // Samples the edge every 32 px and clamps the final point to `b`, so the ridge ends
        // exactly there even when the width is no multiple of 32.
        for (float u = a;; u += 32.f) {
            const float x = std::min(u, b);
            edge.push_back({r.x + x, r.y + GroundAt(x)});
            if (x >= b) break;
        }
        p.Ridge(edge, r.y + r.h, kLands[land].groundTop * tint, kLands[land].groundLow * tint);
        p.PolygonOutline(edge, 3.f, kLands[land].groundEdge * tint, false);
    }
    for (int land = 1; land < 3; ++land) {
        const float u = LandStart(land);
        // The extra 100 px keeps a river drawn while only its bank or bridge reaches into the
        // range.
        if (u > u0 - 100.f && u < u1 + 100.f) River(p, r, u, TrailAt(u, count), tint);
    }
    if (count >= 2) {
        const Vec2 last = LevelMap::NodeCenter(count - 1);
        if (last.x + 120.f > u0 && last.x - 120.f < u1) Keep(p, {r.x + last.x + 10.f, r.y + GroundAt(last.x) + 8.f}, tint);
    }

    // Scenery every so often, kept off the trail.
    const int firstSlot = std::max(0, static_cast<int>(u0 / 70.f)), lastSlot = static_cast<int>(u1 / 70.f);
    // Slots are counted in map space, not from the screen edge, so scrolling brings items in and
    // out without changing them. Each slot is 70 px wide and shifts its item by up to 50, leaving
    // neighbours at least 20 px apart.
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        const float u = slot * 70.f + Hash(slot) * 50.f;
        // Stays clear of the map's right end and of both rivers with their bridges, which reach 52
        // px from the border.
        if (u > r.w - 40.f || std::fabs(u - LandStart(1)) < 70.f || std::fabs(u - LandStart(2)) < 70.f) continue;
        const float top = GroundAt(u) + 26.f;
        const float y = top + Hash(slot + 300) * (Layout::ViewHeight - top - 12.f);
        // Above a level, clear of its stars; below, clear of its name plate (scenery grows upward).
        const float trail = TrailAt(u, count);
        // The plate ends 42 + 8 + 50 = 100 px below a level's centre. The lower limit is 165
        // rather than 100 because an item grows upward from its foot and would otherwise cover the
        // name.
        if (y > trail - 85.f && y < trail + 165.f) continue;
        Scenery(p, LandAt(u), slot, {r.x + u, r.y + y}, tint);
    }

    // The trail: gold as far as the player has come, pale beyond.
    const int progress = profile ? profile->Player.LvCamping : 0;
    for (const Dot& d : Trail(count)) {
        if (d.at.x < u0 || d.at.x > u1) continue;
        const bool walked = d.segment < progress;
        const Vec2 at{r.x + d.at.x, r.y + d.at.y};
        p.Circle(at + Vec2{0, 2}, 6.f, Color{0, 0, 0, 0.25f} * tint);
        p.Circle(at, 5.5f, (walked ? Color::Hex(0x9A5A0C) : Color::Hex(0x6B6480, 0.8f)) * tint);
        p.Circle(at, 4.f, (walked ? Color::Hex(0xFFE08A) : Color::Hex(0xFFF4DC, 0.75f)) * tint);
    }
}

// The backdrop: the sky and hills of the land in view, turning into the next one's near a river,
// drifting with the map at part of its speed.
void PaintBackdrop(Painter& p, const Rect& r, const ql::ScrollRect* scroll) {
    const float offset = scroll ? scroll->position().x : 0.f;
    // The map x at the middle of the 1280 px canvas. The scroll position goes negative as the map
    // moves left: at -1202 the centre is 1842, right on the first border.
    const float centre = -offset + 640.f;
    const float t = static_cast<float>(ql::Time::unscaledTime());
    const int land = LandAt(centre);
    p.Rect(r, kLands[land].groundLow);  // under the meadow, if ever uncovered
    const Rect sky{r.x, r.y, r.w, Layout::SkyHeight};
    // The hills shift by half the scroll offset, so they seem farther away than the meadow.
    Landscape::Paint(p, sky, kLands[land].mood, t, -offset * 0.5f);
    // Near a border, lay the neighbouring land's sky over it, fading in.
    for (int next : {land - 1, land + 1}) {
        if (next < 0 || next > 2) continue;
        // The border between two neighbouring lands is the start of the later one, whichever side
        // the view is on.
        const float border = LandStart(std::max(land, next));
        // 1 on the border, falling to 0 at 260 px away; 130 px away gives 0.5.
        const float k = 1.f - std::clamp(std::fabs(centre - border) / (Layout::BlendWidth * 0.5f), 0.f, 1.f);
        if (k <= 0.f) continue;
        // Half strength at most, so on the border the two skies mix equally from either side. When
        // LandAt switches there, base and overlay trade places without a jump. The tint is put
        // back to white afterwards, or later drawing with this painter would fade too.
        p.SetTint(Color{1, 1, 1, k * 0.5f});
        Landscape::Paint(p, sky, kLands[next].mood, t, -offset * 0.5f);
        p.SetTint(ql::Colors::White);
    }
}

// ---- the level button ---------------------------------------------------------------------------

void PaintMedallion(Painter& p, const Rect& r, Color tint, const LevelNodeLook* look) {
    const Vec2 c = r.Center();
    const float R = r.w * 0.5f;
    // Without a look the medallion is painted as Open. Won has no branch below: it keeps the gold
    // colours set as defaults.
    const auto state = look ? look->state() : LevelNodeLook::State::Open;
    const float t = static_cast<float>(ql::Time::unscaledTime());
    p.Ellipse(c + Vec2{0, R * 0.85f}, {R * 0.9f, R * 0.28f}, Color{0, 0, 0, 0.3f} * tint, Color{0, 0, 0, 0.f} * tint, 24);
    Color rim = Color::Hex(0x9A5A0C), top = Color::Hex(0xFFE487), low = Color::Hex(0xE59A1E);
    if (state == LevelNodeLook::State::Next || state == LevelNodeLook::State::Open) {
        rim = Color::Hex(0x1E6B3A), top = Color::Hex(0x8BF0A0), low = Color::Hex(0x2EA85A);
        // Swings between 0 and 1 about every two seconds. As it rises, the ring of the next level
        // widens from 1.18 to 1.30 radii outside and fades from 0.75 to 0.35 alpha, like a ripple.
        // Unscaled time keeps it moving when game time is slowed or stopped.
        const float k = 0.5f + 0.5f * std::sin(t * 3.2f);
        if (state == LevelNodeLook::State::Next)
            p.Arc(c, R * (1.05f + 0.08f * k), R * (1.18f + 0.12f * k), 0, 360, Color::Hex(0xB8FFC8, 0.75f - 0.4f * k) * tint, 40);
    } else if (state == LevelNodeLook::State::Locked) {
        rim = Color::Hex(0x3A3650), top = Color::Hex(0x8D89A6), low = Color::Hex(0x55516E);
    }
    p.Circle(c + Vec2{0, R * 0.08f}, R, rim * tint);
    p.Ellipse(c, {R * 0.96f, R * 0.96f}, top * tint, low * tint, 40);
    p.Arc(c, R * 0.72f, R * 0.8f, 0, 360, rim.WithAlpha(0.55f) * tint, 40);
    p.Ellipse(c + Vec2{-R * 0.3f, -R * 0.42f}, {R * 0.34f, R * 0.18f}, Color{1, 1, 1, 0.45f} * tint, Color{1, 1, 1, 0.f} * tint, 20);
}

ql::GameObject& BuildLevelButton(ql::Engine& engine) {
    ql::GameObject& root = engine.CreateObject("LevelButton");
    root.SetLayer(5);
    root.SetTag("buttonChoose");
    root.AddComponent<ql::UIRect>().At({0.f, 0.f}, {0, 0}, {Layout::NodeSize, Layout::NodeSize});
    auto& look = root.AddComponent<LevelNodeLook>();
    auto& face = root.AddComponent<ql::Image>();
    // No built-in shape, because the paint function below draws the medallion; the image stays the
    // target for taps.
    face.shape = ql::Image::Shape::None;
    face.raycastTarget = true;
    // The painter keeps a bare pointer to a component of the same object, so the look must stay at
    // this address as long as the image can draw.
    const LevelNodeLook* lookRef = &look;
    face.paint = [lookRef](Painter& p, const Rect& r, Color tint) { PaintMedallion(p, r, tint, lookRef); };

    // The name plate under the medallion: the level's name (first text), its price (second).
    ql::GameObject& plate = UiKit::Element(root, "Plate", {0.5f, 1.f}, {0, Layout::PlateGap + Layout::PlateSize.y}, Layout::PlateSize);
    auto& plateImg = plate.AddComponent<ql::Image>();
    plateImg.shape = ql::Image::Shape::Rounded;
    plateImg.cornerRadius = 14.f;
    plateImg.color = Color{0.06f, 0.04f, 0.14f, 0.78f};
    plateImg.outlineWidth = 1.5f;
    plateImg.outlineColor = P::Gold.WithAlpha(0.4f);
    plateImg.raycastTarget = false;
    ql::GameObject& title = UiKit::Element(plate, "Title", {0.5f, 0.f}, {0, 3}, {Layout::PlateSize.x - 10, 24});
    auto& titleText = UiKit::Label(title, "TitleText", "", 15, true, P::Cream);
    titleText.wrap = false;
    titleText.minFontSize = 11.f;
    ql::GameObject& priceRow = UiKit::Element(plate, "PriceRow", {0.5f, 1.f}, {0, -2}, {Layout::PlateSize.x - 20, 22});
    UiKit::Painted(UiKit::Element(priceRow, "EnergyIcon", {0.f, 0.5f}, {14, 0}, {18, 18}), MenuIcons::Energy);
    ql::GameObject& price = UiKit::Element(priceRow, "Price", {0.f, 0.5f}, {36, 0}, {Layout::PlateSize.x - 60, 22});
    auto& priceText = UiKit::Label(price, "PriceText", "", 15, false, P::Cream, ql::TextAlign::Left);
    priceText.wrap = false;

    ql::GameObject& number = UiKit::Element(root, "Number", {0.5f, 0.5f}, {0, 1}, {Layout::NodeSize, Layout::NodeSize});
    auto& numberText = UiKit::Label(number, "NumberText", "", 32, true, P::Cream);
    numberText.shadow = 2.f;
    numberText.shadowColor = Color{0.2f, 0.1f, 0.02f, 0.8f};
    ql::GameObject& lock = UiKit::Element(root, "Lock", {0.5f, 0.5f}, {0, 0}, {40, 40});
    UiKit::Painted(lock, MenuIcons::Lock);
    lock.SetActive(false);

    // The stars of the last win above it: sockets, and the lit stars the button shows.
    ql::GameObject& sockets = UiKit::Element(root, "Sockets", {0.5f, 0.f}, {0, -Layout::StarPanelSize.y - 2}, Layout::StarPanelSize);
    ql::GameObject& starPanel = UiKit::Element(root, "StarPanel", {0.5f, 0.f}, {0, -Layout::StarPanelSize.y - 2}, Layout::StarPanelSize);
    for (int i = 0; i < 3; ++i) {
        // Offsets are -33, 0 and 33 px with the middle star raised by 5. The lit stars repeat the
        // same sum, so each covers its socket exactly; change both loops together.
        const Vec2 at{(i - 1) * (Layout::StarSize + 3.f), i == 1 ? -5.f : 0.f};
        UiKit::Painted(UiKit::Element(sockets, "Slot0" + std::to_string(i + 1), {0.5f, 0.5f}, at, {Layout::StarSize, Layout::StarSize}),
                       MenuIcons::StarEmpty);
    }
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{(i - 1) * (Layout::StarSize + 3.f), i == 1 ? -5.f : 0.f};
        ql::GameObject& star =
            UiKit::Element(starPanel, "Star0" + std::to_string(i + 1), {0.5f, 0.5f}, at, {Layout::StarSize, Layout::StarSize});
        UiKit::Painted(star, MenuIcons::StarLit);
        // Starts dark, so a level without a win shows only the sockets.
        star.SetActive(false);
    }

    auto& button = root.AddComponent<ql::Button>();
    button.disabledTint = Color{0.8f, 0.8f, 0.85f, 1.f};
    root.AddComponent<chooseLevel>();
    // Set last, once the children exist. The look's `level` and `button` are not set here, since
    // its Awake finds them on this object.
    look.number = &number;
    look.lockIcon = &lock;
    look.price = &priceText;
    look.numberText = &numberText;
    look.sockets = &sockets;
    return root;
}
}  // namespace

// The levels span one step fewer than their count: 30 levels give 340 + 29 * 176 = 5444 px. The
// floor at zero keeps an empty map at its two margins instead of shrinking below them.
float LevelMap::ContentWidth(int count) { return Layout::Margin * 2.f + Layout::Step * std::max(0, count - 1); }

// A pure function of the index, with no limit on it, which the trail cache and the border sums
// rely on. The slow cosine varies the swing between 30 and 100 percent, so the bends are not all
// alike. Index 0 lands at about (170, 461).
Vec2 LevelMap::NodeCenter(int i) {
    const float swing = std::sin(0.8f * i + 0.4f) * (0.65f + 0.35f * std::cos(0.31f * i));
    return {Layout::Margin + Layout::Step * i, Layout::PathBase + Layout::PathSwing * swing};
}

LevelMap::View LevelMap::Build(ql::GameObject& canvas, player* profile) {
    ql::GameObject& backdrop = UiKit::Fill(canvas, "Background");
    auto& sky = backdrop.AddComponent<ql::Image>();
    sky.shape = ql::Image::Shape::None;
    sky.raycastTarget = true;  // nothing under the map takes a tap

    ql::GameObject& viewport = UiKit::Element(canvas, "MapView", {0.f, 0.f}, {0, Top}, {1280, Layout::ViewHeight});
    viewport.AddComponent<ql::RectMask>();
    auto& hit = viewport.AddComponent<ql::Image>();
    hit.color = ql::Colors::Clear;
    auto& scroll = viewport.AddComponent<ql::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.axis = "Horizontal";

    // Sized for 30 levels at first; the layout gets the width function below to work out the width
    // for another count.
    ql::GameObject& content = UiKit::Element(viewport, "ViewContent", {0.f, 0.f}, {0, 0}, {ContentWidth(30), Layout::ViewHeight});
    scroll.content = &content;
    auto& layout = content.AddComponent<LevelPathLayout>();
    layout.scroll = &scroll;
    layout.place = [](int i) { return NodeCenter(i); };
    layout.width = [](int n) { return ContentWidth(n); };
    // Progress doubles as an index from 0: with three levels beaten it gives 3, which is level 4.
    // The profile pointer is captured here and in the map painter, so it may be null but must
    // otherwise outlive the map.
    layout.focus = [profile] { return profile ? profile->Player.LvCamping : 0; };
    const LevelPathLayout* layoutRef = &layout;
    UiKit::Painted(content, [layoutRef, profile](Painter& p, const Rect& r, Color tint) { PaintMap(p, r, tint, layoutRef, profile); });
    const ql::ScrollRect* scrollRef = &scroll;
    // Assigned only now because the backdrop needs the scroll view, which is created after it.
    sky.paint = [scrollRef](Painter& p, const Rect& r, Color) { PaintBackdrop(p, r, scrollRef); };

    // A signpost where each land begins.
    for (int land = 0; land < 3; ++land) {
        // The first sign stands near the map's left end. The others stand 46 px past the border,
        // clear of the river, whose bank reaches at most 34 px at the meadow's edge.
        const float u = land == 0 ? 40.f : LandStart(land) + 46.f;
        ql::GameObject& sign = UiKit::Element(content, "Land" + std::to_string(land + 1), {0.f, 0.f}, {u, Layout::SignY - Layout::SignSize.y},
                                              Layout::SignSize);
        UiKit::Painted(sign, [](Painter& p, const Rect& r, Color tint) {
            // The post runs to 1.3 times the sign's height, about 16 px below its rectangle, so it
            // is planted in the meadow rather than floating above it.
            p.Rect({r.x + 18.f, r.y + r.h * 0.5f, 8.f, r.h * 0.8f}, Color::Hex(0x6B3E1F) * tint);
            const Rect board{r.x, r.y, r.w, r.h * 0.78f};
            p.RoundedRect({board.x + 2, board.y + 4, board.w, board.h}, 10.f, Color{0, 0, 0, 0.3f} * tint, Color{0, 0, 0, 0.3f} * tint);
            p.RoundedRect(board, 10.f, Color::Hex(0xC98A4B) * tint, Color::Hex(0x8B5A2B) * tint);
            p.RoundedRectOutline(board, 10.f, 2.f, Color::Hex(0x5A3317) * tint);
        });
        ql::GameObject& label = UiKit::Element(sign, "Name", {0.5f, 0.f}, {0, 0}, {Layout::SignSize.x - 16, Layout::SignSize.y * 0.78f});
        auto& t = UiKit::Label(label, "NameText", kLands[land].name, 21, true, P::Cream);
        t.shadow = 2.f;
        t.wrap = false;
    }
    return {viewport, content, scroll};
}

ql::GameObject& LevelMap::BuyPowerPanel(ql::GameObject& canvas) {
    auto modal = MenuKit::ModalCard(canvas, "PanelBuyPower", Layout::BuyPowerCard, "Out of Power");
    UiKit::Painted(UiKit::Element(modal.card, "PowerIcon", {0.5f, 0.f}, {0, 64}, {86, 86}), MenuIcons::Power);
    MenuKit::Paragraph(modal.card, "BuyPowerNote",
                       "Every battle takes 10 power. Power comes back one point a minute while you have less than 100 - or get more "
                       "in the shop now.",
                       {0, 160}, {Layout::BuyPowerCard.x - 80, 110}, 21);
    auto& wait = UiKit::PillButton(modal.card, "PressHome", "Wait", {0.5f, 1.f}, {-130, -28}, {220, 62}, MenuKit::Blue, MenuKit::BlueDeep);
    // The back key is tied to Wait, the choice that does not lead to the shop.
    modal.panel.AddComponent<BackKey>().target = &wait;
    UiKit::PillButton(modal.card, "PressBuy", "Shop", {0.5f, 1.f}, {130, -28}, {220, 62}, P::Gold, P::GoldDeep);
    return modal.panel;
}

// Has to run before a screen spawns level buttons, since they are looked up by this template name.
void LevelMap::RegisterTemplates() { ql::SceneRegistry::RegisterTemplate(ButtonTemplate, BuildLevelButton); }
