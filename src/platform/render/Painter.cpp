/*
 * Turns shapes into coloured triangles and hands them to a renderer in batches. Each shape is
 * worked out in local space, and its points and colours pass through xf_ and tint_ as they are
 * queued, so a later change of either leaves queued shapes alone. Filled round shapes and polygons
 * build an outline and end in Fan, which adds the soft edge; the other shapes write their vertices
 * straight into the batch from Current. Nothing is drawn until Flush, which sends the batches in
 * the order they were queued and keeps their storage for the next round.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace ql {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kFringe = 0.9f;  // canvas pixels of soft edge

// Segments for a full circle, by its size on the canvas: a radius of 20 gives 12 + 8 = 20. The
// clamp keeps tiny circles at 10 and very large ones at 72.
int SegmentsFor(float radiusPixels) { return std::clamp(static_cast<int>(radiusPixels * 0.6f) + 8, 10, 72); }
}  // namespace

// The outline of a rounded rectangle, clockwise on screen (y down) from the top-left corner.
static void CornerOutline(const ql::Rect& r, float radius, int seg, std::vector<Vec2>& pts) {
    const Vec2 centers[4] = {{r.x + radius, r.y + radius}, {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius}, {r.x + radius, r.y + r.h - radius}};
    const float start[4] = {180.f, 270.f, 0.f, 90.f};
    // Each corner gives seg + 1 points, both ends of its quarter turn included, so the outline has
    // 4 * seg + 4 points. The straight sides need no points of their own: they run from one
    // corner's last point to the next corner's first.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= seg; ++i) {
            float a = (start[k] + 90.f * i / seg) * kPi / 180.f;
            pts.push_back({centers[k].x + std::cos(a) * radius, centers[k].y + std::sin(a) * radius});
        }
}

// Looks at the last queued batch and no further back, because joining an earlier one would change
// what is drawn over what. The reference holds until the next call, as emplace_back may move the
// batches; take it once per shape and queue nothing else through Current while using it.
Painter::Batch& Painter::Current(TextureId texture) {
    if (used_ > 0 && batches_[used_ - 1].texture == texture) return batches_[used_ - 1];
    // A batch kept from before the last Flush is taken over when there is one; its lists are
    // already empty, so setting the texture is enough.
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[used_++];
    b.texture = texture;
    return b;
}

void Painter::AddTriangle(Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc) {
    Batch& bt = Current(0);
    int base = static_cast<int>(bt.vertices.size());
    bt.vertices.push_back({xf_.Apply(a), ca * tint_});
    bt.vertices.push_back({xf_.Apply(b), cb * tint_});
    bt.vertices.push_back({xf_.Apply(c), cc * tint_});
    bt.indices.insert(bt.indices.end(), {base, base + 1, base + 2});
}

// Needs one colour per outline point, and a centre from which the whole outline can be seen, or
// triangles would overlap. The vertices lie as centre, outline, ring: with n = 4 and base 0 the
// centre is 0, the outline 1 to 4 and the ring 5 to 8.
void Painter::Fan(Vec2 center, Color centerColor, std::span<const Vec2> outline, std::span<const Color> colors) {
    const size_t n = outline.size();
    if (n < 3) return;
    Batch& bt = Current(0);
    const int base = static_cast<int>(bt.vertices.size());
    const Vec2 cc = xf_.Apply(center);
    bt.vertices.push_back({cc, centerColor * tint_});
    for (size_t i = 0; i < n; ++i) bt.vertices.push_back({xf_.Apply(outline[i]), colors[i] * tint_});
    for (size_t i = 0; i < n; ++i) {
        int a = base + 1 + static_cast<int>(i);
        // The modulo joins the last point to the first, so callers need not repeat the first point
        // at the end.
        int b = base + 1 + static_cast<int>((i + 1) % n);
        bt.indices.insert(bt.indices.end(), {base, a, b});
    }
    // Soft fringe: an outer ring pushed out from the centre, fading to transparent.
    const int ring = static_cast<int>(bt.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        const Vertex& v = bt.vertices[base + 1 + i];
        // Both positions are already in canvas space, which keeps the fringe kFringe pixels wide
        // whatever the scale of xf_. The ring vertex keeps the red, green and blue of its outline
        // point, so across the fringe just the alpha changes.
        Vec2 dir = (v.position - cc).Normalized();
        Color fc = v.color;
        fc.a = 0.f;
        bt.vertices.push_back({v.position + dir * kFringe, fc});
    }
    for (size_t i = 0; i < n; ++i) {
        int a = base + 1 + static_cast<int>(i), b = base + 1 + static_cast<int>((i + 1) % n);
        int fa = ring + static_cast<int>(i), fb = ring + static_cast<int>((i + 1) % n);
        bt.indices.insert(bt.indices.end(), {a, fa, fb, a, fb, b});
    }
}

void Painter::Rect(const ql::Rect& r, Color c) { RectGradient(r, c, c); }

// Corners go top left, top right, bottom right, bottom left, and both triangles share the diagonal
// from the first to the third. No fringe is added, so the edges are hard and rectangles laid side
// by side do not overlap.
void Painter::RectGradient(const ql::Rect& r, Color top, Color bottom) {
    Batch& bt = Current(0);
    const int base = static_cast<int>(bt.vertices.size());
    bt.vertices.push_back({xf_.Apply({r.x, r.y}), top * tint_});
    bt.vertices.push_back({xf_.Apply({r.x + r.w, r.y}), top * tint_});
    bt.vertices.push_back({xf_.Apply({r.x + r.w, r.y + r.h}), bottom * tint_});
    bt.vertices.push_back({xf_.Apply({r.x, r.y + r.h}), bottom * tint_});
    bt.indices.insert(bt.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Painter::RoundedRect(const ql::Rect& r, float radius, Color top, Color bottom) {
    // Half the shorter side is the most a corner can take; beyond that the corner centres would
    // pass one another and the outline would cross itself.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (radius < 0.5f) {
        RectGradient(r, top, bottom);
        return;
    }
    // The scale along the x axis is estimated as |a| + |b|, and the circle's segments are shared
    // among four corners. A radius of 40 at scale 1 gives 24 + 8 = 32, so 8 per corner; the floor
    // of 3 keeps small corners round, where 10 / 4 would give 2.
    const int seg = std::max(3, SegmentsFor(radius * std::fabs(xf_.a) + radius * std::fabs(xf_.b)) / 4);
    std::vector<Vec2> pts;
    pts.reserve(seg * 4 + 4);
    CornerOutline(r, radius, seg, pts);
    // Orientation does not matter for SDL; colours follow the gradient by height.
    std::vector<Color> cols(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        float t = r.h > 0 ? (pts[i].y - r.y) / r.h : 0.f;
        cols[i] = Color::Lerp(top, bottom, std::clamp(t, 0.f, 1.f));
    }
    // The centre lies at half the height, so the halfway colour fits the gradient given to the
    // outline.
    Fan(r.Center(), Color::Lerp(top, bottom, 0.5f), pts, cols);
}

// The stroke is centred on the outline, so half of its width falls outside `r`. With a radius of 0
// all the points of a corner coincide, and PolygonOutline reduces them to one.
void Painter::RoundedRectOutline(const ql::Rect& r, float radius, float width, Color c) {
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    const int seg = std::max(3, SegmentsFor(radius) / 4);
    std::vector<Vec2> pts;
    CornerOutline(r, radius, seg, pts);
    PolygonOutline(pts, width, c, true);
}

void Painter::Ellipse(Vec2 center, Vec2 radii, Color inner, Color outer, int segments) {
    if (segments <= 0) {
        // The square root of the determinant is the transform's mean scale, which also holds under
        // rotation. At a uniform scale of 2, a radius of 25 counts as 50 pixels and gives 30 + 8 =
        // 38 segments.
        float px = std::max(radii.x, radii.y) * std::sqrt(std::fabs(xf_.a * xf_.d - xf_.b * xf_.c));
        segments = SegmentsFor(px);
    }
    // The points stop one step short of the full turn, since Fan closes the outline itself. A
    // count given by the caller is used as it is, and below 3 Fan draws nothing.
    std::vector<Vec2> pts(segments);
    std::vector<Color> cols(segments, outer);
    for (int i = 0; i < segments; ++i) {
        float a = 2.f * kPi * i / segments;
        pts[i] = {center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y};
    }
    Fan(center, inner, pts, cols);
}

void Painter::Arc(Vec2 center, float innerRadius, float outerRadius, float a0, float a1, Color c, int segments) {
    // One segment for every 6 degrees, at least 4: a quarter turn gets 15.
    if (segments <= 0) segments = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 6.f));
    Batch& bt = Current(0);
    const int base = static_cast<int>(bt.vertices.size());
    // Points go in as inner and outer pairs, one pair more than there are segments, so pair i
    // starts at base + 2 * i. There is no wrap: a full ring ends on a second copy of its first
    // pair.
    for (int i = 0; i <= segments; ++i) {
        float a = (a0 + (a1 - a0) * i / segments) * kPi / 180.f;
        Vec2 d{std::cos(a), std::sin(a)};
        bt.vertices.push_back({xf_.Apply(center + d * innerRadius), c * tint_});
        bt.vertices.push_back({xf_.Apply(center + d * outerRadius), c * tint_});
    }
    for (int i = 0; i < segments; ++i) {
        int k = base + i * 2;
        bt.indices.insert(bt.indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
}

void Painter::Polygon(std::span<const Vec2> points, Color top, Color bottom) {
    if (points.size() < 3) return;
    Vec2 centroid{};
    float minY = points[0].y, maxY = points[0].y;
    for (auto& p : points) {
        centroid += p;
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // This is the mean of the corner points, not the centre of the area, so crowded points pull it
    // towards them. It must still see the whole outline for Fan to fill the shape properly.
    centroid = centroid / static_cast<float>(points.size());
    std::vector<Color> cols(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        float t = maxY > minY ? (points[i].y - minY) / (maxY - minY) : 0.f;
        cols[i] = Color::Lerp(top, bottom, t);
    }
    // The centre is coloured for its own height, which need not be the middle, so the gradient
    // stays even across the fan. A polygon without height takes the top colour throughout.
    float tc = maxY > minY ? (centroid.y - minY) / (maxY - minY) : 0.f;
    Fan(centroid, Color::Lerp(top, bottom, tc), points, cols);
}

// The outline is one strip: each side is a quad, and each joint is closed on the outside of the
// turn by a fan around the corner point and shares the point where the two inner edges meet, so
// no pixel is covered twice (a translucent outline stays even; quads laid one over another and
// discs on the joints showed brighter dots there). Open ends get round caps when thick.
void Painter::PolygonOutline(std::span<const Vec2> points, float width, Color c, bool closed) {
    // Points closer than about 0.0001 to the last one kept are dropped, because a side without
    // length has no direction to build a joint from.
    std::vector<Vec2> q;
    q.reserve(points.size());
    for (const Vec2& p : points)
        if (q.empty() || (p - q.back()).LengthSquared() > 1e-8f) q.push_back(p);
    if (closed && q.size() > 1 && (q.front() - q.back()).LengthSquared() <= 1e-8f) q.pop_back();
    const size_t n = q.size();
    if (n < 2) return;
    // Two points closed into a loop would run over the same line twice, so they are drawn as one
    // open stroke.
    if (n < 3) closed = false;
    const float half = width * 0.5f;
    const Color t = c * tint_;
    Batch& bt = Current(0);
    auto add = [&](Vec2 v) {
        bt.vertices.push_back({xf_.Apply(v), t});
        return static_cast<int>(bt.vertices.size()) - 1;
    };
    auto perp = [](Vec2 d) { return Vec2{-d.y, d.x}; };
    auto dir = [&](size_t i) { return (q[(i + 1) % n] - q[i]).Normalized(); };
    // An arc of the circle of radius `half` around `centre` from vertex `first` (direction `from`,
    // a unit vector) turning by `turn` radians to vertex `last` (made when -1), fanned from vertex
    // `hub`; returns `last`.
    auto fan = [&](int hub, Vec2 centre, int first, Vec2 from, float turn, int last) {
        const float a0 = std::atan2(from.y, from.x);
        // Steps of at most 22.5 degrees: a turn of 60 degrees takes 3. A turn of zero still takes
        // one step, so a closing vertex is always given.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / (kPi / 8.f))));
        int prev = first;
        for (int k = 1; k <= steps; ++k) {
            const float a = a0 + turn * static_cast<float>(k) / static_cast<float>(steps);
            const int v = k < steps || last < 0 ? add(centre + Vec2{std::cos(a), std::sin(a)} * half) : last;
            // When the hub is also the first vertex, as in the end caps, the first triangle would
            // have no area and is left out.
            if (prev != hub) bt.indices.insert(bt.indices.end(), {hub, prev, v});
            prev = v;
        }
        return prev;
    };
    // The turn from unit vector a to unit vector b, the shorter way (radians, signed).
    auto turnBetween = [](Vec2 a, Vec2 b) { return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y); };
    // Per point: the vertices the side before it ends on and the side after it starts from, on
    // the left (+normal) and the right (-normal) of the direction of travel.
    struct Ends {
        int leftIn = -1, rightIn = -1, leftOut = -1, rightOut = -1;
    };
    std::vector<Ends> ends(n);
    for (size_t i = 0; i < n; ++i) {
        const bool start = !closed && i == 0, end = !closed && i + 1 == n;
        if (start || end) {
            // Direction and normal come from the one side that touches this end. There is no
            // joint, so the same two vertices serve as In and Out.
            const Vec2 d = start ? dir(0) : dir(n - 2), nm = perp(d) * half;
            Ends& e = ends[i];
            const int l = add(q[i] + nm), r = add(q[i] - nm);
            e = {l, r, l, r};
            if (width > 2.f) {
                // A half disc beyond the end, fanned from one corner of the end (its far side is
                // the end's edge, shared with the side's quad).
                const Vec2 u = perp(d);
                // Both caps turn by +180 degrees, so the starting side decides which way they
                // bulge. For d = (1, 0) the normal is (0, 1), and a quarter turn on gives (-1, 0),
                // behind the start; beginning from -u instead gives (1, 0), past the end.
                if (start) fan(l, q[i], l, u, kPi, r);
                else fan(r, q[i], r, -u, kPi, l);
            }
            continue;
        }
        const Vec2 d0 = dir((i + n - 1) % n), d1 = dir(i);
        const Vec2 n0 = perp(d0), n1 = perp(d1);
        Vec2 m = n0 + n1;
        const float ml = std::sqrt(m.LengthSquared());
        // When the path doubles straight back the two normals cancel out and their sum has no
        // direction, so the normal of the next side stands in.
        m = ml > 1e-6f ? m / ml : n1;
        // Half-width over the cosine of half the turn, held to 4 widths at the sharpest turns.
        const float len = half / std::max(0.125f, m.x * n1.x + m.y * n1.y);
        const float side = d1.x * n0.x + d1.y * n0.y < 0.f ? 1.f : -1.f;  // +1: the left is outside
        Ends& e = ends[i];
        // Both sides share this one inner vertex, while the outer edge has one vertex per side
        // with the arc between them. The arc curves around the corner point but its triangles fan
        // out from the inner vertex, which fills the joint without overlapping the quads.
        const int inner = add(q[i] - m * (len * side));
        const int a = add(q[i] + n0 * (half * side));
        const int b = fan(inner, q[i], a, n0 * side, turnBetween(n0 * side, n1 * side), -1);
        if (side > 0.f) e = {a, inner, b, inner};
        else e = {inner, a, inner, b};
    }
    const size_t sides = closed ? n : n - 1;
    for (size_t i = 0; i < sides; ++i) {
        const Ends& from = ends[i];
        const Ends& to = ends[(i + 1) % n];
        // Leaves the first point by its Out vertices and reaches the next by its In vertices, so
        // each quad meets the joints exactly at their edges.
        bt.indices.insert(bt.indices.end(), {from.leftOut, to.leftIn, to.rightIn, from.leftOut, to.rightIn, from.rightOut});
    }
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color c) {
    Vec2 d = (b - a).Normalized();
    // The normal scaled to half the width, in local units, so xf_ scales the thickness too. The
    // ends are cut square at `a` and `b`.
    Vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
    Batch& bt = Current(0);
    const int base = static_cast<int>(bt.vertices.size());
    Color t = c * tint_;
    bt.vertices.push_back({xf_.Apply(a + n), t});
    bt.vertices.push_back({xf_.Apply(b + n), t});
    bt.vertices.push_back({xf_.Apply(b - n), t});
    bt.vertices.push_back({xf_.Apply(a - n), t});
    bt.indices.insert(bt.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Painter::Capsule(Vec2 a, Vec2 b, float radius, Color c) {
    Vec2 d = (b - a).Normalized();
    // With no direction, as when both ends coincide, any axis will do: the two half circles then
    // make a full circle.
    if (d.LengthSquared() == 0.f) d = {1, 0};
    const float base = std::atan2(d.y, d.x);
    const int half = 10;
    std::vector<Vec2> pts;
    // The half circle around `b`, then the one around `a`; the long sides are the links between
    // them. For a = (0, 0), b = (10, 0) and radius 2 the points run from (10, -2) by (12, 0) to
    // (10, 2), then from (0, 2) by (-2, 0) to (0, -2).
    for (int i = 0; i <= half; ++i) {
        float ang = base - kPi * 0.5f + kPi * i / half;
        pts.push_back({b.x + std::cos(ang) * radius, b.y + std::sin(ang) * radius});
    }
    for (int i = 0; i <= half; ++i) {
        float ang = base + kPi * 0.5f + kPi * i / half;
        pts.push_back({a.x + std::cos(ang) * radius, a.y + std::sin(ang) * radius});
    }
    std::vector<Color> cols(pts.size(), c);
    Fan((a + b) * 0.5f, c, pts, cols);
}

void Painter::Ridge(std::span<const Vec2> top, float bottomY, Color topColor, Color bottomColor) {
    if (top.size() < 2) return;
    Batch& bt = Current(0);
    const int base = static_cast<int>(bt.vertices.size());
    const Color tc = topColor * tint_, bc = bottomColor * tint_;
    // Each point gives a vertex on the line and one straight below it at bottomY, so neighbouring
    // columns share their vertices: 3 points make 6 vertices and 4 triangles.
    for (const Vec2& p : top) {
        bt.vertices.push_back({xf_.Apply(p), tc});
        bt.vertices.push_back({xf_.Apply({p.x, bottomY}), bc});
    }
    for (size_t i = 0; i + 1 < top.size(); ++i) {
        int k = base + static_cast<int>(i) * 2;
        bt.indices.insert(bt.indices.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
    }
}

void Painter::Image(const ql::Rect& r, TextureId texture, Color c) {
    // A texture other than the last batch's starts a new batch, so a shape, an image and another
    // shape make three draw calls. Queue images with the same texture one after another to keep
    // them in one.
    Batch& bt = Current(texture);
    const int base = static_cast<int>(bt.vertices.size());
    Color t = c * tint_;
    bt.vertices.push_back({xf_.Apply({r.x, r.y}), t, {0, 0}});
    bt.vertices.push_back({xf_.Apply({r.x + r.w, r.y}), t, {1, 0}});
    bt.vertices.push_back({xf_.Apply({r.x + r.w, r.y + r.h}), t, {1, 1}});
    bt.vertices.push_back({xf_.Apply({r.x, r.y + r.h}), t, {0, 1}});
    bt.indices.insert(bt.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Painter::Flush(Renderer2D& renderer) {
    for (size_t i = 0; i < used_; ++i) {
        Batch& b = batches_[i];
        renderer.DrawTriangles(b.vertices, b.indices, b.texture);
        // clear() keeps the capacity, and batches_ itself is not shortened, so a later frame of
        // similar size needs few allocations. The transform and the tint also stay as set.
        b.vertices.clear();
        b.indices.clear();
    }
    used_ = 0;
}

}  // namespace ql
