#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/render/PathRaster.h"
#include "platform/render/Renderer2D.h"

namespace ql {

/// A picture's pixels on the CPU, for drawing textured quads without the renderer.
struct RasterImage {
    const unsigned char* rgba = nullptr;  // width × height × 4 bytes (R, G, B, A), rows from the top
    int width = 0;
    int height = 0;
    /// Draw every pixel white (keeping its alpha): flashes, fills and text.
    bool silhouette = false;
};

/// Draws a software renderer's frames on the CPU: SDL's software triangles are slow per triangle
/// and draw on one core. The frame's drawing (the world's outlines with exact edge coverage, see
/// PathRaster; triangles with colours per corner as spans; textured triangles; text; clip
/// rectangles) is recorded in order as it is asked for, and drawn when the frame is put out:
/// the frame is cut into bands of rows, and the worker threads (RasterWorkers) draw the bands
/// side by side, each band everything that crosses it in the recorded order. A band's pixels are
/// only ever touched by the thread drawing it, so the picture is the one a single thread draws.
///
/// Layers over the whole frame (backdrops, screen tints, vignettes) cost a pass over every pixel
/// each. Before drawing, what lies under the last opaque one is left out, and a run of them one
/// over another whose colours follow one ramp (one colour each, or ramps of one kind along the
/// same axis) is laid as one: each pixel's colour after the run is a mix of its colour before and
/// a colour that depends only on the place along the ramp, kept in a table.
///
/// Coordinates are logical canvas pixels, except for Fill(), which takes frame pixels (see
/// canvasToPixels()).
class FrameRaster {
public:
    /// Threads drawing takes (see RasterWorkers::SetThreads: 0 one per core, 1 the calling thread
    /// only).
    static void SetWorkers(int threads);
    static int Workers();

    /// Starts recording a frame of width × height pixels showing the logical canvas scaled by
    /// `scale`. What was recorded and not drawn is dropped.
    void Begin(int width, int height, float scale);
    bool begun() const { return width_ > 0; }
    bool empty() const { return commands_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Logical canvas → frame pixels.
    const Affine& canvasToPixels() const { return canvasToPixels_; }

    /// The whole frame in one opaque colour.
    void Clear(Color c);
    /// Outlines filled together (see PathRaster), in frame pixels.
    void Fill(std::span<const Vec2> points, std::span<const int> sizes, const PathPaint& paint);
    /// Triangles with colours per corner (straight alpha); uv ignored.
    void Triangles(std::span<const Vertex> vertices, std::span<const int> indices);
    /// Textured triangles (uv 0..1 over `image`), each tinted by the colour of its first corner.
    void TexturedTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const RasterImage& image);
    /// A textured quad: corners for uv (0,0), (1,0), (1,1), (0,1) of `uv`, tinted by `tint`.
    void Quad(const Vec2 (&corners)[4], const Rect& uv, Color tint, const RasterImage& image);
    /// `image` upright in the logical rectangle `box` (its corner snapped to a whole pixel, scaled
    /// by the nearest pixel when the sizes differ), tinted by `tint`: text lines.
    void Blit(const RasterImage& image, const Rect& box, Color tint);
    /// Later drawing stays inside the logical rectangle `clip`; nullptr lifts the clip.
    void SetClip(const Rect* clip);

    /// Draws everything recorded, in order, into `pixels` (rows of `stride` pixels holding at least
    /// the frame), and empties the list. The images recorded must still be there.
    void Draw(uint32_t* pixels, int stride);

private:
    struct Corner {
        float x, y;
        float c[4];  // r, g, b, a in 0..255 (textured: u, v in texels in c[0], c[1])
    };
    struct Clip {
        int x0, y0, x1, y1;
    };
    struct Command {
        enum class Kind : uint8_t { Clear, Path, Triangles, Textured, Blit, Clip, Layers };
        Kind kind;
        bool covers = false;  // a path that covers the whole frame
        int top = 0, bottom = 0;  // the rows it may touch: [top, bottom)
        uint32_t first = 0, count = 0;  // points (path), indices (triangles), corners (textured)
        uint32_t firstSize = 0, sizeCount = 0;
        uint32_t extra = 0;  // paint (path), image (textured, blit)
        int tint[4] = {255, 255, 255, 255};
        Clip box{};  // clip rectangle, or the blit's target rectangle
        uint32_t color = 0;  // clear
    };
    /// A run of whole-frame layers laid as one: along the ramp parameter t (0..1, sampled at
    /// kSteps + 1 points), a pixel c becomes c·keep + add (per channel, 0..255).
    struct Layers {
        static constexpr int kSteps = 1024;
        PathPaint::Kind kind = PathPaint::Kind::Solid;
        Affine param{};
        std::vector<float> table;  // (keep, add r, add g, add b) for each step
    };
    /// One band's drawing state: its own outline filler and where it may draw.
    struct Band {
        PathRaster paths;
        uint32_t* pixels = nullptr;
        int stride = 0;
        Clip clip{};
    };

    /// Records `c`, which touches rows [top, bottom] and columns [left, right] (frame pixels).
    void Push(Command c, float top, float bottom, float left, float right);
    /// The commands to draw: the recorded ones less what the last opaque whole-frame layer hides,
    /// runs of whole-frame layers joined.
    void Plan();
    bool Opaque(const Command& c) const;
    bool Joins(const Layers& run, const Command& c) const;
    void Lay(Layers& run, const Command& c) const;
    void DrawLayers(const Band& band, const Layers& run);
    void DrawBand(Band& band, int y0, int y1);
    void DrawCommand(Band& band, const Command& c);
    void FillTriangle(const Band& band, const Corner& a, const Corner& b, const Corner& c);
    void TexturedTriangle(const Band& band, Corner a, Corner b, Corner c, const int (&tint)[4], const RasterImage& image);
    void DrawBlit(const Band& band, const Command& c);

    /// Pixels of drawing (boxes) a frame needs before the worker threads pay off.
    static constexpr double kWorkForThreads = 400'000.0;

    int width_ = 0, height_ = 0;
    float scale_ = 1.f;
    double work_ = 0.0;  // the boxes' pixels recorded this frame
    Affine canvasToPixels_{};
    std::vector<Command> commands_;
    std::vector<Vec2> points_;
    std::vector<int> sizes_;
    std::vector<PathPaint> paints_;
    std::vector<Corner> corners_;
    std::vector<int> indices_;
    std::vector<RasterImage> images_;
    std::vector<Command> plan_;
    std::vector<Layers> layers_;
    std::vector<Band> bands_;  // one per thread, kept for their buffers
};

}  // namespace ql
