/*
 * Takes meshes and quads already mapped to the canvas and passes them on by one of two routes.
 * Without a raster they gather in vertices_ and indices_ as one batch per run of equal textures,
 * which Use and Flush send to the renderer; the last batch waits for a Flush by the caller. With a
 * raster they go to it at once, and vertices_ is only working space. Colour effects on meshes are
 * worked out per corner or per paint on the way.
 */
#include "platform/render/WorldDrawList.h"

#include <cmath>

#include "platform/render/FrameRaster.h"
#include "platform/render/WorldMesh.h"
#include "platform/render/WorldPropertyBlock.h"

namespace ql {

WorldColorEffect WorldColorEffect::From(Color rendererColor, const WorldPropertyBlock& props) {
    WorldColorEffect e;
    e.tint = rendererColor;
    if (props.empty()) return e;
    Color c;
    if (props.TryGetColor("_Color", c)) e.tint = e.tint * c;
    props.TryGetColor("_Black", e.lift);
    // The phase counts only together with a fill colour; without one it stays 0 and nothing is
    // filled.
    if (props.TryGetColor("_FillColor", e.fill)) e.fillPhase = props.GetFloat("_FillPhase", 0.f);
    return e;
}

Color WorldColorEffect::Apply(Color c) const {
    c = c * tint;
    if (fillPhase > 0.f) {
        c.r += (fill.r - c.r) * fillPhase;
        c.g += (fill.g - c.g) * fillPhase;
        c.b += (fill.b - c.b) * fillPhase;
    }
    c.r += (1.f - c.r) * lift.r;
    c.g += (1.f - c.g) * lift.g;
    c.b += (1.f - c.b) * lift.b;
    return c;
}

void WorldDrawList::Use(TextureId texture) {
    if (texture == texture_) return;
    // The waiting triangles belong to the old texture, so they must go out before texture_
    // changes. Textures A, A, B, A make three batches, which keeps the drawing order.
    Flush();
    texture_ = texture;
}

// Appends the mesh's corners in canvas pixels with the effect's colours to vertices_. Fringe
// corners are pushed out by a fixed share of a pixel along their direction.
void WorldDrawList::TransformVertices(const WorldMesh& mesh, const Affine& m, const WorldColorEffect& effect) {
    const size_t base = vertices_.size();
    const size_t n = mesh.vertices.size();
    vertices_.resize(base + n);
    Vertex* out = vertices_.data() + base;
    const bool plainTint = !effect.LiftsOrFills();
    const Color tint = effect.tint;
    for (size_t i = 0; i < n; ++i) {
        const WorldMesh::Vertex& v = mesh.vertices[i];
        Vec2 p{m.a * v.position.x + m.c * v.position.y + m.tx, m.b * v.position.x + m.d * v.position.y + m.ty};
        if (v.fringe.x != 0.f || v.fringe.y != 0.f) {
            // A direction, so the translation is left out. It is scaled to a fixed length on the
            // canvas whatever the zoom: (3, 4) has length 5, k is 0.18 and the push is (0.54,
            // 0.72), 0.9 long. Directions that the transform shrinks to almost nothing are
            // skipped, as the division would blow up.
            const float dx = m.a * v.fringe.x + m.c * v.fringe.y, dy = m.b * v.fringe.x + m.d * v.fringe.y;
            const float l2 = dx * dx + dy * dy;
            if (l2 > 1e-12f) {
                const float k = kFringePixels / std::sqrt(l2);
                p.x += dx * k;
                p.y += dy * k;
            }
        }
        out[i].position = p;
        out[i].color = plainTint ? Color{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a}
                                 : effect.Apply(v.color);
        out[i].uv = {};
    }
}

void WorldDrawList::AddMesh(const WorldMesh& mesh, const Affine& m, const WorldColorEffect& effect) {
    if (mesh.empty()) return;
    if (raster_) {
        Rasterize(mesh, m, effect);
        return;
    }
    Use(0);
    // Read after Use, which may have emptied the list. With 4 vertices waiting, mesh indices 0, 1,
    // 2 become 4, 5, 6.
    const int base = static_cast<int>(vertices_.size());
    TransformVertices(mesh, m, effect);
    const size_t ni = mesh.indices.size();
    const size_t i0 = indices_.size();
    indices_.resize(i0 + ni);
    int* idx = indices_.data() + i0;
    for (size_t i = 0; i < ni; ++i) idx[i] = base + mesh.indices[i];
}

// The mesh's outlines mapped to frame pixels, each filled with its paint's colours changed by
// the effect (the colour changes are linear, so changing a ramp's ends changes the whole ramp).
// Triangles that no outline stands for are filled as triangles, in their place in the order.
void WorldDrawList::Rasterize(const WorldMesh& mesh, const Affine& m, const WorldColorEffect& effect) {
    const Affine toPixels = raster_->canvasToPixels() * m;
    const Affine fromPixels = toPixels.Inverse();
    points_.resize(mesh.pathPoints.size());
    for (size_t i = 0; i < mesh.pathPoints.size(); ++i) points_[i] = toPixels.Apply(mesh.pathPoints[i]);
    const std::span<const Vec2> points(points_);
    const std::span<const int> indices(mesh.indices);
    size_t drawnTo = 0;  // triangles before this index are drawn
    bool transformed = false;
    // Fills the triangles from drawnTo up to `end`. Corners are transformed on the first call that
    // needs them, so a mesh made wholly of outlines skips that work. The list is cleared first
    // because the mesh's own indices are used unshifted.
    auto trianglesUpTo = [&](size_t end) {
        if (end <= drawnTo) return;
        if (!transformed) {
            vertices_.clear();
            TransformVertices(mesh, m, effect);
            transformed = true;
        }
        raster_->Triangles(vertices_, indices.subspan(drawnTo, end - drawnTo));
        drawnTo = end;
    };
    for (const WorldMesh::Path& p : mesh.paths) {
        trianglesUpTo(static_cast<size_t>(p.firstIndex));
        // Steps over the triangles this outline stands for, even when its paint turns out
        // invisible. With firstIndex 6 and indexCount 12, indices 0 to 5 are filled as triangles
        // and the next ones start at 18. The maximum keeps overlapping ranges from moving drawnTo
        // back.
        drawnTo = std::max(drawnTo, static_cast<size_t>(p.firstIndex + p.indexCount));
        // The outline's points are now in frame pixels, so the paint is given the way back to the
        // mesh's space.
        PathPaint paint = p.paint.ForPoints(fromPixels);
        paint.from = effect.Apply(paint.from);
        paint.to = effect.Apply(paint.to);
        if (paint.Invisible()) continue;
        raster_->Fill(points.subspan(static_cast<size_t>(p.firstPoint), static_cast<size_t>(p.pointCount)), mesh.PathSizes(p), paint);
    }
    trianglesUpTo(indices.size());
    vertices_.clear();
    triangles_ += mesh.indices.size() / 3;
}

void WorldDrawList::AddQuad(TextureId texture, const RasterImage& image, const Vec2 (&corners)[4], const Rect& uv, Color color) {
    if (raster_) {
        raster_->Quad(corners, uv, color, image);
        triangles_ += 2;
        return;
    }
    Use(texture);
    const int base = static_cast<int>(vertices_.size());
    // `uv` is a corner and a size: (0.5, 0, 0.5, 1) shows the right half, u from 0.5 to 1.
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void WorldDrawList::Flush() {
    if (!indices_.empty()) {
        renderer_.DrawTriangles(vertices_, indices_, texture_);
        triangles_ += indices_.size() / 3;
    }
    // Also clears vertices that no index uses; texture_ stays, so later additions with the same
    // texture start a new batch directly.
    vertices_.clear();
    indices_.clear();
}

}  // namespace ql
