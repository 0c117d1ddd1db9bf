#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Vec2.h"

namespace ql {

/// How a filled outline is coloured: one colour, or a ramp from `from` to `to` along a parameter
/// t in 0..1 taken from the point mapped through `param` (linear: t = x of the mapped point;
/// radial: t = its distance from the origin).
struct PathPaint {
    enum class Kind : uint8_t { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from = Colors::White;
    Color to = Colors::White;
    Affine param{};

    static PathPaint Solid(Color c) { return {Kind::Solid, c, c, {}}; }
    /// This colouring for the shape's points given in another space, `newToLocal` taking them
    /// back to the paint's own (the inverse of the mapping applied to the points).
    PathPaint ForPoints(const Affine& newToLocal) const;
    bool Invisible() const { return from.a <= 0.f && to.a <= 0.f; }
};

/// Fills closed outlines into a 32-bit frame with exact area coverage: every pixel gets the share
/// of its square the shape covers, so edges come out smooth without extra fringe geometry, and a
/// shape costs its outline length plus its pixels whatever the number of points. Several
/// outlines filled together make one shape in which overlapping outlines of opposite direction
/// cancel (rings, holes). Coordinates are frame pixels, pixel (x, y) covering [x, x+1)×[y, y+1).
class PathRaster {
public:
    /// The frame drawn into: `pixels` holds `height` rows of `stride` ARGB pixels.
    void SetTarget(uint32_t* pixels, int stride, int width, int height);
    /// Draws only inside the pixels [x0, x1) × [y0, y1) of the frame (the whole frame after
    /// SetTarget): a clip rectangle, or a band of rows drawn by one thread.
    void SetClip(int x0, int y0, int x1, int y1);
    /// Fills the outlines `points[0 .. sizes[0])`, `[sizes[0] .. sizes[0] + sizes[1])`, …, each
    /// closed back to its first point, blended over the frame.
    void Fill(std::span<const Vec2> points, std::span<const int> sizes, const PathPaint& paint);

private:
    void Clipped(Vec2 p0, Vec2 p1);
    void Line(Vec2 p0, Vec2 p1);
    void Sweep(const PathPaint& paint);

    uint32_t* pixels_ = nullptr;
    int stride_ = 0, width_ = 0, height_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    // The shape's box on the frame and its coverage cells: signed area changes, one row of
    // `cellStride_` cells per pixel row, summed left to right when the shape is drawn.
    int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0, cellStride_ = 0;
    bool clipLeft_ = false, clipRight_ = false;
    bool marking_ = false;  // whether the block marks are kept (wide shapes)
    std::vector<float> cells_;
    // Which 32-cell blocks of each row were touched: the others keep the coverage of their left
    // neighbour and are filled as runs.
    std::vector<uint64_t> blocks_;
    int blockWords_ = 0;
    // Narrow shapes: the first and last cell written in each row instead.
    std::vector<int> rowLo_, rowHi_;
};

}  // namespace ql
