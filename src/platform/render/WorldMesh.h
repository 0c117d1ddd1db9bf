#pragma once
#include <span>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/PathRaster.h"

namespace ql {

/// A tessellated drawing in its own local space (world units, y up), built once and drawn many
/// times through any transform (procedural art, puppet attachments). Filled shapes get a soft
/// outer fringe and strokes a fringe on both sides: fringe vertices carry the outward direction,
/// and the drawing pushes them about one canvas pixel out whatever the zoom, so edges stay smooth
/// at every scale and under mirroring.
///
/// Vertical gradients run from `top` at the shape's highest y to `bottom` at its lowest.
/// Filled polygons are fans from their centroid: convex or star-shaped outlines only.
class WorldMesh {
public:
    struct Vertex {
        Vec2 position;
        /// Outward unit direction for fringe vertices, zero for the others.
        Vec2 fringe;
        Color color;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    /// The same drawing as outlines filled with exact edge coverage (CPU drawing, see
    /// PathRaster): each path fills `sizeCount` closed outlines together, whose point counts
    /// are `pathSizes[firstSize ..]` and whose points follow one another from
    /// `pathPoints[firstPoint]`. Every shape below adds both forms; a path stands for the
    /// triangles `indices[firstIndex .. firstIndex + indexCount)`. Triangles added by hand have
    /// no path and are drawn as triangles.
    struct Path {
        int firstPoint = 0;
        int pointCount = 0;
        int firstSize = 0;
        int sizeCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        PathPaint paint;
    };
    std::vector<Path> paths;
    std::vector<Vec2> pathPoints;
    std::vector<int> pathSizes;
    /// A path's outline sizes (its points are `pathPoints[p.firstPoint ..]`, `p.pointCount` of them).
    std::span<const int> PathSizes(const Path& p) const {
        return std::span<const int>(pathSizes).subspan(static_cast<size_t>(p.firstSize), static_cast<size_t>(p.sizeCount));
    }

    void Clear();
    bool empty() const { return indices.empty(); }
    /// Bounds of the vertex positions (the fringe excluded); empty rectangle when empty.
    ql::Rect Bounds() const;
    /// Appends `other` mapped through `xf` (its fringe directions follow) with colours × `tint`.
    void Append(const WorldMesh& other, const Affine& xf = {}, Color tint = Colors::White);

    // ---- filled shapes (`soft` false leaves out the fringe: for shapes an outline will cover) ----
    void Polygon(std::span<const Vec2> points, Color top, Color bottom, bool soft = true);
    void Polygon(std::span<const Vec2> points, Color c) { Polygon(points, c, c); }
    void Rect(const ql::Rect& r, Color top, Color bottom, bool soft = true);
    void RoundedRect(const ql::Rect& r, float radius, Color top, Color bottom, bool soft = true);
    /// `segments` 0 picks a count from the size.
    void Ellipse(Vec2 center, Vec2 radii, Color top, Color bottom, int segments = 0, bool soft = true);
    /// An ellipse shaded from `inner` at the centre to `outer` at the rim (glows, shading).
    void RadialEllipse(Vec2 center, Vec2 radii, Color inner, Color outer, int segments = 0);
    /// A capsule from `a` to `b` with radius `radius` (limbs).
    void Capsule(Vec2 a, Vec2 b, float radius, Color top, Color bottom, bool soft = true);

    // ---- strokes (width in local units) ----
    /// A closed outline drawn over its own filled shape needs a fringe only on its outer side:
    /// `outerFringeOnly` leaves out the inner one.
    void Outline(std::span<const Vec2> points, float width, Color c, bool closed = true, bool outerFringeOnly = false);
    void Line(Vec2 a, Vec2 b, float width, Color c);

    // ---- outlines of the filled shapes, for strokes ----
    static std::vector<Vec2> EllipsePoints(Vec2 center, Vec2 radii, int segments = 0);
    static std::vector<Vec2> CapsulePoints(Vec2 a, Vec2 b, float radius, int segmentsPerEnd = 0);
    static std::vector<Vec2> RoundedRectPoints(const ql::Rect& r, float radius, int segmentsPerCorner = 0);
    /// The segment count used for a curve of this radius (local units).
    static int SegmentsFor(float radius);

private:
    /// Starts a path for the triangles added since `firstIndex`; its outlines are added with
    /// AddOutline().
    void BeginPath(const PathPaint& paint, size_t firstIndex);
    void AddOutline(std::span<const Vec2> points);
    void Fan(Vec2 center, Color centerColor, std::span<const Vec2> ring, std::span<const Color> colors, bool soft = true);
    void GradientFan(std::span<const Vec2> ring, Color top, Color bottom, bool soft = true);
};

}  // namespace ql
