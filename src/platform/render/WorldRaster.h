#pragma once
#include <cstdint>
#include <span>

#include "platform/core/Vec2.h"
#include "platform/render/PathRaster.h"
#include "platform/render/Renderer2D.h"

struct SDL_Texture;

namespace ql {

/// A picture's pixels on the CPU, for drawing textured quads without the renderer.
struct RasterImage {
    const unsigned char* rgba = nullptr;  // width × height × 4 bytes (R, G, B, A), rows from the top
    int width = 0;
    int height = 0;
    /// Draw every pixel white (keeping its alpha): flashes and fills.
    bool silhouette = false;
};

/// Draws the world on the CPU for software renderers (headless runs, screenshots): SDL's software
/// triangle filling is slow per triangle; this fills triangles as spans with interpolated colours
/// and shapes as outlines with exact edge coverage (PathRaster), blending in place. Offscreen
/// frames are drawn into directly; a software window's frame is read at Begin() and put back with
/// one opaque copy at End(). Coordinates given to it are logical canvas pixels, except for
/// Fill(), which takes frame pixels (see canvasToPixels()).
class WorldRaster {
public:
    WorldRaster() = default;
    ~WorldRaster();
    WorldRaster(const WorldRaster&) = delete;
    WorldRaster& operator=(const WorldRaster&) = delete;

    /// Whether `renderer` draws in software (the case this exists for).
    static bool IsSoftware(Renderer2D& renderer);
    /// Starts drawing over the frame; false when the frame cannot be read (draw with the renderer).
    bool Begin(Renderer2D& renderer);
    /// Triangles with colours per corner (straight alpha).
    void Triangles(std::span<const Vertex> vertices, std::span<const int> indices);
    /// A textured quad: corners for uv (0,0), (1,0), (1,1), (0,1) of `uv`, tinted by `tint`.
    void Quad(const Vec2 (&corners)[4], const Rect& uv, Color tint, const RasterImage& image);
    /// Outlines filled together (see PathRaster), in frame pixels.
    void Fill(std::span<const Vec2> points, std::span<const int> sizes, const PathPaint& paint) { paths_.Fill(points, sizes, paint); }
    /// Logical canvas → frame pixels.
    const Affine& canvasToPixels() const { return canvasToPixels_; }
    /// Limits triangles and quads (not outlines) to a logical rectangle until ClearClip().
    void SetClip(const Rect& logical);
    void ClearClip();
    /// Puts the picture into the frame.
    void End();
    bool active() const { return pixels_ != nullptr; }

private:
    struct P {
        float x, y;
        float c[4];  // r, g, b, a in 0..255 (textured: u, v in c[0], c[1])
    };
    void Fill(const P& a, const P& b, const P& c);
    void Textured(P a, P b, P c, Color tint, const RasterImage& image);

    Renderer2D* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    uint32_t* pixels_ = nullptr;
    int stride_ = 0;  // in pixels
    int width_ = 0, height_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // pixels drawn: [x0, x1) × [y0, y1)
    float scale_ = 1.f;  // logical → buffer pixels
    Affine canvasToPixels_{};
    PathRaster paths_;
};

}  // namespace ql
