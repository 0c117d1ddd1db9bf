#pragma once
#include <span>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/Renderer2D.h"

namespace ql {

/// Builds triangle meshes of simple shapes (filled, with gradients and outlines) in a local space
/// mapped through an affine transform to canvas pixels, then draws them in one call. Used by the
/// UI and by procedural art. Edges get a one-pixel soft fringe so shapes look smooth.
class Painter {
public:
    explicit Painter(Affine toCanvas = {}) : xf_(toCanvas) {}
    void SetTransform(const Affine& toCanvas) { xf_ = toCanvas; }
    const Affine& transform() const { return xf_; }
    /// Multiplies every colour drawn (tint and fade).
    void SetTint(Color tint) { tint_ = tint; }

    void Rect(const ql::Rect& r, Color c);
    /// Vertical gradient from `top` to `bottom` (top = smaller y in the local space).
    void RectGradient(const ql::Rect& r, Color top, Color bottom);
    void RoundedRect(const ql::Rect& r, float radius, Color top, Color bottom);
    void RoundedRectOutline(const ql::Rect& r, float radius, float width, Color c);
    void Ellipse(Vec2 center, Vec2 radii, Color inner, Color outer, int segments = 0);
    void Circle(Vec2 center, float radius, Color c) { Ellipse(center, {radius, radius}, c, c); }
    /// A ring sector from angle a0 to a1 (degrees, counter-clockwise from +x in the local space).
    void Arc(Vec2 center, float innerRadius, float outerRadius, float a0, float a1, Color c, int segments = 0);
    /// Convex or star-shaped polygon (fan from its centroid), optional vertical gradient.
    void Polygon(std::span<const Vec2> points, Color top, Color bottom);
    void Polygon(std::span<const Vec2> points, Color c) { Polygon(points, c, c); }
    /// A stroke of `width` along the points, joints rounded on the outside, open ends rounded when
    /// wider than 2; each pixel is covered once, so translucent strokes stay even.
    void PolygonOutline(std::span<const Vec2> points, float width, Color c, bool closed = true);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    /// A capsule from a to b with radius r.
    void Capsule(Vec2 a, Vec2 b, float radius, Color c);
    /// The area under a polyline down to `bottomY` (x must increase along `top`), coloured from
    /// `topColor` at the line to `bottomColor` at the bottom: hills, ridges, waves.
    void Ridge(std::span<const Vec2> top, float bottomY, Color topColor, Color bottomColor);
    /// A textured quad (uv 0..1) tinted by `c`.
    void Image(const ql::Rect& r, TextureId texture, Color c = Colors::White);

    /// Draws everything queued so far and clears the queue (keeping its storage for the next).
    void Flush(Renderer2D& renderer);
    bool empty() const { return used_ == 0; }
    /// Raw access, for callers that build their own meshes.
    void AddTriangle(Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc);

private:
    struct Batch {
        TextureId texture = 0;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    Batch& Current(TextureId texture);
    /// A filled fan: centre plus outline points (local space), with a soft outer fringe.
    void Fan(Vec2 center, Color centerColor, std::span<const Vec2> outline, std::span<const Color> colors);

    Affine xf_;
    Color tint_ = Colors::White;
    std::vector<Batch> batches_;  // the first used_ are queued; the rest are kept for reuse
    size_t used_ = 0;
};

}  // namespace ql
