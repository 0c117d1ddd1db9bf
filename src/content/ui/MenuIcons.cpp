/*
 * Draws menu icons from painter primitives alone. Each icon builds a Frame from its rectangle and
 * lays shapes down back to front, so the order of calls decides what covers what. Lengths scale
 * with the frame, y grows downward, and the tint goes into each colour. Nothing is kept between
 * calls. Some icons are built from others: the lit gift and quest wrap the plain ones, the shop
 * and exchange draw smaller coins, and the star icons share one point generator.
 */
#include "content/ui/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ui/IconFrame.h"
#include "platform/render/Painter.h"

namespace MenuIcons {
namespace {
using ql::Color;
using ql::Painter;
using ql::Rect;
using ql::Vec2;
using IconFrame::C;
using IconFrame::Frame;
using IconFrame::kPi;

// Returns ten corners, 36 degrees apart, alternating between the outer and inner radius. It starts
// at -90 degrees, which is straight up because y grows downward: i = 0 gives (c.x, c.y - outer), i
// = 1 lies at -54 degrees on the inner radius, and i = 5 is the inner corner straight below the
// centre. The first corner is not repeated at the end.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = (-90.f + i * 36.f) * kPi / 180.f;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// A red dot with a white mark: something is waiting.
void Badge(Painter& p, const Frame& f, Color t) {
    const Vec2 at = f.At(0.62f, -0.62f);
    // The white disc is 0.05 larger in radius than the red one over it, which leaves a thin rim
    // that sets the badge off from the icon below. The capsule and the small circle then form an
    // exclamation mark.
    p.Circle(at, f.s * 0.3f, C(0xFFFFFF, t));
    p.Circle(at, f.s * 0.25f, C(0xE0524B, t));
    p.Capsule(at + Vec2{0, -f.s * 0.13f}, at + Vec2{0, f.s * 0.02f}, f.s * 0.045f, C(0xFFFFFF, t));
    p.Circle(at + Vec2{0, f.s * 0.12f}, f.s * 0.045f, C(0xFFFFFF, t));
}

// Both ends of the gradient use the same rgb and only the alpha falls, from 0.55 to 0, so the halo
// fades out without shifting in hue. It has to be painted before the icon, or it would veil it.
void Glow(Painter& p, const Frame& f, unsigned rgb, Color t) {
    p.Ellipse(f.c, {f.s * 1.15f, f.s * 1.15f}, C(rgb, t, 0.55f), C(rgb, t, 0.f), 40);
}
}  // namespace

void Coin(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const float R = f.s * 0.88f;
    // The dark disc has the same radius as the face but sits 0.12 R lower, so only a crescent
    // stays visible and reads as the coin's thickness. With R at 0.88 its lowest point is 0.88 *
    // 1.12 = 0.986, still inside one frame unit.
    p.Circle(f.c + Vec2{0, R * 0.12f}, R, C(0x9A5A0C, t));
    p.Ellipse(f.c, {R, R}, C(0xFFE487, t), C(0xE59A1E, t), 32);
    p.Arc(f.c, R * 0.62f, R * 0.74f, 0, 360, C(0xB8741A, t), 32);
    p.Capsule(f.c + Vec2{0, -R * 0.3f}, f.c + Vec2{0, R * 0.3f}, R * 0.12f, C(0xB8741A, t));
}

void Gem(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const Vec2 crown[6] = {f.At(-0.85f, -0.25f), f.At(-0.45f, -0.75f), f.At(0.45f, -0.75f),
                           f.At(0.85f, -0.25f),  f.At(0.f, 0.9f),       f.At(-0.85f, -0.25f)};
    // Only the first five points are passed here and to the outline: the sixth repeats the first
    // and would add an edge of no length.
    p.Polygon(std::span<const Vec2>(crown, 5), C(0x8FF3FF, t), C(0x1F8FD6, t));
    p.PolygonOutline(std::span<const Vec2>(crown, 5), f.s * 0.07f, C(0x14547F, t));
    // The upper facet shares the crown's top edge and ends at y = -0.25, the height of the line
    // drawn across the widest part. The two slanted lines start at its lower corners and meet at
    // 0.85, just above the tip at 0.9.
    const Vec2 table[4] = {f.At(-0.45f, -0.75f), f.At(0.45f, -0.75f), f.At(0.25f, -0.25f), f.At(-0.25f, -0.25f)};
    p.Polygon(table, C(0xE6FDFF, t, 0.85f), C(0xB5F1FF, t, 0.6f));
    p.Line(f.At(-0.85f, -0.25f), f.At(0.85f, -0.25f), f.s * 0.05f, C(0x14547F, t, 0.7f));
    p.Line(f.At(-0.25f, -0.25f), f.At(0.f, 0.85f), f.s * 0.04f, C(0x14547F, t, 0.5f));
    p.Line(f.At(0.25f, -0.25f), f.At(0.f, 0.85f), f.s * 0.04f, C(0x14547F, t, 0.5f));
}

void Power(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const Vec2 bolt[7] = {f.At(0.25f, -0.95f), f.At(-0.55f, 0.12f), f.At(-0.05f, 0.12f), f.At(-0.3f, 0.95f),
                          f.At(0.6f, -0.22f),  f.At(0.08f, -0.22f), f.At(0.25f, -0.95f)};
    // Six corners make the bolt; the seventh entry equals the first, so it is left out of both
    // spans.
    p.Polygon(std::span<const Vec2>(bolt, 6), C(0xFFF07A, t), C(0xF2A81D, t));
    p.PolygonOutline(std::span<const Vec2>(bolt, 6), f.s * 0.08f, C(0x9A5A0C, t));
}

void Energy(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // A flame: a round base rising to a tip that leans right, with a second tongue on the left.
    const Vec2 outer[11] = {f.At(0.12f, -0.95f), f.At(0.42f, -0.45f), f.At(0.62f, 0.05f), f.At(0.58f, 0.5f),
                            f.At(0.28f, 0.86f),  f.At(-0.2f, 0.88f),  f.At(-0.52f, 0.6f), f.At(-0.62f, 0.15f),
                            f.At(-0.46f, -0.38f), f.At(-0.28f, -0.1f), f.At(-0.1f, -0.5f)};
    p.Polygon(outer, C(0xFFB347, t), C(0xE0402B, t));
    p.PolygonOutline(outer, f.s * 0.07f, C(0x8A2414, t));
    const Vec2 inner[7] = {f.At(0.02f, -0.3f), f.At(0.25f, 0.1f), f.At(0.32f, 0.45f), f.At(0.12f, 0.72f),
                           f.At(-0.16f, 0.72f), f.At(-0.32f, 0.45f), f.At(-0.2f, 0.08f)};
    // The pale inner flame comes after the outline and stays well inside the outer shape, so it
    // never touches the dark border.
    p.Polygon(inner, C(0xFFF6B0, t), C(0xFFC94A, t));
}

void Gift(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.RoundedRect(f.Box(-0.72f, -0.2f, 1.44f, 1.05f), f.s * 0.1f, C(0xE0524B, t), C(0xA82B36, t));
    // The lid spans y -0.45 to -0.11 and the box starts at -0.2, so they overlap and no gap can
    // show. The lid is also 0.13 wider on each side. The vertical ribbon follows both because it
    // runs over lid and box alike, from -0.45 to 0.85.
    p.RoundedRect(f.Box(-0.85f, -0.45f, 1.7f, 0.34f), f.s * 0.08f, C(0xF06A5E, t), C(0xC23B43, t));
    p.Rect(f.Box(-0.12f, -0.45f, 0.24f, 1.3f), C(0xF6C453, t));
    p.Ellipse(f.At(-0.28f, -0.62f), {f.s * 0.3f, f.s * 0.18f}, C(0xF6C453, t), C(0xC98A1B, t), 20);
    p.Ellipse(f.At(0.28f, -0.62f), {f.s * 0.3f, f.s * 0.18f}, C(0xF6C453, t), C(0xC98A1B, t), 20);
    p.Circle(f.At(0.f, -0.55f), f.s * 0.12f, C(0xFFE487, t));
}

// The glow goes behind and the badge on top, with the plain gift between them. Passing the same
// rectangle to Gift keeps the three layers aligned, and a change to Gift shows up here too.
void GiftLit(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    Glow(p, f, 0xFFE08A, t);
    Gift(p, r, t);
    Badge(p, f, t);
}

void Quest(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.RoundedRect(f.Box(-0.6f, -0.72f, 1.2f, 1.44f), f.s * 0.08f, C(0xFFF1CF, t), C(0xE9CF95, t));
    p.Capsule(f.At(-0.7f, -0.72f), f.At(0.7f, -0.72f), f.s * 0.13f, C(0xB8741A, t));
    p.Capsule(f.At(-0.7f, 0.72f), f.At(0.7f, 0.72f), f.s * 0.13f, C(0xB8741A, t));
    for (int i = 0; i < 4; ++i) {
        // The text lines fall at y = -0.38, -0.12, 0.14 and 0.40. The last one ends at x = 0.1
        // where the others reach 0.38, like the short closing line of a paragraph.
        const float y = -0.38f + i * 0.26f;
        p.Line(f.At(-0.38f, y), f.At(i == 3 ? 0.1f : 0.38f, y), f.s * 0.07f, C(0x8B5A2B, t, 0.8f));
    }
}

// Same layering as the lit gift: halo, plain icon, badge.
void QuestLit(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    Glow(p, f, 0xFFE08A, t);
    Quest(p, r, t);
    Badge(p, f, t);
}

void Wheel(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const unsigned colors[8] = {0xE0524B, 0xF6C453, 0x4CC36B, 0x5AA9E6, 0xE0524B, 0xF6C453, 0x4CC36B, 0x9B5CF0};
    // Eight sectors of 45 degrees fill the circle, sector i running from i * 45 to i * 45 + 45.
    // The last colour differs from the first as well as from its other neighbour, so no two
    // touching sectors merge where the circle closes.
    for (int i = 0; i < 8; ++i) p.Arc(f.c, 0.f, f.s * 0.82f, i * 45.f, i * 45.f + 45.f, C(colors[i], t), 8);
    // The rim begins at 0.8 while the sectors reach 0.82, and this small overlap hides the seam.
    p.Arc(f.c, f.s * 0.8f, f.s * 0.95f, 0, 360, C(0xC98A1B, t), 40);
    p.Circle(f.c, f.s * 0.18f, C(0xFFF4DC, t));
    // The pointer hangs from the top edge with its tip at -0.62, so it has to be drawn after the
    // rim and sectors it crosses.
    const Vec2 pin[3] = {f.At(-0.18f, -1.0f), f.At(0.18f, -1.0f), f.At(0.f, -0.62f)};
    p.Polygon(pin, C(0xFFFFFF, t), C(0xD9D0F0, t));
}

void News(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.RoundedRect(f.Box(-0.78f, -0.62f, 1.56f, 1.24f), f.s * 0.12f, C(0xFFF8E8, t), C(0xE6DCC4, t));
    p.Rect(f.Box(-0.6f, -0.45f, 1.2f, 0.24f), C(0xE0524B, t));
    p.Rect(f.Box(-0.6f, -0.1f, 0.52f, 0.52f), C(0x5AA9E6, t));
    // The three lines at y = -0.04, 0.16 and 0.36 sit beside the blue picture, which ends at x =
    // -0.08 and covers y -0.1 to 0.42.
    for (int i = 0; i < 3; ++i) p.Line(f.At(0.05f, -0.04f + i * 0.2f), f.At(0.6f, -0.04f + i * 0.2f), f.s * 0.07f, C(0x6B6480, t));
}

void Gamepad(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // The darker capsule is larger and 0.05 lower than the lighter one drawn over it, which leaves
    // a shaded edge, heavier at the bottom.
    p.Capsule(f.At(-0.45f, 0.05f), f.At(0.45f, 0.05f), f.s * 0.5f, C(0x5A6AA8, t));
    p.Capsule(f.At(-0.45f, 0.0f), f.At(0.45f, 0.0f), f.s * 0.44f, C(0x7D8CD0, t));
    // The two bars of the direction pad share the centre (-0.44, 0): -0.62 + 0.36 / 2 and -0.51 +
    // 0.14 / 2 both give -0.44. Move them together or the cross becomes lopsided.
    p.Rect(f.Box(-0.62f, -0.07f, 0.36f, 0.14f), C(0xFFF4DC, t));
    p.Rect(f.Box(-0.51f, -0.18f, 0.14f, 0.36f), C(0xFFF4DC, t));
    p.Circle(f.At(0.38f, -0.12f), f.s * 0.09f, C(0xE0524B, t));
    p.Circle(f.At(0.58f, 0.08f), f.s * 0.09f, C(0x4CC36B, t));
}

void Save(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.RoundedRect(f.Box(-0.75f, -0.75f, 1.5f, 1.5f), f.s * 0.12f, C(0x5AA9E6, t), C(0x2F6DB0, t));
    // A floppy disk: this metal shutter starts flush with the top edge, the blue slot is cut into
    // it, and the ruled label fills the lower half.
    p.Rect(f.Box(-0.42f, -0.75f, 0.84f, 0.5f), C(0xE8F2FF, t));
    p.Rect(f.Box(0.12f, -0.68f, 0.18f, 0.34f), C(0x2F6DB0, t));
    p.RoundedRect(f.Box(-0.52f, 0.05f, 1.04f, 0.62f), f.s * 0.06f, C(0xFFFFFF, t), C(0xDDE7F5, t));
    p.Line(f.At(-0.36f, 0.26f), f.At(0.36f, 0.26f), f.s * 0.05f, C(0x9FB3CF, t));
    p.Line(f.At(-0.36f, 0.45f), f.At(0.36f, 0.45f), f.s * 0.05f, C(0x9FB3CF, t));
}

void Gear(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    std::vector<Vec2> pts;
    for (int i = 0; i < 48; ++i) {
        const float a = i / 48.f * 2.f * kPi;
        // Integer division groups the points in threes: i = 0 to 2 lie on radius 0.92, i = 3 to 5
        // on 0.7, and so on. The 48 points form 16 groups, hence eight teeth. The point count must
        // stay a multiple of 6, or the pattern would not meet itself at the end.
        const float tooth = (i / 3) % 2 == 0 ? 0.92f : 0.7f;
        pts.push_back(f.At(std::cos(a) * tooth, std::sin(a) * tooth));
    }
    p.Polygon(pts, C(0xE4E8F5, t), C(0x9AA3C4, t));
    p.PolygonOutline(pts, f.s * 0.06f, C(0x4A4F6E, t));
    p.Circle(f.c, f.s * 0.3f, C(0x4A4F6E, t));
    p.Circle(f.c, f.s * 0.18f, C(0x2A2350, t));
}

void Map(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const float xs[4] = {-0.85f, -0.28f, 0.28f, 0.85f};
    for (int i = 0; i < 3; ++i) {
        // The sign alternates so that neighbouring panels share a fold. Panel 0 ends with its top
        // right corner at -0.7 + 0.06 = -0.64, and panel 1, whose sign is flipped, starts at -0.7
        // + 0.06 = -0.64 as well.
        const float up = i % 2 == 0 ? -0.06f : 0.06f;
        const Vec2 q[4] = {f.At(xs[i], -0.7f + up), f.At(xs[i + 1], -0.7f - up), f.At(xs[i + 1], 0.7f - up), f.At(xs[i], 0.7f + up)};
        p.Polygon(q, C(i == 1 ? 0xF3E2B5 : 0xFFF1CF, t), C(i == 1 ? 0xD9C08A : 0xE9CF95, t));
    }
    // A dotted trail to a red cross.
    const Vec2 trail[5] = {f.At(-0.62f, 0.42f), f.At(-0.3f, 0.1f), f.At(0.0f, 0.3f), f.At(0.25f, -0.05f), f.At(0.45f, -0.3f)};
    // The last dot lies at (0.45, -0.3), which is also the lower left end of the cross, so the
    // trail runs right into it.
    for (const Vec2& d : trail) p.Circle(d, f.s * 0.06f, C(0x8B5A2B, t));
    p.Line(f.At(0.45f, -0.55f), f.At(0.7f, -0.3f), f.s * 0.09f, C(0xE0524B, t));
    p.Line(f.At(0.7f, -0.55f), f.At(0.45f, -0.3f), f.s * 0.09f, C(0xE0524B, t));
}

void Upgrade(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.Circle(f.c, f.s * 0.9f, C(0x4CC36B, t));
    // The smaller, darker disc leaves a lighter ring 0.12 wide around it.
    p.Circle(f.c, f.s * 0.78f, C(0x2E9B57, t));
    const Vec2 arrow[7] = {f.At(0.f, -0.62f), f.At(0.5f, -0.05f), f.At(0.2f, -0.05f), f.At(0.2f, 0.55f),
                           f.At(-0.2f, 0.55f), f.At(-0.2f, -0.05f), f.At(-0.5f, -0.05f)};
    p.Polygon(arrow, C(0xFFFFFF, t), C(0xD8F5E0, t));
}

void Skills(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // Drawn first, so the violet halo fades out behind the star.
    p.Ellipse(f.c, {f.s, f.s}, C(0x9B5CF0, t, 0.5f), C(0x9B5CF0, t, 0.f), 32);
    const auto star = StarPoints(f.c, f.s * 0.85f, f.s * 0.36f);
    p.Polygon(star, C(0xF2E6FF, t), C(0xB58CFF, t));
    p.PolygonOutline(star, f.s * 0.06f, C(0x5B2AA8, t));
    p.Circle(f.At(0.55f, -0.6f), f.s * 0.1f, C(0xFFFFFF, t));
    p.Circle(f.At(-0.65f, 0.5f), f.s * 0.07f, C(0xFFFFFF, t));
}

void Shop(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // The handle is the upper half of a ring, painted before the bag so that the bag covers its
    // open ends: the ring's centre is at y = -0.35 and the bag begins at -0.38.
    p.Arc(f.At(0.f, -0.35f), f.s * 0.26f, f.s * 0.38f, 180.f, 360.f, C(0x8B5A2B, t), 16);
    p.RoundedRect(f.Box(-0.72f, -0.38f, 1.44f, 1.2f), f.s * 0.16f, C(0xC98A4B, t), C(0x8B5A2B, t));
    p.Rect(f.Box(-0.72f, -0.2f, 1.44f, 0.14f), C(0x6B3E1F, t));
    // The square coin box is centred on x = 0 and spans y 0.02 to 0.66, below the dark band and
    // inside the bag.
    Coin(p, f.Box(-0.32f, 0.02f, 0.64f, 0.64f), t);
}

void Library(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const unsigned colors[3] = {0xE0524B, 0x5AA9E6, 0x4CC36B};
    for (int i = 0; i < 3; ++i) {
        const float x = -0.7f + i * 0.46f;
        // Each book starts 0.08 lower than the one before and is shorter by the same amount, so
        // all three stand on y = 0.75: for i = 2 the top is -0.59 and the height 1.34. The lower
        // gradient colour comes from darkening the tint to 70 percent while leaving its alpha
        // alone.
        p.RoundedRect(f.Box(x, -0.75f + i * 0.08f, 0.4f, 1.5f - i * 0.08f), f.s * 0.06f, C(colors[i], t), C(colors[i], t * Color{0.7f, 0.7f, 0.7f, 1}));
        p.Rect(f.Box(x, -0.45f, 0.4f, 0.08f), C(0xF6C453, t));
        p.Rect(f.Box(x, 0.45f, 0.4f, 0.08f), C(0xF6C453, t));
    }
}

void Flag(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.Capsule(f.At(-0.55f, -0.85f), f.At(-0.55f, 0.85f), f.s * 0.07f, C(0x6B3E1F, t));
    std::vector<Vec2> cloth;
    // The top edge runs left to right and the bottom edge comes back right to left, which gives
    // one loop of 22 points that does not cross itself. Both edges use the same sine, so the cloth
    // keeps a height of 0.75 as it waves.
    for (int i = 0; i <= 10; ++i) cloth.push_back(f.At(-0.5f + i * 0.13f, -0.8f + 0.08f * std::sin(i * 0.9f)));
    for (int i = 10; i >= 0; --i) cloth.push_back(f.At(-0.5f + i * 0.13f, -0.05f + 0.08f * std::sin(i * 0.9f)));
    p.Polygon(cloth, C(0xE0524B, t), C(0xA82B36, t));
    p.Circle(f.At(0.15f, -0.42f), f.s * 0.16f, C(0xF6C453, t));
    p.Circle(f.At(-0.55f, -0.88f), f.s * 0.1f, C(0xF6C453, t));
}

void Temple(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const Vec2 roof[3] = {f.At(-0.9f, -0.35f), f.At(0.9f, -0.35f), f.At(0.f, -0.9f)};
    p.Polygon(roof, C(0xFFF1CF, t), C(0xD9C08A, t));
    p.Rect(f.Box(-0.8f, -0.35f, 1.6f, 0.14f), C(0xE9CF95, t));
    // The columns start at x = -0.68, -0.26, 0.16 and 0.58 and run from y = -0.2 down to 0.6,
    // exactly where the base begins.
    for (int i = 0; i < 4; ++i) p.Rect(f.Box(-0.68f + i * 0.42f, -0.2f, 0.18f, 0.8f), C(0xFFF8E8, t));
    p.Rect(f.Box(-0.9f, 0.6f, 1.8f, 0.18f), C(0xD9C08A, t));
}

void Chest(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.RoundedRect(f.Box(-0.8f, -0.6f, 1.6f, 0.55f), f.s * 0.25f, C(0xC98A4B, t), C(0x9A5A2B, t));
    p.Rect(f.Box(-0.8f, -0.1f, 1.6f, 0.8f), C(0xA8703A, t));
    // This gold strip covers the seam where the lid, ending at -0.05, overlaps the body, starting
    // at -0.1. The straps and the lock plate come later because they cross it.
    p.Rect(f.Box(-0.8f, -0.12f, 1.6f, 0.1f), C(0xF6C453, t));
    p.Rect(f.Box(-0.55f, -0.6f, 0.1f, 1.3f), C(0xF6C453, t));
    p.Rect(f.Box(0.45f, -0.6f, 0.1f, 1.3f), C(0xF6C453, t));
    p.RoundedRect(f.Box(-0.14f, -0.2f, 0.28f, 0.32f), f.s * 0.05f, C(0xFFE487, t), C(0xC98A1B, t));
}

void Orb(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.Ellipse(f.c, {f.s * 1.f, f.s * 1.f}, C(0x5AE0FF, t, 0.45f), C(0x5AE0FF, t, 0.f), 32);
    p.Ellipse(f.c, {f.s * 0.7f, f.s * 0.7f}, C(0xBFF6FF, t), C(0x1F8FD6, t), 32);
    // A white spot that fades to nothing, up and to the left of the centre, gives the ball its
    // shine.
    p.Ellipse(f.At(-0.22f, -0.25f), {f.s * 0.2f, f.s * 0.14f}, C(0xFFFFFF, t, 0.9f), C(0xFFFFFF, t, 0.f), 16);
    p.Arc(f.c, f.s * 0.74f, f.s * 0.84f, 200.f, 340.f, C(0xF6C453, t), 16);
}

void Calendar(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.RoundedRect(f.Box(-0.75f, -0.6f, 1.5f, 1.4f), f.s * 0.14f, C(0xFFFFFF, t), C(0xE2E6F2, t));
    // The header repeats the page's position, width and corner radius, so their upper corners
    // coincide.
    p.RoundedRect(f.Box(-0.75f, -0.6f, 1.5f, 0.4f), f.s * 0.14f, C(0xE0524B, t), C(0xC23B43, t));
    p.Capsule(f.At(-0.38f, -0.82f), f.At(-0.38f, -0.5f), f.s * 0.08f, C(0x4A4F6E, t));
    p.Capsule(f.At(0.38f, -0.82f), f.At(0.38f, -0.5f), f.s * 0.08f, C(0x4A4F6E, t));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.Rect(f.Box(-0.52f + col * 0.38f, -0.05f + row * 0.36f, 0.26f, 0.24f), C(row == 1 && col == 1 ? 0xF6C453 : 0xB9C0D8, t));
}

void Exchange(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    Coin(p, f.Box(-0.9f, -0.6f, 1.1f, 1.1f), t);
    // The second coin overlaps the first by 0.4 in x and is drawn later, so it appears in front.
    Coin(p, f.Box(-0.2f, -0.3f, 1.1f, 1.1f), t);
    p.Arc(f.c, f.s * 0.86f, f.s * 0.98f, 200.f, 290.f, C(0xFFFFFF, t), 12);
}

void Store(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.RoundedRect(f.Box(-0.8f, -0.8f, 1.6f, 1.6f), f.s * 0.3f, C(0x5AA9E6, t), C(0x2F6DB0, t));
    const Vec2 play[3] = {f.At(-0.28f, -0.42f), f.At(0.45f, 0.f), f.At(-0.28f, 0.42f)};
    p.Polygon(play, C(0xFFFFFF, t), C(0xE6F0FF, t));
}

void Back(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // The shaft runs on to x = -0.35, past the base of the head at -0.15, so the two join without
    // a gap.
    p.Line(f.At(0.6f, 0.f), f.At(-0.35f, 0.f), f.s * 0.2f, C(0xFFF4DC, t));
    const Vec2 head[3] = {f.At(-0.7f, 0.f), f.At(-0.15f, -0.5f), f.At(-0.15f, 0.5f)};
    p.Polygon(head, C(0xFFF4DC, t));
}

void Close(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.Line(f.At(-0.45f, -0.45f), f.At(0.45f, 0.45f), f.s * 0.2f, C(0xFFF4DC, t));
    p.Line(f.At(0.45f, -0.45f), f.At(-0.45f, 0.45f), f.s * 0.2f, C(0xFFF4DC, t));
}

void Plus(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    p.Line(f.At(-0.5f, 0.f), f.At(0.5f, 0.f), f.s * 0.24f, C(0xFFFFFF, t));
    p.Line(f.At(0.f, -0.5f), f.At(0.f, 0.5f), f.s * 0.24f, C(0xFFFFFF, t));
}

void Lock(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // The shackle is a half ring between radii 0.3 and 0.46. The two rectangles below are 0.16
    // wide, the ring's thickness, and lengthen its ends down to y = -0.02. The body starts at
    // -0.05 and is drawn later, so it hides where they stop.
    p.Arc(f.At(0.f, -0.2f), f.s * 0.3f, f.s * 0.46f, 180.f, 360.f, C(0xB9C0D8, t), 16);
    p.Rect(f.Box(-0.46f, -0.22f, 0.16f, 0.2f), C(0xB9C0D8, t));
    p.Rect(f.Box(0.3f, -0.22f, 0.16f, 0.2f), C(0xB9C0D8, t));
    p.RoundedRect(f.Box(-0.62f, -0.05f, 1.24f, 0.9f), f.s * 0.14f, C(0xF6C453, t), C(0xC98A1B, t));
    p.Circle(f.At(0.f, 0.3f), f.s * 0.13f, C(0x6B3E1F, t));
    p.Rect(f.Box(-0.05f, 0.3f, 0.1f, 0.3f), C(0x6B3E1F, t));
}

void StarLit(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    const auto body = StarPoints(f.c, f.s * 0.95f, f.s * 0.42f);
    p.Polygon(body, C(0xFFE487, t), C(0xE59A1E, t));
    p.PolygonOutline(body, f.s * 0.1f, C(0x9A5A0C, t));
    // A smaller star, shifted up and to the left and fading in alpha, lies over the body as a
    // highlight.
    const auto facet = StarPoints({f.c.x - f.s * 0.05f, f.c.y - f.s * 0.08f}, f.s * 0.5f, f.s * 0.22f);
    p.Polygon(facet, C(0xFFF6D0, t, 0.75f), C(0xFFF6D0, t, 0.15f));
}

void StarEmpty(Painter& p, const Rect& r, Color t) {
    const Frame f(r);
    // Uses the same radii as the lit star, so swapping one for the other keeps the silhouette in
    // place.
    const auto body = StarPoints(f.c, f.s * 0.95f, f.s * 0.42f);
    p.Polygon(body, C(0x0E0B22, t, 0.7f), C(0x231C48, t, 0.7f));
    p.PolygonOutline(body, f.s * 0.09f, C(0x8D84C4, t, 0.8f));
}

}  // namespace MenuIcons
