/*
 * Builds triangles for filled shapes and strokes, and records beside them a path, the outlines and
 * paint that describe the same shape. A filled shape is first turned into a ring of points;
 * GradientFan colours the ring by height (RadialEllipse sets its own colours) and Fan emits the
 * triangles, while strokes are built in Outline. The order matters: the index count is noted,
 * triangles are added, then BeginPath measures the range they take and AddOutline attaches points
 * to that newest path. Indices, points and sizes are offsets into shared arrays, so Append shifts
 * them when it joins two meshes.
 */
#include "platform/render/WorldMesh.h"

#include <algorithm>
#include <cmath>

namespace ql {
namespace {
constexpr float kPi = 3.14159265358979f;

// Turns the vector a quarter turn counter-clockwise (y up): (1, 0) becomes (0, 1). Along a
// counter-clockwise outline this points to the inside.
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

// Signed area (positive when counter-clockwise in a y-up space).
float SignedArea(std::span<const Vec2> pts) {
    float a = 0.f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}
}  // namespace

// Radius 0.25 gives 22 segments; anything from 0.625 up stays at 40, and tiny curves keep at least
// 12.
int WorldMesh::SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 48.f) + 10, 12, 40); }

void WorldMesh::Clear() {
    vertices.clear();
    indices.clear();
    paths.clear();
    pathPoints.clear();
    pathSizes.clear();
}

// Call after the triangles are in `indices`, because the triangle count is fixed here. Point and
// size counts start at zero and grow with each AddOutline.
void WorldMesh::BeginPath(const PathPaint& paint, size_t firstIndex) {
    paths.push_back({static_cast<int>(pathPoints.size()), 0, static_cast<int>(pathSizes.size()), 0, static_cast<int>(firstIndex),
                     static_cast<int>(indices.size() - firstIndex), paint});
}

void WorldMesh::AddOutline(std::span<const Vec2> points) {
    // An outline belongs to the last path, so BeginPath must come first, and all outlines of one
    // path must be added before the next path begins to keep its points contiguous.
    if (paths.empty() || points.size() < 2) return;
    pathPoints.insert(pathPoints.end(), points.begin(), points.end());
    pathSizes.push_back(static_cast<int>(points.size()));
    paths.back().pointCount += static_cast<int>(points.size());
    ++paths.back().sizeCount;
}

ql::Rect WorldMesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex rather than from zero keeps the origin out of the box when the
    // drawing lies away from it.
    Vec2 lo = vertices[0].position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void WorldMesh::Append(const WorldMesh& other, const Affine& xf, Color tint) {
    // Taken before any vertex is added: the appended indices count from zero in `other` and have
    // to move up by this much.
    const int base = static_cast<int>(vertices.size());
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const Vertex& v : other.vertices) {
        Vec2 f = v.fringe;
        // Directions ignore the translation and are brought back to unit length, so a scale in
        // `xf` does not widen the fringe. Zero marks a non-fringe vertex and has to stay zero.
        if (f.x != 0.f || f.y != 0.f) f = xf.ApplyVector(f).Normalized();
        vertices.push_back({xf.Apply(v.position), f, v.color * tint});
    }
    indices.reserve(indices.size() + other.indices.size());
    for (int i : other.indices) indices.push_back(base + i);
    const int pointBase = static_cast<int>(pathPoints.size()), sizeBase = static_cast<int>(pathSizes.size());
    // The indices are already appended at this point, so their start is found by subtracting the
    // added count.
    const int indexBase = static_cast<int>(indices.size() - other.indices.size());
    // The path points move by `xf` while the gradient was set up for the old positions, so the
    // paint gets the inverse to lead the new points back to them.
    const Affine back = xf.Inverse();
    for (Path p : other.paths) {
        p.firstPoint += pointBase;
        p.firstSize += sizeBase;
        p.firstIndex += indexBase;
        p.paint = p.paint.ForPoints(back);
        p.paint.from = p.paint.from * tint;
        p.paint.to = p.paint.to * tint;
        paths.push_back(p);
    }
    for (const Vec2& q : other.pathPoints) pathPoints.push_back(xf.Apply(q));
    pathSizes.insert(pathSizes.end(), other.pathSizes.begin(), other.pathSizes.end());
}

// Vertices are laid out as centre, n rim points, then n fringe points if soft. `colors` needs one
// entry per ring point. A square gives 5 vertices and 12 indices, and its fringe adds 4 vertices
// and 24 indices.
void WorldMesh::Fan(Vec2 center, Color centerColor, std::span<const Vec2> ring, std::span<const Color> colors, bool soft) {
    const size_t n = ring.size();
    if (n < 3) return;
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({center, {}, centerColor});
    for (size_t i = 0; i < n; ++i) vertices.push_back({ring[i], {}, colors[i]});
    for (size_t i = 0; i < n; ++i) {
        const int a = base + 1 + static_cast<int>(i), b = base + 1 + static_cast<int>((i + 1) % n);
        indices.insert(indices.end(), {base, a, b});
    }
    if (!soft) return;
    // Fringe ring: each rim vertex again, transparent, pushed out along the averaged edge normals.
    const float orient = SignedArea(ring) >= 0.f ? 1.f : -1.f;
    const int fringe = static_cast<int>(vertices.size());
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = ring[(i + n - 1) % n], cur = ring[i], next = ring[(i + 1) % n];
        // Perp points inwards on a counter-clockwise ring, so the sum is negated there; on a
        // clockwise ring `orient` is -1 and leaves it as it is. Either winding thus gets outward
        // normals.
        Vec2 nrm = (Perp(cur - prev).Normalized() + Perp(next - cur).Normalized()) * -orient;
        // The two normals cancel where the ring doubles back on itself; the direction away from
        // the centre stands in for them.
        if (nrm.LengthSquared() < 1e-10f) nrm = (cur - center).Normalized();
        Color c = colors[i];
        // Only alpha drops to zero, so the edge fades out without shifting towards another colour.
        c.a = 0.f;
        vertices.push_back({cur, nrm.Normalized(), c});
    }
    for (size_t i = 0; i < n; ++i) {
        const int a = base + 1 + static_cast<int>(i), b = base + 1 + static_cast<int>((i + 1) % n);
        const int fa = fringe + static_cast<int>(i), fb = fringe + static_cast<int>((i + 1) % n);
        // Two triangles join each rim edge to its fringe copy. They have no area until the fringe
        // is moved out, since both edges share the same positions.
        indices.insert(indices.end(), {a, fa, fb, a, fb, b});
    }
}

void WorldMesh::GradientFan(std::span<const Vec2> ring, Color top, Color bottom, bool soft) {
    if (ring.size() < 3) return;
    // This is the mean of the ring points, not the centre of the area, so closely spaced points
    // pull it towards them.
    Vec2 centroid{};
    float lo = ring[0].y, hi = ring[0].y;
    for (const Vec2& p : ring) {
        centroid += p;
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    centroid = centroid / static_cast<float>(ring.size());
    // A flat ring has no height to divide by and takes `top` throughout. With heights from 0 to 2,
    // y = 0.5 gives 0.25, a quarter of the way from bottom to top.
    auto at = [&](float y) { return hi > lo ? Color::Lerp(bottom, top, (y - lo) / (hi - lo)) : top; };
    std::vector<Color> colors(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) colors[i] = at(ring[i].y);
    const size_t firstIndex = indices.size();
    Fan(centroid, at(centroid.y), ring, colors, soft);
    if (hi > lo && !(top == bottom)) {
        // t = (y − lo) / (hi − lo): bottom at the lowest point, top at the highest.
        const float k = 1.f / (hi - lo);
        // The transform yields t as its x: for lo = 2 and hi = 6, k is 0.25 and the offset -0.5,
        // so y = 3 gives 0.25.
        BeginPath({PathPaint::Kind::Linear, bottom, top, Affine{0.f, 0.f, k, 0.f, -lo * k, 0.f}}, firstIndex);
    } else {
        BeginPath(PathPaint::Solid(top), firstIndex);
    }
    // The outline is the ring alone, although the path's index range covers the fringe triangles
    // as well.
    AddOutline(ring);
}

void WorldMesh::Polygon(std::span<const Vec2> points, Color top, Color bottom, bool soft) {
    GradientFan(points, top, bottom, soft);
}

void WorldMesh::Rect(const ql::Rect& r, Color top, Color bottom, bool soft) {
    const Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    GradientFan(pts, top, bottom, soft);
}

void WorldMesh::RoundedRect(const ql::Rect& r, float radius, Color top, Color bottom, bool soft) {
    GradientFan(RoundedRectPoints(r, radius), top, bottom, soft);
}

void WorldMesh::Ellipse(Vec2 center, Vec2 radii, Color top, Color bottom, int segments, bool soft) {
    GradientFan(EllipsePoints(center, radii, segments), top, bottom, soft);
}

void WorldMesh::RadialEllipse(Vec2 center, Vec2 radii, Color inner, Color outer, int segments) {
    const auto pts = EllipsePoints(center, radii, segments);
    std::vector<Color> colors(pts.size(), outer);
    const size_t firstIndex = indices.size();
    Fan(center, inner, pts, colors);
    // A zero radius cannot be inverted for the paint below, so the triangles stay without a path.
    if (radii.x == 0.f || radii.y == 0.f) return;
    // Maps the ellipse onto the unit circle, where distance from the origin is the gradient
    // position. With centre (3, 2) and radii (2, 1), the rim point (5, 2) becomes (1, 0).
    BeginPath({PathPaint::Kind::Radial, inner, outer,
               Affine{1.f / radii.x, 0.f, 0.f, 1.f / radii.y, -center.x / radii.x, -center.y / radii.y}},
              firstIndex);
    AddOutline(pts);
}

// The gradient follows height, not the axis from `a` to `b`: a level capsule is shaded across its
// thickness.
void WorldMesh::Capsule(Vec2 a, Vec2 b, float radius, Color top, Color bottom, bool soft) {
    GradientFan(CapsulePoints(a, b, radius), top, bottom, soft);
}

void WorldMesh::Outline(std::span<const Vec2> points, float width, Color c, bool closed, bool outerFringeOnly) {
    const size_t n = points.size();
    if (n < 2 || width <= 0.f) return;
    const size_t firstIndex = indices.size();
    const float h = width * 0.5f;
    // Miter normals, limited so sharp corners do not spike.
    std::vector<Vec2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 sum{};
        Vec2 din{}, dout{};
        if (hasPrev) din = (points[i] - points[(i + n - 1) % n]).Normalized();
        if (hasNext) dout = (points[(i + 1) % n] - points[i]).Normalized();
        if (hasPrev) sum += Perp(din);
        if (hasNext) sum += Perp(dout);
        Vec2 m = sum.Normalized();
        float scale = 1.f;
        // Lengthening the normal by 1 / cosHalf keeps the stroke's width through a corner: a
        // right-angle turn has cosHalf 0.707 and scale 1.414. Turns past 120 degrees are held at
        // 2. Open ends have one neighbour and keep scale 1.
        if (hasPrev && hasNext) {
            const float cosHalf = Vec2::Dot(m, Perp(dout));
            scale = cosHalf > 0.5f ? 1.f / cosHalf : 2.f;
        }
        normals[i] = m * scale;
    }
    const int base = static_cast<int>(vertices.size());
    Color clear = c;
    clear.a = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = points[i], m = normals[i];
        const Vec2 dir = m.Normalized();
        // Four vertices per point: +0 and +1 are the two sides of the stroke, +2 and +3 their
        // transparent fringe copies. The index code below relies on this order. The fringe uses
        // `dir` because `m` may be longer than 1.
        vertices.push_back({p + m * h, {}, c});
        vertices.push_back({p - m * h, {}, c});
        vertices.push_back({p + m * h, dir, clear});
        vertices.push_back({p - m * h, -dir, clear});
    }
    // The +normal side lies inside a counter-clockwise outline (y up).
    const bool ccw = SignedArea(points) >= 0.f;
    const bool plusFringe = !(outerFringeOnly && closed && ccw);
    const bool minusFringe = !(outerFringeOnly && closed && !ccw);
    // A closed stroke also joins the last point to the first; an open one has one segment fewer.
    const size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        const int k = base + static_cast<int>(i) * 4, q = base + static_cast<int>((i + 1) % n) * 4;
        indices.insert(indices.end(), {k, q, q + 1, k, q + 1, k + 1});
        if (plusFringe) indices.insert(indices.end(), {k, k + 2, q + 2, k, q + 2, q});
        if (minusFringe) indices.insert(indices.end(), {k + 1, q + 1, q + 3, k + 1, q + 3, k + 3});
    }
    // As outlines: a closed stroke is a ring (its two sides in opposite directions), an open one
    // goes out along one side and back along the other.
    std::vector<Vec2> side(n);
    BeginPath(PathPaint::Solid(c), firstIndex);
    if (closed) {
        for (size_t i = 0; i < n; ++i) side[i] = points[i] + normals[i] * h;
        AddOutline(side);
        // Going backwards makes the two windings cancel inside the smaller outline, which leaves
        // it a hole.
        for (size_t i = 0; i < n; ++i) side[i] = points[n - 1 - i] - normals[n - 1 - i] * h;
        AddOutline(side);
    } else {
        side.resize(2 * n);
        for (size_t i = 0; i < n; ++i) {
            side[i] = points[i] + normals[i] * h;
            // The second side fills the array from its end: with three points, slots 5, 4 and 3
            // take points 0, 1 and 2, so the loop closes without crossing itself.
            side[2 * n - 1 - i] = points[i] - normals[i] * h;
        }
        AddOutline(side);
    }
}

// The ends are cut flat at `a` and `b`, with neither caps nor a fringe across them.
void WorldMesh::Line(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 pts[2] = {a, b};
    Outline(pts, width, c, false);
}

std::vector<Vec2> WorldMesh::EllipsePoints(Vec2 center, Vec2 radii, int segments) {
    if (segments <= 0) segments = SegmentsFor(std::max(std::fabs(radii.x), std::fabs(radii.y)));
    std::vector<Vec2> pts(static_cast<size_t>(segments));
    // Starts on the +x side; the first point is not repeated at the end, as users of the ring wrap
    // around themselves.
    for (int i = 0; i < segments; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        pts[static_cast<size_t>(i)] = {center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y};
    }
    return pts;
}

std::vector<Vec2> WorldMesh::CapsulePoints(Vec2 a, Vec2 b, float radius, int segmentsPerEnd) {
    Vec2 d = (b - a).Normalized();
    // Coinciding ends have no direction; any axis will do, and the two half circles then form a
    // full one.
    if (d.LengthSquared() == 0.f) d = {1.f, 0.f};
    if (segmentsPerEnd <= 0) segmentsPerEnd = std::max(6, SegmentsFor(radius) / 2);
    const float base = std::atan2(d.y, d.x);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(segmentsPerEnd) * 2 + 2);
    // Half a turn around `b`, then the other half around `a`. Both arcs include their end points,
    // so the long sides arise from joining one arc to the next.
    for (int i = 0; i <= segmentsPerEnd; ++i) {
        const float ang = base - kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(segmentsPerEnd);
        pts.push_back({b.x + std::cos(ang) * radius, b.y + std::sin(ang) * radius});
    }
    for (int i = 0; i <= segmentsPerEnd; ++i) {
        const float ang = base + kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(segmentsPerEnd);
        pts.push_back({a.x + std::cos(ang) * radius, a.y + std::sin(ang) * radius});
    }
    return pts;
}

std::vector<Vec2> WorldMesh::RoundedRectPoints(const ql::Rect& r, float radius, int segmentsPerCorner) {
    // The corners may not overlap: a 4 by 2 rectangle limits a radius of 3 to 1. Width and height
    // must not be negative, or the clamp range is reversed.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (radius <= 1e-5f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    if (segmentsPerCorner <= 0) segmentsPerCorner = std::max(3, SegmentsFor(radius) / 4);
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    const float start[4] = {-90.f, 0.f, 90.f, 180.f};  // counter-clockwise in y-up space
    std::vector<Vec2> pts;
    // Each corner gives segmentsPerCorner + 1 points, and the straight sides arise between arcs.
    // Radius 0.25 means 5 segments a corner, 24 points in total.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const float a = (start[k] + 90.f * static_cast<float>(i) / static_cast<float>(segmentsPerCorner)) * kPi / 180.f;
            pts.push_back({corners[k].x + std::cos(a) * radius, corners[k].y + std::sin(a) * radius});
        }
    return pts;
}

}  // namespace ql
