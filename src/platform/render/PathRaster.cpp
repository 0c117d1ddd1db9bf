/*
 * Fills closed loops of points with smooth edges into a buffer of 32-bit pixels. Fill finds the
 * part of the shape's bounding box inside the clip, then Line, by way of Clipped where the shape
 * sticks out sideways, adds each edge's signed area to a grid of cells. Sweep sums the cells along
 * every row into coverage and blends the paint by it. The grid and its marks are shared by
 * successive fills and must be blank between them, so Sweep clears what Line wrote. SetTarget has
 * to come before the first Fill.
 */
#include "platform/render/PathRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ql {
namespace {
constexpr int kBlockShift = 5;  // 32 cells a block
// Half of one step of an 8-bit channel: coverage up to this would not show, so such pixels are
// skipped.
constexpr float kInvisible = 0.5f / 255.f;

// The cast drops the fraction towards zero, which is too high for negative values: -1.5 becomes -1
// and is then taken down to -2. The value must fit an int.
inline int Floor(float v) {
    const int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}
// Here positive values need the correction: 2.25 becomes 2 and then 3, while -1.5 becomes -1,
// which is already right.
inline int CeilI(float v) {
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
}

/// A paint's colour along a pixel row: channels in 0..255 (r, g, b, a) at each pixel.
struct RowPaint {
    PathPaint::Kind kind;
    // The colour at parameter t is from + delta * t. Both ends are clamped before scaling, so with
    // t in 0..1 no channel can leave 0..255 and spill into its neighbour when packed.
    float from[4], delta[4];
    // Parameter at the row's first pixel centre and its change per pixel (radial: both axes).
    float px, py, dpx, dpy;

    // One pixel to the right moves the parameter by the first column of the affine map, a and b.
    // The start values stay zero until StartRow sets them; a solid paint does without them.
    explicit RowPaint(const PathPaint& p) : kind(p.kind), px(0), py(0), dpx(p.param.a), dpy(p.param.b) {
        const float f[4] = {p.from.r, p.from.g, p.from.b, p.from.a}, t[4] = {p.to.r, p.to.g, p.to.b, p.to.a};
        for (int k = 0; k < 4; ++k) {
            from[k] = std::clamp(f[k], 0.f, 1.f) * 255.f;
            delta[k] = std::clamp(t[k], 0.f, 1.f) * 255.f - from[k];
        }
    }
    // The full transform is applied once per row, at the centre of its first pixel; the pixels
    // after it follow by adding dpx and dpy.
    void StartRow(const PathPaint& p, float x, float y) {
        const Vec2 q = p.param.Apply({x, y});
        px = q.x;
        py = q.y;
    }
    // For a linear paint t is the mapped x, for a radial one the distance from the mapped origin,
    // so (0.6, 0.8) gives 1. Values outside 0..1 take the nearest end's colour. The SSE2 path in
    // Sweep does the same sum four at a time; change both together.
    float T(int i) const {
        const float fx = px + dpx * static_cast<float>(i);
        float t;
        if (kind == PathPaint::Kind::Radial) {
            const float fy = py + dpy * static_cast<float>(i);
            t = std::sqrt(fx * fx + fy * fy);
        } else {
            t = fx;
        }
        return t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    }
};
}  // namespace

PathPaint PathPaint::ForPoints(const Affine& newToLocal) const {
    PathPaint p = *this;
    // A solid paint does not depend on position, so its mapping is left alone. The colours are
    // carried over unchanged for the other kinds.
    if (kind != Kind::Solid) p.param = param * newToLocal;
    return p;
}

// Keeps the pointer without taking ownership, so the buffer must outlive the fills. The stride
// counts pixels, not bytes. The clip is reset to the whole target, so SetClip has to come after
// this.
void PathRaster::SetTarget(uint32_t* pixels, int stride, int width, int height) {
    pixels_ = pixels;
    stride_ = stride;
    width_ = width;
    height_ = height;
    SetClip(0, 0, width, height);
}

void PathRaster::SetClip(int x0, int y0, int x1, int y1) {
    clipX0_ = std::clamp(x0, 0, width_);
    clipY0_ = std::clamp(y0, 0, height_);
    // The far side is held to at least the near side, so a reversed rectangle becomes empty: on a
    // target 100 wide, x from 80 to 20 turns into 80 to 80.
    clipX1_ = std::clamp(x1, clipX0_, width_);
    clipY1_ = std::clamp(y1, clipY0_, height_);
}

// Each entry of `sizes` is the number of points in one loop. All loops add to the same cells, so
// an inner loop running the opposite way cuts a hole, while overlapping loops of the same
// direction still count as full coverage.
void PathRaster::Fill(std::span<const Vec2> points, std::span<const int> sizes, const PathPaint& paint) {
    if (!pixels_ || points.empty() || paint.Invisible()) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    float check = 0.f;  // stays finite only when every coordinate is
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        // A finite coordinate times zero adds nothing, while an infinite one or a NaN gives NaN,
        // which no later sum removes. The bounds cannot show this, since min and max may pass over
        // a NaN.
        check += p.x * 0.f + p.y * 0.f;
    }
    if (!std::isfinite(check)) return;  // a broken shape (a collapsed or runaway transform) draws nothing
    if (!(maxX > static_cast<float>(clipX0_) && maxY > static_cast<float>(clipY0_) && minX < static_cast<float>(clipX1_) &&
          minY < static_cast<float>(clipY1_)))
        return;
    // Far-off points (a shape mostly outside the frame) stay finite for the integer conversions.
    constexpr float kFar = 1e6f;
    minX = std::max(minX, -kFar);
    maxX = std::min(maxX, kFar);
    minY = std::max(minY, -kFar);
    maxY = std::min(maxY, kFar);
    // The bounds are rounded outwards and cut to the clip: x from 10.3 to 14.2 gives the box 10 to
    // 15, so w_ is 5.
    x0_ = std::max(clipX0_, Floor(minX));
    const int x1 = std::min(clipX1_, CeilI(maxX));
    y0_ = std::max(clipY0_, Floor(minY));
    const int y1 = std::min(clipY1_, CeilI(maxY));
    w_ = x1 - x0_;
    h_ = y1 - y0_;
    if (w_ <= 0 || h_ <= 0) return;
    // Just the left and right sides need care, because a row is summed from left to right. Parts
    // above or below the box belong to rows that Line skips by itself.
    clipLeft_ = minX < static_cast<float>(x0_);
    clipRight_ = maxX > static_cast<float>(x1);
    // Line can write two cells beyond the last pixel, since an edge on the right side touches
    // cells w_ and w_ + 1. A width of 5 needs 7 cells and gets 32; a width of 31 needs 33 and gets
    // 64.
    cellStride_ = (w_ + 2 + (1 << kBlockShift) - 1) & ~((1 << kBlockShift) - 1);  // whole blocks
    // From 96 cells a row, Line sets a bit for each block it writes, and Sweep passes over blocks
    // without one. Up to 64 cells, each row's first and last written cell are kept instead.
    marking_ = cellStride_ > 2 * (1 << kBlockShift);  // narrow shapes are swept whole
    blockWords_ = ((cellStride_ >> kBlockShift) + 63) >> 6;
    const size_t cells = static_cast<size_t>(cellStride_) * static_cast<size_t>(h_);
    // The scratch storage grows but never shrinks, and its row length changes from shape to shape.
    // That works only because each fill leaves all of it at zero, wherever the next one places its
    // rows.
    if (cells_.size() < cells) cells_.resize(cells, 0.f);  // swept cells are left at zero
    const size_t words = static_cast<size_t>(blockWords_) * static_cast<size_t>(h_);
    if (blocks_.size() < words) blocks_.resize(words, 0);
    if (rowLo_.size() < static_cast<size_t>(h_)) {
        // A lowest cell above the highest marks a row nothing was written to; Sweep puts this
        // state back after use.
        rowLo_.resize(static_cast<size_t>(h_), std::numeric_limits<int>::max());
        rowHi_.resize(static_cast<size_t>(h_), -1);
    }

    const Vec2 origin{static_cast<float>(x0_), static_cast<float>(y0_)};
    size_t start = 0;
    for (int n : sizes) {
        if (n <= 0) continue;
        // A size larger than the points left is cut to what remains, so a loop never reads past
        // the end.
        const size_t count = std::min(static_cast<size_t>(n), points.size() - start);
        for (size_t i = 0; i < count; ++i) {
            // The modulo adds the closing edge from the last point back to the first; without it
            // the rows would not sum back to zero on the right of the shape.
            const Vec2 a = points[start + i] - origin, b = points[start + (i + 1) % count] - origin;
            if (clipLeft_ || clipRight_) Clipped(a, b);
            else Line(a, b);
        }
        start += count;
        if (start >= points.size()) break;
    }
    Sweep(paint);
}

// A segment of which parts may lie left or right of the box: those parts run along the box's
// side instead, which keeps the coverage of everything inside.
void PathRaster::Clipped(Vec2 p0, Vec2 p1) {
    const float lo = 0.f, hi = static_cast<float>(w_);
    auto clampX = [&](Vec2 p) { return Vec2{std::clamp(p.x, lo, hi), p.y}; };
    if (p0.x >= lo && p0.x <= hi && p1.x >= lo && p1.x <= hi) {
        Line(p0, p1);
        return;
    }
    // Holds the start, up to two crossings with the box's sides, and the end. For x from -5 to 15
    // and a box 10 wide the cuts are 0.25 and 0.75, giving a piece along the left side, one inside
    // and one along the right side.
    float cuts[4] = {0.f, 0.f, 0.f, 1.f};
    int n = 1;
    const float dx = p1.x - p0.x;
    if (dx != 0.f) {
        for (float edge : {lo, hi}) {
            const float t = (edge - p0.x) / dx;
            if (t > 0.f && t < 1.f) cuts[n++] = t;
        }
    }
    // A segment running leftwards meets the right side first, so its cuts come out in reverse and
    // have to be put in order.
    if (n == 3 && cuts[2] < cuts[1]) std::swap(cuts[1], cuts[2]);
    cuts[n] = 1.f;
    Vec2 prev = p0;
    for (int i = 1; i <= n; ++i) {
        // The last piece ends on p1 itself rather than a computed point, so the next segment joins
        // without a rounding gap.
        const Vec2 next = i == n ? p1 : Vec2{p0.x + dx * cuts[i], p0.y + (p1.y - p0.y) * cuts[i]};
        Line(clampX(prev), clampX(next));
        prev = next;
    }
}

// Adds the signed area a segment sweeps to the cells of every row it crosses (points relative to
// the box): summed along a row, the cells give the share of each pixel the shape covers.
void PathRaster::Line(Vec2 p0, Vec2 p1) {
    // A level segment spans no height and so adds no area.
    if (p0.y == p1.y) return;
    float dir = 1.f;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        // The segment is walked from top to bottom, and the sign remembers which way it ran. The
        // opposite signs of a shape's two sides bring the sum back to zero beyond it.
        dir = -1.f;
    }
    if (p1.y <= 0.f || p0.y >= static_cast<float>(h_)) return;
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    const float maxCell = static_cast<float>(w_);
    const bool marking = marking_;
    // (Far ends are never converted to whole numbers: they may lie beyond what an int holds.)
    const int rowFrom = p0.y <= 0.f ? 0 : Floor(p0.y);
    const int rowTo = p1.y >= static_cast<float>(h_) ? h_ : CeilI(p1.y);
    // Where the segment is at the top of the first row drawn; each row's ends are worked out from
    // the segment's start, so rows do not wait on one another.
    float x = std::clamp(p0.x + dxdy * (std::max(p0.y, static_cast<float>(rowFrom)) - p0.y), 0.f, maxCell);
    float* row = cells_.data() + static_cast<size_t>(rowFrom) * static_cast<size_t>(cellStride_);
    uint64_t* bits = blocks_.data() + static_cast<size_t>(rowFrom) * static_cast<size_t>(blockWords_);
    int* spanLo = rowLo_.data() + rowFrom;
    int* spanHi = rowHi_.data() + rowFrom;
    // Every cell written must lie in a marked block, otherwise Sweep would neither count nor clear
    // it and it would leak into a later shape. Cells 31 and 32 mark blocks 0 and 1.
    auto mark = [&](int from, int to) {
        for (int b = from >> kBlockShift; b <= (to >> kBlockShift); ++b) bits[b >> 6] |= uint64_t{1} << (b & 63);
    };
    for (int y = rowFrom; y < rowTo; ++y, row += cellStride_, bits += blockWords_, ++spanLo, ++spanHi) {
        const float top = std::max(static_cast<float>(y), p0.y), bottom = std::min(static_cast<float>(y + 1), p1.y);
        const float dy = bottom - top;
        const float xnext = std::min(maxCell, std::max(0.f, p0.x + dxdy * (bottom - p0.y)));  // rounding at the box's sides
        const float d = dy * dir;
        const float xa = std::min(x, xnext), xb = std::max(x, xnext);
        // Both are at least 0 here: truncation is the floor.
        const int x0i = static_cast<int>(xa);
        const int x1t = static_cast<int>(xb);
        const int x1i = x1t + (xb > static_cast<float>(x1t) ? 1 : 0);
        // The piece stays within one column: the area to its right goes to that pixel and the rest
        // to the next, so all further pixels get the full height. With d = 1 and x from 2.2 to 2.6
        // the mean offset is 0.4, so cell 2 gets 0.6 and cell 3 gets 0.4.
        if (x1i <= x0i + 1) {
            const float xmf = 0.5f * (x + xnext) - static_cast<float>(x0i);
            row[x0i] += d - d * xmf;
            row[x0i + 1] += d * xmf;
            if (marking) mark(x0i, x0i + 1);
            else {
                *spanLo = std::min(*spanLo, x0i);
                *spanHi = std::max(*spanHi, x0i + 1);
            }
        } else {
            // Here s is the share of the height crossed per column, and a0 and am are the
            // triangles in the first and last one. For x from 2.5 to 3.5 both are 0.125, so cells
            // 2, 3 and 4 get 0.125, 0.75 and 0.125 of d, which sum to all of it.
            const float s = 1.f / (xb - xa);
            const float x0f = xa - static_cast<float>(x0i);
            const float a0 = 0.5f * s * (1.f - x0f) * (1.f - x0f);
            const float x1f = xb - static_cast<float>(x1i) + 1.f;
            const float am = 0.5f * s * x1f * x1f;
            row[x0i] += d * a0;
            if (x1i == x0i + 2) {
                row[x0i + 1] += d * (1.f - a0 - am);
            } else {
                // a1 is the coverage reached in the second column, and each column between adds s
                // more. For x from 2 to 5, s is 1/3 and a1 is 0.5, so the cells from 2 on get 1/6,
                // 1/3, 1/3 and 1/6 of d.
                const float a1 = s * (1.5f - x0f);
                row[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
                const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                row[x1i - 1] += d * (1.f - a2 - am);
            }
            row[x1i] += d * am;
            if (marking) mark(x0i, x1i);
            else {
                *spanLo = std::min(*spanLo, x0i);
                *spanHi = std::max(*spanHi, x1i);
            }
        }
        // This row's lower end is the next row's upper end, so neighbouring rows meet without a
        // gap.
        x = xnext;
    }
}

// Sums each row's cells into coverage and blends the paint by it, four pixels at a time. Blocks
// no segment touched keep the coverage they start with.
void PathRaster::Sweep(const PathPaint& paint) {
    RowPaint rp(paint);
    const bool solid = paint.kind == PathPaint::Kind::Solid;
    const bool radial = paint.kind == PathPaint::Kind::Radial;
    // Both ends are tested, so even a solid paint needs an opaque `to` to take the shortcuts that
    // store solidPixel directly.
    const bool opaque = rp.from[3] >= 254.5f && rp.from[3] + rp.delta[3] >= 254.5f;
    const uint32_t solidPixel = 0xFF000000u | (static_cast<uint32_t>(rp.from[0] + 0.5f) << 16) |
                                (static_cast<uint32_t>(rp.from[1] + 0.5f) << 8) | static_cast<uint32_t>(rp.from[2] + 0.5f);
    const int blocksPerRow = cellStride_ >> kBlockShift;
    constexpr int kBlock = 1 << kBlockShift;
#if defined(__SSE2__)
    const __m128 lane = _mm_setr_ps(0.f, 1.f, 2.f, 3.f);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.f), invisible = _mm_set1_ps(kInvisible);
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 fr = _mm_set1_ps(rp.from[0]), fg = _mm_set1_ps(rp.from[1]), fb = _mm_set1_ps(rp.from[2]), fa = _mm_set1_ps(rp.from[3]);
    const __m128 dr = _mm_set1_ps(rp.delta[0]), dg = _mm_set1_ps(rp.delta[1]), db = _mm_set1_ps(rp.delta[2]), da = _mm_set1_ps(rp.delta[3]);
    // From 0.998 up, what shows through of the old pixel is about half a step of 255 at most, so
    // it can be overwritten without reading it.
    const __m128 inv255 = _mm_set1_ps(1.f / 255.f), nearlyOne = _mm_set1_ps(0.998f);
    const __m128i byteMask = _mm_set1_epi32(0xFF), opaqueBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128 dpx = _mm_set1_ps(rp.dpx), dpy = _mm_set1_ps(rp.dpy);
    // Four pixels from `px` at coverage `cov`, `lanes` of them inside the frame.
    const __m128i solid4 = _mm_set1_epi32(static_cast<int>(solidPixel));
    // `i` is the column counted from the box's left side, used for the paint's parameter, and must
    // match `px`. With fewer than 4 lanes, nothing beyond them is read from or written to the
    // target.
    auto blend4 = [&](uint32_t* px, int i, __m128 cov, int lanes) {
        if (solid && opaque && lanes == 4 && _mm_movemask_ps(_mm_cmpge_ps(cov, nearlyOne)) == 15) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px), solid4);
            return;
        }
        __m128 r = fr, g = fg, b = fb, a = fa;
        if (!solid) {
            const __m128 fi = _mm_add_ps(_mm_set1_ps(static_cast<float>(i)), lane);
            __m128 t = _mm_add_ps(_mm_set1_ps(rp.px), _mm_mul_ps(dpx, fi));
            if (radial) {
                const __m128 ty = _mm_add_ps(_mm_set1_ps(rp.py), _mm_mul_ps(dpy, fi));
                t = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(t, t), _mm_mul_ps(ty, ty)));
            }
            t = _mm_min_ps(one, _mm_max_ps(zero, t));
            r = _mm_add_ps(fr, _mm_mul_ps(dr, t));
            g = _mm_add_ps(fg, _mm_mul_ps(dg, t));
            b = _mm_add_ps(fb, _mm_mul_ps(db, t));
            a = _mm_add_ps(fa, _mm_mul_ps(da, t));
        }
        // Alpha is in 0..255, so this brings the blend weight into 0..1: an alpha of 128 at half
        // coverage gives 0.25.
        const __m128 k = _mm_mul_ps(_mm_mul_ps(a, cov), inv255);
        if (lanes == 4 && _mm_movemask_ps(_mm_cmpge_ps(k, nearlyOne)) == 15) {
            // Covered and opaque: the paint as it is.
            const __m128i packed = _mm_or_si128(_mm_or_si128(opaqueBits, _mm_slli_epi32(_mm_cvtps_epi32(r), 16)),
                                                _mm_or_si128(_mm_slli_epi32(_mm_cvtps_epi32(g), 8), _mm_cvtps_epi32(b)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px), packed);
            return;
        }
        alignas(16) uint32_t held[4] = {0, 0, 0, 0};
        __m128i d;
        if (lanes == 4) {
            d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
        } else {
            // The last pixels before the clip's edge go through a small buffer, as a full load or
            // store of four would reach past it.
            for (int l = 0; l < lanes; ++l) held[l] = px[l];
            d = _mm_load_si128(reinterpret_cast<const __m128i*>(held));
        }
        const __m128 ddr = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(d, 16), byteMask));
        const __m128 ddg = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(d, 8), byteMask));
        const __m128 ddb = _mm_cvtepi32_ps(_mm_and_si128(d, byteMask));
        // Moves each channel from the old value towards the paint by k. The target's own alpha is
        // not read, and the result is stored as fully opaque.
        const __m128i outR = _mm_cvtps_epi32(_mm_add_ps(ddr, _mm_mul_ps(_mm_sub_ps(r, ddr), k)));
        const __m128i outG = _mm_cvtps_epi32(_mm_add_ps(ddg, _mm_mul_ps(_mm_sub_ps(g, ddg), k)));
        const __m128i outB = _mm_cvtps_epi32(_mm_add_ps(ddb, _mm_mul_ps(_mm_sub_ps(b, ddb), k)));
        const __m128i out =
            _mm_or_si128(_mm_or_si128(opaqueBits, _mm_slli_epi32(outR, 16)), _mm_or_si128(_mm_slli_epi32(outG, 8), outB));
        if (lanes == 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(px), out);
            return;
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(held), out);
        for (int l = 0; l < lanes; ++l) px[l] = held[l];
    };
#endif
    for (int y = 0; y < h_; ++y) {
        float* row = cells_.data() + static_cast<size_t>(y) * static_cast<size_t>(cellStride_);
        uint64_t* bits = blocks_.data() + static_cast<size_t>(y) * static_cast<size_t>(blockWords_);
        uint32_t* out = pixels_ + static_cast<size_t>(y0_ + y) * static_cast<size_t>(stride_) + static_cast<size_t>(x0_);
        // Paints are sampled at pixel centres, hence the half pixel in both directions.
        if (!solid) rp.StartRow(paint, static_cast<float>(x0_) + 0.5f, static_cast<float>(y0_ + y) + 0.5f);
        float sum = 0.f;
        int spanFrom = 0, spanTo = cellStride_;
        if (!marking_) {
            // Narrow: only the cells between the row's first and last written ones; left of them
            // nothing is covered, right of them the coverage is back to none.
            const int lo = rowLo_[static_cast<size_t>(y)], hi = rowHi_[static_cast<size_t>(y)];
            // Reset before the early exit below, so that the row is blank for the next shape in
            // either case.
            rowLo_[static_cast<size_t>(y)] = std::numeric_limits<int>::max();
            rowHi_[static_cast<size_t>(y)] = -1;
            if (lo > hi) continue;
            // Widened to whole groups of four for the SSE2 loop: cells 5 to 9 become 4 up to 12.
            spanFrom = lo & ~3;
            spanTo = std::min(cellStride_, (hi + 4) & ~3);
        }
        for (int blk = spanFrom >> kBlockShift; blk < blocksPerRow && (blk << kBlockShift) < spanTo; ++blk) {
            const int from = blk << kBlockShift;
            // Cells from w_ on hold what Line wrote past the last pixel; they are summed and
            // cleared but never painted.
            const int visibleTo = std::min(w_, from + kBlock);
            uint64_t& word = bits[blk >> 6];
            const uint64_t bit = uint64_t{1} << (blk & 63);
            const bool touched = !marking_ || (word & bit) != 0;
            if (!touched) {
                // Untouched: the coverage of the last cell all along.
                const float cov = std::min(1.f, std::fabs(sum));
                if (cov <= kInvisible || from >= visibleTo) continue;
                if (solid && opaque && cov >= 0.998f) {
                    std::fill(out + from, out + visibleTo, solidPixel);
                    continue;
                }
            }
            // The mark is dropped as the block's cells are about to be cleared, which leaves both
            // blank for the next fill.
            word &= ~bit;
#if defined(__SSE2__)
            __m128 run = _mm_set1_ps(sum);
            const __m128 still = _mm_min_ps(one, _mm_and_ps(absMask, run));
            // Cells past the box's last pixel but one were never written.
            const int cellsTo = std::min({from + kBlock, (w_ + 2 + 3) & ~3, spanTo});
            // Measured to the clip's edge, which may lie beyond the box. A group reaching past the
            // box can thus be blended whole, since the mask below sets its extra lanes to zero
            // coverage.
            const int frameRoom = clipX1_ - x0_;  // pixels that may be written from the box's left side
            for (int i = std::max(from, spanFrom); i < cellsTo; i += 4) {
                __m128 cov = still;
                if (touched) {
                    __m128 c = _mm_load_ps(row + i);
                    _mm_store_ps(row + i, zero);
                    // Two shifted additions give the running sum of four cells: 1, 2, 3, 4 become
                    // 1, 3, 5, 7 and then 1, 3, 6, 10. Adding `run` brings in everything to the
                    // left, and the last lane is then spread out as the next `run`.
                    c = _mm_add_ps(c, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(c), 4)));
                    c = _mm_add_ps(c, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(c), 8)));
                    c = _mm_add_ps(c, run);
                    run = _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 3, 3));
                    cov = _mm_min_ps(one, _mm_and_ps(absMask, c));
                }
                if (i >= visibleTo) continue;
                if (i + 4 > visibleTo)
                    cov = _mm_and_ps(cov, _mm_cmplt_ps(_mm_add_ps(_mm_set1_ps(static_cast<float>(i)), lane),
                                                       _mm_set1_ps(static_cast<float>(visibleTo))));
                if (_mm_movemask_ps(_mm_cmpgt_ps(cov, invisible)) == 0) continue;
                blend4(out + i, i, cov, std::min(4, frameRoom - i));
            }
            // Hands the running sum to the next block, which needs it even when no segment touched
            // it.
            if (touched) sum = _mm_cvtss_f32(run);
#else
            // The same work one pixel at a time. The loop goes through the whole block, past the
            // visible part too, so that every written cell is added and cleared.
            for (int i = from; i < from + kBlock; ++i) {
                if (touched) {
                    sum += row[i];
                    row[i] = 0.f;
                }
                const float cov = std::min(1.f, std::fabs(sum));
                if (i >= visibleTo || cov <= kInvisible) continue;
                const float t = solid ? 0.f : rp.T(i);
                const int r = static_cast<int>(rp.from[0] + rp.delta[0] * t + 0.5f);
                const int g = static_cast<int>(rp.from[1] + rp.delta[1] * t + 0.5f);
                const int b = static_cast<int>(rp.from[2] + rp.delta[2] * t + 0.5f);
                // Coverage is folded into the alpha, and the added half rounds to the nearest
                // whole number.
                const int a = static_cast<int>((rp.from[3] + rp.delta[3] * t) * cov + 0.5f);
                if (a > 0) out[i] = BlendPixel(out[i], r, g, b, a);
            }
#endif
        }
    }
}

}  // namespace ql
