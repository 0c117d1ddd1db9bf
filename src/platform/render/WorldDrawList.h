#pragma once
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/Renderer2D.h"

namespace ql {

class WorldMesh;
class WorldPropertyBlock;
class FrameRaster;
struct RasterImage;

/// How a renderer's colours are changed on their way to the canvas: multiplied by `tint`, lifted
/// towards `lift` (c + (1 − c)·lift) and mixed towards `fill` by `fillPhase`.
struct WorldColorEffect {
    Color tint = Colors::White;
    Color lift = Colors::Black;
    Color fill = Colors::White;
    float fillPhase = 0.f;

    /// From a renderer's colour and its property block (see WorldPropertyBlock).
    static WorldColorEffect From(Color rendererColor, const WorldPropertyBlock& props);
    bool LiftsOrFills() const { return lift.r > 0.f || lift.g > 0.f || lift.b > 0.f || fillPhase > 0.f; }
    Color Apply(Color c) const;
    /// This effect with its tint multiplied by `c` (a slot colour).
    WorldColorEffect Tinted(Color c) const {
        WorldColorEffect e = *this;
        e.tint = tint * c;
        return e;
    }
};

/// Collects the world's triangles in canvas pixels for one frame and hands them to the renderer
/// in as few calls as the textures allow, or, with the renderer's FrameRaster, records its
/// outlines for filling on the CPU (software renderers). Renderers add their meshes through it; the world render
/// system flushes it.
class WorldDrawList {
public:
    /// One canvas pixel of fringe: soft edges at any zoom.
    static constexpr float kFringePixels = 0.9f;

    explicit WorldDrawList(Renderer2D& renderer, FrameRaster* raster = nullptr) : renderer_(renderer), raster_(raster) {}
    Renderer2D& renderer() const { return renderer_; }

    /// The camera's world → canvas transform.
    const Affine& view() const { return view_; }
    void SetView(const Affine& worldToCanvas) { view_ = worldToCanvas; }

    /// Adds `mesh` mapped by `toCanvas` (local → canvas pixels), colours through `effect`.
    void AddMesh(const WorldMesh& mesh, const Affine& toCanvas, const WorldColorEffect& effect);
    /// Adds a textured quad: canvas corners in order (uv (0,0), (1,0), (1,1), (0,1) of `uv`).
    /// `image` holds the same picture's pixels for CPU drawing.
    void AddQuad(TextureId texture, const RasterImage& image, const Vec2 (&corners)[4], const Rect& uv, Color color);
    /// Draws what was added and empties the list.
    void Flush();
    /// Triangles handed to the renderer since the list was made.
    size_t trianglesDrawn() const { return triangles_; }

private:
    void Use(TextureId texture);
    void Rasterize(const WorldMesh& mesh, const Affine& toCanvas, const WorldColorEffect& effect);
    void TransformVertices(const WorldMesh& mesh, const Affine& toCanvas, const WorldColorEffect& effect);

    Renderer2D& renderer_;
    FrameRaster* raster_ = nullptr;
    Affine view_{};
    TextureId texture_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> points_;
    size_t triangles_ = 0;
};

}  // namespace ql
