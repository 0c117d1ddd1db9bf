/*
 * Records a frame's drawing calls as commands and then paints them into a 32-bit pixel buffer in
 * horizontal bands, on several threads when the frame is heavy enough. Begin sets the size and
 * empties the lists; the drawing calls append geometry, paints and images to shared arrays that
 * commands refer to by index. Draw has Plan drop hidden commands and merge whole-frame layers,
 * then replays the plan in order for each band, and ends with an empty frame. While bands are
 * drawn the shared arrays are just read, and bands own separate rows. Image pixels are read in
 * Draw, so they must stay unchanged until then.
 */
#include "platform/render/FrameRaster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/PixelBlend.h"
#include "platform/render/RasterWorkers.h"

namespace ql {
namespace {
inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// ceil() for the float-to-pixel conversions, far cheaper than the library call.
inline int Ceil(float v) {
    // Bounded first because casting a float that does not fit an int is undefined; coordinates
    // this large are far off the frame either way.
    v = v < -1e8f ? -1e8f : (v > 1e8f ? 1e8f : v);
    // The cast cuts towards zero, so one is added when the value lies above the cut: 2.3 is cut to
    // 2 and becomes 3, while −2.3 is cut to −2 and stays.
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
}
inline int Floor(float v) {
    v = v < -1e8f ? -1e8f : (v > 1e8f ? 1e8f : v);
    // The mirror case of Ceil: −2.3 is cut to −2, lies below it and becomes −3, while 2.3 stays 2.
    const int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}
// `n` pixels from `px` with the opaque colour `rgb` laid over them at alpha `a` (1..254): the
// same rounding as BlendPixel, four pixels at a time.
void BlendSpan(uint32_t* px, int n, uint32_t rgb, int a) {
    // Each channel becomes ((s·a + d·(255 − a) + 128) · 257) >> 16, a rounded division by 255. The
    // largest sum is 255·255 + 128 = 65153, so it fits an unsigned 16-bit lane. With s = 200, d =
    // 100 and a = 64 the sum is 12800 + 19100 + 128 = 32028 and the result 125.
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k257 = _mm_set1_epi16(257), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(a)), rest = _mm_set1_epi16(static_cast<short>(255 - a));
    // s·a + 128 for two pixels' channels.
    const __m128i lifted = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), zero), alpha), _mm_set1_epi16(128));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
        const __m128i lo = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), rest), lifted), k257);
        const __m128i hi = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), rest), lifted), k257);
        // The top byte is forced to 255 so that the frame stays opaque whatever the blend left in
        // the alpha lane.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF), b = static_cast<int>(rgb & 0xFF);
    // Takes the up to three pixels left over from the groups of four, or the whole span without
    // SSE2. Both loops must round alike, or the end of a span would show a slightly different
    // colour.
    for (; i < n; ++i) px[i] = BlendPixel(px[i], r, g, b, a);
}

// Turns a colour component of 0..1 into 0..255, rounded to nearest: 0.5 gives 127.5 + 0.5 = 128.
// Components somewhat outside the range end at 0 or 255.
inline int Byte(float v) { return Clamp255(static_cast<int>(v * 255.f + 0.5f)); }

// Whether the closed outline covers the frame [0, w] × [0, h] whole: every corner of the frame
// lies on the inner side of every edge (inside the outline's kernel, so the frame is too).
bool CoversFrame(std::span<const Vec2> pts, float w, float h) {
    const size_t n = pts.size();
    if (n < 3) return false;
    float area = 0.f;
    // Twice the signed area of the outline. Its sign gives the direction the points run in, so the
    // edge test below works for either direction.
    for (size_t i = 0; i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    // Negated so that an area that is not a number fails here together with a zero one.
    if (!(std::fabs(area) > 0.f)) return false;
    const float side = area > 0.f ? 1.f : -1.f;
    const Vec2 corners[4] = {{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, h}};
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = pts[i], e = pts[(i + 1) % n] - p;
        // An edge along the frame's side counts (a thousandth of a pixel of slack for rounding).
        const float slack = -1e-3f * (std::fabs(e.x) + std::fabs(e.y));
        // The cross product tells on which side of the edge the corner lies; `side` makes the
        // inner side positive. A concave outline can be turned down although it covers the frame.
        // It is then drawn as an ordinary path, so a wrong "no" costs time, while a wrong "yes"
        // would let Plan hide things that show.
        for (const Vec2& c : corners)
            if (!((e.x * (c.y - p.y) - e.y * (c.x - p.x)) * side >= slack)) return false;
    }
    return true;
}

// Rows a band holds: about four bands a thread, so that threads finishing early take more.
int RowsPerBand(int height, int threads) {
    // A single thread gains nothing from splitting, so it gets one band; at least one row keeps
    // the result usable as a divisor.
    if (threads <= 1) return std::max(1, height);
    // For 720 rows and 4 threads this gives 720 / 16 = 45 rows a band. The minimum of 8 keeps low
    // frames or many threads from producing bands of a row or two.
    return std::max(8, height / (threads * 4));
}
}  // namespace

// The thread count belongs to the shared worker pool and not to one FrameRaster, so setting it
// affects other rasters that use the pool too.
void FrameRaster::SetWorkers(int threads) { RasterWorkers::Shared().SetThreads(threads); }
int FrameRaster::Workers() { return RasterWorkers::Shared().threads(); }

// Starts an empty frame. Clearing a vector keeps its capacity, so a frame much like the last one
// records without new allocations. Draw ends with the same call, so a recorded frame is painted
// once.
void FrameRaster::Begin(int width, int height, float scale) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    scale_ = scale;
    canvasToPixels_ = Affine::Scale({scale, scale});
    commands_.clear();
    work_ = 0.0;
    points_.clear();
    sizes_.clear();
    paints_.clear();
    corners_.clear();
    indices_.clear();
    images_.clear();
}

// Gives the command its range of rows and adds its area to the estimate Draw uses to choose
// between one thread and several, or drops it when it cannot touch the frame. Fill, Quad and Blit
// compare the number of commands before and after, and store their data just when the command was
// kept.
void FrameRaster::Push(Command c, float top, float bottom, float left, float right) {
    // A broken range (not a number) covers every row; the drawing itself rejects such shapes.
    if (!(top <= bottom)) {
        c.top = 0;
        c.bottom = height_;
    } else {
        // The range is half-open and a little generous: a shape from 10.2 to 12.5 gets rows 10 to
        // 14. A spare row costs next to nothing, while a missing one would make DrawBand skip the
        // shape in a band it reaches into.
        c.top = std::clamp(Floor(top), 0, height_);
        c.bottom = std::clamp(Ceil(bottom) + 1, 0, height_);
    }
    // A shape well above or below the frame has both ends clamped to the same border, which leaves
    // no rows.
    if (c.top >= c.bottom) return;
    if (left <= right && (right < 0.f || left > static_cast<float>(width_))) return;  // off the frame's sides
    // Where the sides are not ordered numbers, the side test above does not apply and the shape is
    // counted at the full width.
    const float w = left <= right ? std::clamp(right, 0.f, static_cast<float>(width_)) - std::clamp(left, 0.f, static_cast<float>(width_))
                                  : static_cast<float>(width_);
    // A clear writes without reading: an eighth of a blend.
    work_ += static_cast<double>(c.bottom - c.top) * static_cast<double>(w) * (c.kind == Command::Kind::Clear ? 0.125 : 1.0);
    commands_.push_back(c);
}

void FrameRaster::Clear(Color col) {
    if (!begun()) return;
    Command c{Command::Kind::Clear};
    // Pixels are packed as 0xAARRGGBB. The colour's own alpha is ignored and the result is opaque:
    // red 1, green 0.5, blue 0 gives 0xFFFF8000.
    c.color = 0xFF000000u | (static_cast<uint32_t>(Byte(col.r)) << 16) | (static_cast<uint32_t>(Byte(col.g)) << 8) |
              static_cast<uint32_t>(Byte(col.b));
    Push(c, 0.f, static_cast<float>(height_), 0.f, static_cast<float>(width_));
}

// The points are taken as pixels and stored as they come, while the triangle, quad and blit calls
// multiply their positions by scale_.
void FrameRaster::Fill(std::span<const Vec2> points, std::span<const int> sizes, const PathPaint& paint) {
    if (!begun() || points.empty() || paint.Invisible()) return;
    float top = points[0].y, bottom = top, left = points[0].x, right = left;
    for (const Vec2& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    Command c{Command::Kind::Path};
    // The offsets name the places where the data will go once Push has kept the command, so they
    // must be read before the arrays grow.
    c.first = static_cast<uint32_t>(points_.size());
    c.count = static_cast<uint32_t>(points.size());
    c.firstSize = static_cast<uint32_t>(sizes_.size());
    c.sizeCount = static_cast<uint32_t>(sizes.size());
    c.extra = static_cast<uint32_t>(paints_.size());
    // Just a single outline may count as covering, since with several one could cut a hole into
    // another.
    c.covers = sizes.size() == 1 && CoversFrame(points, static_cast<float>(width_), static_cast<float>(height_));
    const size_t before = commands_.size();
    Push(c, top, bottom, left, right);
    // The command was dropped, so nothing would refer to the data and none is stored.
    if (commands_.size() == before) return;
    points_.insert(points_.end(), points.begin(), points.end());
    sizes_.insert(sizes_.end(), sizes.begin(), sizes.end());
    paints_.push_back(paint);
}

void FrameRaster::Triangles(std::span<const Vertex> v, std::span<const int> idx) {
    if (!begun() || v.empty()) return;
    // All meshes of a frame share corners_, so this call's indices are shifted by the corners
    // already there: with 12 of them, index 2 is stored as 14.
    const int base = static_cast<int>(corners_.size());
    corners_.resize(corners_.size() + v.size());
    // Taken after the resize, which may move the storage. Nothing below grows corners_, so the
    // pointer and the references made from it stay valid through the loop.
    Corner* out = corners_.data() + base;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& q = v[i];
        out[i] = {q.position.x * scale_, q.position.y * scale_, {q.color.r * 255.f, q.color.g * 255.f, q.color.b * 255.f, q.color.a * 255.f}};
    }
    Command c{Command::Kind::Triangles};
    c.first = static_cast<uint32_t>(indices_.size());
    float top = 1e30f, bottom = -1e30f, left = 1e30f, right = -1e30f;
    const int n = static_cast<int>(v.size());
    // An incomplete group of one or two indices at the end is ignored.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int ia = idx[i], ib = idx[i + 1], ic = idx[i + 2];
        // Indices are checked here against this call's vertices, because FillTriangle's caller
        // looks them up without a check.
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
        const Corner &a = out[ia], &b = out[ib], &cc = out[ic];
        // A triangle with no alpha at any corner would not show; leaving it out also keeps the
        // mesh's bounds, and so its rows and estimated work, smaller.
        if (a.c[3] <= 0.f && b.c[3] <= 0.f && cc.c[3] <= 0.f) continue;
        top = std::min({top, a.y, b.y, cc.y});
        bottom = std::max({bottom, a.y, b.y, cc.y});
        left = std::min({left, a.x, b.x, cc.x});
        right = std::max({right, a.x, b.x, cc.x});
        indices_.insert(indices_.end(), {base + ia, base + ib, base + ic});
    }
    c.count = static_cast<uint32_t>(indices_.size()) - c.first;
    if (c.count == 0) return;
    // If Push drops the mesh, its corners and indices stay behind unreferenced until the next
    // Begin.
    Push(c, top, bottom, left, right);
}

// Each triangle becomes a command of its own with its own tint and row range, so a band can skip
// the triangles that do not reach it. They all refer to one stored copy of the image description.
void FrameRaster::TexturedTriangles(std::span<const Vertex> v, std::span<const int> idx, const RasterImage& image) {
    if (!begun() || !image.rgba || image.width <= 0 || image.height <= 0) return;
    // The image is stored after the loop, at this index. That holds because nothing in the loop
    // adds to images_.
    const uint32_t imageIndex = static_cast<uint32_t>(images_.size());
    bool used = false;
    const int n = static_cast<int>(v.size());
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] < 0 || idx[i + 1] < 0 || idx[i + 2] < 0 || idx[i] >= n || idx[i + 1] >= n || idx[i + 2] >= n) continue;
        const Vertex* t[3] = {&v[static_cast<size_t>(idx[i])], &v[static_cast<size_t>(idx[i + 1])], &v[static_cast<size_t>(idx[i + 2])]};
        // The tint is flat: the first vertex's colour serves the whole triangle and those of the
        // other two are not read.
        const Color tint = t[0]->color;
        if (tint.a <= 0.f) continue;
        Command c{Command::Kind::Textured};
        c.first = static_cast<uint32_t>(corners_.size());
        c.count = 3;
        c.extra = imageIndex;
        c.tint[0] = Byte(tint.r);
        c.tint[1] = Byte(tint.g);
        c.tint[2] = Byte(tint.b);
        c.tint[3] = Byte(tint.a);
        // A very small alpha passes the test above yet rounds to nothing: 0.001 · 255 + 0.5 =
        // 0.755, which is cut to 0.
        if (c.tint[3] == 0) continue;
        float top = 1e30f, bottom = -1e30f, left = 1e30f, right = -1e30f;
        for (const Vertex* q : t) {
            // The corner's channels carry texture coordinates here, already in texels: u = 0.5 on
            // an image 64 wide is stored as 32.
            corners_.push_back({q->position.x * scale_, q->position.y * scale_,
                                {q->uv.x * static_cast<float>(image.width), q->uv.y * static_cast<float>(image.height), 0.f, 0.f}});
            top = std::min(top, corners_.back().y);
            bottom = std::max(bottom, corners_.back().y);
            left = std::min(left, corners_.back().x);
            right = std::max(right, corners_.back().x);
        }
        Push(c, top, bottom, left, right);
        // Set even when Push dropped the triangle; the worst outcome is an image entry that no
        // command uses.
        used = true;
    }
    if (used) images_.push_back(image);
}

// Expects the corners in order round the quad: q[0] gets the uv rectangle's (x, y) corner and q[2]
// the opposite one. Both halves go into one command, as the triangles 0-1-2 and 0-2-3 that share
// the diagonal from q[0] to q[2].
void FrameRaster::Quad(const Vec2 (&q)[4], const Rect& uv, Color tint, const RasterImage& image) {
    if (!begun() || !image.rgba || image.width <= 0 || image.height <= 0) return;
    Command c{Command::Kind::Textured};
    c.tint[0] = Byte(tint.r);
    c.tint[1] = Byte(tint.g);
    c.tint[2] = Byte(tint.b);
    c.tint[3] = Byte(tint.a);
    if (c.tint[3] == 0) return;
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    Corner p[4];
    float top = 1e30f, bottom = -1e30f, left = 1e30f, right = -1e30f;
    for (int i = 0; i < 4; ++i) {
        p[i] = {q[i].x * scale_, q[i].y * scale_, {uvs[i].x * static_cast<float>(image.width), uvs[i].y * static_cast<float>(image.height), 0.f, 0.f}};
        top = std::min(top, p[i].y);
        bottom = std::max(bottom, p[i].y);
        left = std::min(left, p[i].x);
        right = std::max(right, p[i].x);
    }
    c.first = static_cast<uint32_t>(corners_.size());
    // Two triangles of three corners each; DrawCommand walks them in threes.
    c.count = 6;
    c.extra = static_cast<uint32_t>(images_.size());
    const size_t before = commands_.size();
    Push(c, top, bottom, left, right);
    if (commands_.size() == before) return;
    corners_.insert(corners_.end(), {p[0], p[1], p[2], p[0], p[2], p[3]});
    images_.push_back(image);
}

void FrameRaster::Blit(const RasterImage& image, const Rect& box, Color tint) {
    if (!begun() || !image.rgba || image.width <= 0 || image.height <= 0) return;
    Command c{Command::Kind::Blit};
    c.tint[0] = Byte(tint.r);
    c.tint[1] = Byte(tint.g);
    c.tint[2] = Byte(tint.b);
    c.tint[3] = Byte(tint.a);
    if (c.tint[3] == 0) return;
    // As SDL places a copy: the corner and the size cut to whole pixels.
    const int x = Floor(box.x * scale_), y = Floor(box.y * scale_);
    // The size is cut on its own, not worked out from the right edge: a box at 10.6 with width
    // 20.9 starts at pixel 10 and is 20 wide, although its right edge lies at 31.5.
    const int w = static_cast<int>(box.w * scale_), h = static_cast<int>(box.h * scale_);
    // Besides skipping empty boxes, this keeps w and h from being zero divisors in DrawBlit.
    if (w <= 0 || h <= 0) return;
    c.box = {x, y, x + w, y + h};
    c.extra = static_cast<uint32_t>(images_.size());
    const size_t before = commands_.size();
    // Push adds one row past the bottom it is given, so the last row itself is passed: y = 10 and
    // h = 5 hand over 14 and the range ends at 15.
    Push(c, static_cast<float>(y), static_cast<float>(y + h - 1), static_cast<float>(x), static_cast<float>(x + w));
    if (commands_.size() == before) return;
    images_.push_back(image);
}

// Sets the clip for the commands recorded after it; null returns to the whole frame. The clip is a
// command like the others, so its place in the list decides what it affects.
void FrameRaster::SetClip(const Rect* clip) {
    if (!begun()) return;
    Command c{Command::Kind::Clip};
    c.box = {0, 0, width_, height_};
    if (clip) {
        // Rounded outwards so that partly covered pixels stay inside: a clip from 10.3 to 20.3
        // becomes 10 to 21.
        const int x0 = Floor(clip->x * scale_), y0 = Floor(clip->y * scale_);
        const int x1 = Ceil((clip->x + clip->w) * scale_), y1 = Ceil((clip->y + clip->h) * scale_);
        c.box = {std::clamp(x0, 0, width_), std::clamp(y0, 0, height_), std::clamp(x1, 0, width_), std::clamp(y1, 0, height_)};
        // A rectangle of negative size becomes an empty one, so later code can rely on x0 <= x1
        // and y0 <= y1.
        c.box.x1 = std::max(c.box.x1, c.box.x0);
        c.box.y1 = std::max(c.box.y1, c.box.y0);
    }
    // Appended directly, because Push would count the clip's rows as painted area.
    c.top = 0;
    c.bottom = height_;
    commands_.push_back(c);  // every band follows every clip
}

// Whether the command, drawn without a clip, replaces every pixel of the frame, so that nothing
// recorded earlier can show through.
bool FrameRaster::Opaque(const Command& c) const {
    if (c.kind == Command::Kind::Clear) return true;
    if (c.kind != Command::Kind::Path || !c.covers) return false;
    const PathPaint& p = paints_[c.extra];
    // A gradient's alpha lies between those of its two ends, so full alpha at both means full
    // alpha all along.
    return p.from.a >= 1.f && p.to.a >= 1.f;
}

bool FrameRaster::Joins(const Layers& run, const Command& c) const {
    if (c.kind != Command::Kind::Path || !c.covers) return false;
    const PathPaint& p = paints_[c.extra];
    if (p.kind == PathPaint::Kind::Solid || run.kind == PathPaint::Kind::Solid) return true;
    const Affine& a = run.param;
    const Affine& b = p.param;
    return p.kind == run.kind && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Lays one more layer over the run: along t it mixes towards its colour at t by its alpha there,
// as PathRaster blends it.
void FrameRaster::Lay(Layers& run, const Command& c) const {
    const PathPaint& p = paints_[c.extra];
    if (p.kind != PathPaint::Kind::Solid) {
        run.kind = p.kind;
        run.param = p.param;
    }
    // Colours are brought to 0..255 and alpha stays 0..1, so a table row can be applied to pixel
    // bytes directly.
    const float from[4] = {std::clamp(p.from.r, 0.f, 1.f) * 255.f, std::clamp(p.from.g, 0.f, 1.f) * 255.f,
                           std::clamp(p.from.b, 0.f, 1.f) * 255.f, std::clamp(p.from.a, 0.f, 1.f)};
    const float to[4] = {std::clamp(p.to.r, 0.f, 1.f) * 255.f, std::clamp(p.to.g, 0.f, 1.f) * 255.f, std::clamp(p.to.b, 0.f, 1.f) * 255.f,
                         std::clamp(p.to.a, 0.f, 1.f)};
    const bool solid = p.kind == PathPaint::Kind::Solid;
    for (int i = 0; i <= Layers::kSteps; ++i) {
        // A solid layer is the same all along the ramp; holding t at 0 makes the sums below use
        // `from` alone.
        const float t = solid ? 0.f : static_cast<float>(i) / static_cast<float>(Layers::kSteps);
        // A row of the table holds the share of the underlying pixel that is kept, then the red,
        // green and blue to add. From the starting row (1, 0, 0, 0), red at alpha 0.5 gives (0.5,
        // 127.5, 0, 0), and black at alpha 0.5 over that gives (0.25, 63.75, 0, 0).
        float* e = run.table.data() + static_cast<size_t>(i) * 4;
        const float alpha = from[3] + (to[3] - from[3]) * t, keep = 1.f - alpha;
        e[0] *= keep;
        // The colour gathered so far is dimmed by the new layer exactly as the pixel below is.
        // Layers must therefore be laid in drawing order; swapping two would change the result.
        for (int k = 0; k < 3; ++k) e[k + 1] = e[k + 1] * keep + (from[k] + (to[k] - from[k]) * t) * alpha;
    }
}

// Turns the recorded commands into the shorter list the bands follow. It writes plan_ and layers_,
// so Draw runs it on the calling thread before any band starts.
void FrameRaster::Plan() {
    plan_.clear();
    layers_.clear();
    // Everything before the last opaque whole-frame layer drawn with no clip is hidden by it.
    size_t start = 0;
    // Follows the clip in force while the commands are scanned; under a partial clip even an
    // opaque layer leaves older pixels visible.
    bool clipped = false;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        if (c.kind == Command::Kind::Clip) clipped = c.box.x0 > 0 || c.box.y0 > 0 || c.box.x1 < width_ || c.box.y1 < height_;
        else if (!clipped && Opaque(c)) start = i;
    }
    // Clips recorded before `start` are left out as well. Nothing is lost, because no clip was in
    // force at an opaque layer chosen above, and DrawBand likewise begins with the whole frame.
    for (size_t i = start; i < commands_.size();) {
        const Command& c = commands_[i];
        size_t end = i + 1;
        if (c.kind == Command::Kind::Path && c.covers) {
            Layers run;
            run.kind = paints_[c.extra].kind;
            run.param = paints_[c.extra].param;
            while (end < commands_.size() && Joins(run, commands_[end])) ++end;
            // Joining pays from two layers on: the pixels are then read and written once for the
            // run instead of once a layer. A lone layer stays an ordinary path.
            if (end - i >= 2) {
                run.table.assign(static_cast<size_t>(Layers::kSteps + 1) * 4, 0.f);
                // Each row starts out changing nothing: the pixel below is kept whole and no
                // colour is added.
                for (int s = 0; s <= Layers::kSteps; ++s) run.table[static_cast<size_t>(s) * 4] = 1.f;
                for (size_t k = i; k < end; ++k) Lay(run, commands_[k]);
                // The joined command takes the place of the run's first layer. A clip command ends
                // a run, so one clip holds for all layers in it.
                Command joined{Command::Kind::Layers};
                joined.top = 0;
                joined.bottom = height_;
                joined.extra = static_cast<uint32_t>(layers_.size());
                layers_.push_back(std::move(run));
                plan_.push_back(joined);
                i = end;
                continue;
            }
            end = i + 1;
        }
        plan_.push_back(c);
        i = end;
    }
}

// The joined layers over the band: each pixel's place along the ramp picks its row of the table.
void FrameRaster::DrawLayers(const Band& band, const Layers& run) {
    const bool solid = run.kind == PathPaint::Kind::Solid, radial = run.kind == PathPaint::Kind::Radial;
    const float* table = run.table.data();
    constexpr float kSteps = static_cast<float>(Layers::kSteps);
    for (int y = band.clip.y0; y < band.clip.y1; ++y) {
        uint32_t* row = band.pixels + static_cast<size_t>(y) * static_cast<size_t>(band.stride);
        // The paint's matrix takes a pixel centre to the ramp's space, where t is x for a linear
        // paint and the distance from the origin for a radial one. One pixel to the right adds (a,
        // b) there, so the loop steps px and py instead of applying the matrix each time.
        const Vec2 q = run.param.Apply({static_cast<float>(band.clip.x0) + 0.5f, static_cast<float>(y) + 0.5f});
        float px = q.x, py = q.y;
        for (int x = band.clip.x0; x < band.clip.x1; ++x, px += run.param.a, py += run.param.b) {
            float t = 0.f;
            if (!solid) {
                t = radial ? std::sqrt(px * px + py * py) : px;
                t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
            }
            // Rounds to the nearest row. Since t was held to 0..1, the index runs from 0 to
            // kSteps, which is why the table has kSteps + 1 rows.
            const float* e = table + static_cast<size_t>(static_cast<int>(t * kSteps + 0.5f)) * 4;
            const uint32_t d = row[x];
            // One multiplication and one addition a channel stand for the whole run, however many
            // layers were joined.
            const float r = static_cast<float>((d >> 16) & 0xFF) * e[0] + e[1];
            const float g = static_cast<float>((d >> 8) & 0xFF) * e[0] + e[2];
            const float b = static_cast<float>(d & 0xFF) * e[0] + e[3];
            row[x] = 0xFF000000u | (static_cast<uint32_t>(Clamp255(static_cast<int>(r + 0.5f))) << 16) |
                     (static_cast<uint32_t>(Clamp255(static_cast<int>(g + 0.5f))) << 8) | static_cast<uint32_t>(Clamp255(static_cast<int>(b + 0.5f)));
        }
    }
}

// Paints the recorded frame and leaves an empty one of the same size and scale. The recording is
// discarded even when `pixels` is null. `stride` counts pixels from one row to the next, not
// bytes.
void FrameRaster::Draw(uint32_t* pixels, int stride) {
    if (begun() && pixels && !commands_.empty()) {
        Plan();
        RasterWorkers& workers = RasterWorkers::Shared();
        // A light frame (a menu, a quiet scene) is drawn on the calling thread: waking the
        // workers would cost more than they save.
        const int threads = work_ < kWorkForThreads ? 1 : workers.threads();
        if (threads == 1) {
            // Bands are kept from frame to frame and the vector is not shrunk here, so an earlier
            // threaded frame may have left more than one.
            if (bands_.empty()) bands_.resize(1);
            Band& band = bands_[0];
            band.pixels = pixels;
            band.stride = stride;
            band.paths.SetTarget(pixels, stride, width_, height_);
            DrawBand(band, 0, height_);
            Begin(width_, height_, scale_);
            return;
        }
        const int rows = RowsPerBand(height_, threads);
        // Rounded up so that the last rows get a band too: 725 rows at 45 a band make 17 bands,
        // the last holding the 5 rows from 720 on.
        const int count = (height_ + rows - 1) / rows;
        // One Band for each thread, not for each job: a thread uses its own again for every job it
        // takes. The vector must grow before Run, since growing moves the elements the threads
        // hold references to.
        if (bands_.size() < static_cast<size_t>(threads)) bands_.resize(static_cast<size_t>(threads));
        // The jobs refer to local variables and to lists that Begin clears right after, so this
        // relies on Run returning when all jobs are done.
        workers.Run(count, [&](int job, int thread) {
            Band& band = bands_[static_cast<size_t>(thread)];
            band.pixels = pixels;
            band.stride = stride;
            band.paths.SetTarget(pixels, stride, width_, height_);
            DrawBand(band, job * rows, std::min(height_, (job + 1) * rows));
        });
    }
    Begin(width_, height_, scale_);
}

// Replays the plan for rows y0 up to but not including y1. `clip` is the frame's clip as recorded;
// band.clip is the part of it inside these rows, and the drawing routines keep to that.
void FrameRaster::DrawBand(Band& band, int y0, int y1) {
    Clip clip{0, 0, width_, height_};
    // Worked out afresh from the recorded clip at each change, so narrowing it to the band never
    // carries over into the next clip. The path raster holds limits of its own and has to be told
    // as well.
    auto within = [&] {
        band.clip = {clip.x0, std::max(clip.y0, y0), clip.x1, std::min(clip.y1, y1)};
        band.paths.SetClip(band.clip.x0, band.clip.y0, band.clip.x1, band.clip.y1);
    };
    within();
    for (const Command& c : plan_) {
        if (c.kind == Command::Kind::Clip) {
            clip = c.box;
            within();
            continue;
        }
        // Row ranges are half-open, so a command ending at row 45 is skipped by the band that
        // begins there. The rest are drawn in plan order within each band, which keeps overlapping
        // shapes blending as they were recorded.
        if (c.bottom <= y0 || c.top >= y1 || band.clip.x0 >= band.clip.x1 || band.clip.y0 >= band.clip.y1) continue;
        DrawCommand(band, c);
    }
}

void FrameRaster::DrawCommand(Band& band, const Command& c) {
    // The meaning of `extra` depends on the kind: an index into paints_ for a path, into images_
    // for textured triangles and blits, and into layers_ for joined layers.
    switch (c.kind) {
        case Command::Kind::Clear:
            for (int y = band.clip.y0; y < band.clip.y1; ++y) {
                uint32_t* row = band.pixels + static_cast<size_t>(y) * static_cast<size_t>(band.stride);
                std::fill(row + band.clip.x0, row + band.clip.x1, c.color);
            }
            break;
        case Command::Kind::Path:
            band.paths.Fill(std::span<const Vec2>(points_).subspan(c.first, c.count),
                            std::span<const int>(sizes_).subspan(c.firstSize, c.sizeCount), paints_[c.extra]);
            break;
        case Command::Kind::Triangles:
            for (uint32_t i = c.first; i + 3 <= c.first + c.count; i += 3)
                FillTriangle(band, corners_[static_cast<size_t>(indices_[i])], corners_[static_cast<size_t>(indices_[i + 1])],
                             corners_[static_cast<size_t>(indices_[i + 2])]);
            break;
        case Command::Kind::Textured:
            for (uint32_t i = c.first; i + 3 <= c.first + c.count; i += 3)
                TexturedTriangle(band, corners_[i], corners_[i + 1], corners_[i + 2], c.tint, images_[c.extra]);
            break;
        case Command::Kind::Blit:
            DrawBlit(band, c);
            break;
        case Command::Kind::Layers:
            DrawLayers(band, layers_[c.extra]);
            break;
        // DrawBand deals with clips itself and does not pass them on.
        case Command::Kind::Clip:
            break;
    }
}

// An upright copy tinted by the command's colour (the picture's colour × tint, its alpha × the
// tint's), nearest pixel when scaled; silhouettes draw the tint's colour.
void FrameRaster::DrawBlit(const Band& band, const Command& c) {
    const RasterImage& im = images_[c.extra];
    // Only the loop limits are clipped. Source positions below are still measured from the box's
    // own corner, so a copy cut by a clip or split between bands shows the same picture pixels as
    // a whole one.
    const int x0 = std::max(band.clip.x0, c.box.x0), x1 = std::min(band.clip.x1, c.box.x1);
    const int y0 = std::max(band.clip.y0, c.box.y0), y1 = std::min(band.clip.y1, c.box.y1);
    const int w = c.box.x1 - c.box.x0, h = c.box.y1 - c.box.y0;
    const bool same = w == im.width && h == im.height;
    const int tr = c.tint[0], tg = c.tint[1], tb = c.tint[2], ta = c.tint[3];
    for (int y = y0; y < y1; ++y) {
        // Nearest source row in whole numbers: row 5 of a box 10 high over a picture 4 high reads
        // row 5 · 4 / 10 = 2. The offset is below h, so the result stays below the picture's
        // height, and the 64-bit product leaves room for a large box.
        const int sy = same ? y - c.box.y0 : static_cast<int>(static_cast<int64_t>(y - c.box.y0) * im.height / h);
        const unsigned char* src = im.rgba + static_cast<size_t>(sy) * static_cast<size_t>(im.width) * 4;
        uint32_t* row = band.pixels + static_cast<size_t>(y) * static_cast<size_t>(band.stride);
        for (int x = x0; x < x1; ++x) {
            const int sx = same ? x - c.box.x0 : static_cast<int>(static_cast<int64_t>(x - c.box.x0) * im.width / w);
            const unsigned char* t = src + static_cast<size_t>(sx) * 4;
            if (t[3] == 0) continue;
            // Adding 127 before dividing by 255 rounds to nearest: 128 · 128 = 16384 becomes 16511
            // / 255 = 64, where the exact value is 64.25. Full alpha on both sides stays exactly
            // 255.
            const int al = (t[3] * ta + 127) / 255;
            if (al == 0) continue;
            const int r = im.silhouette ? tr : (t[0] * tr + 127) / 255;
            const int g = im.silhouette ? tg : (t[1] * tg + 127) / 255;
            const int b = im.silhouette ? tb : (t[2] * tb + 127) / 255;
            row[x] = BlendPixel(row[x], r, g, b, al);
        }
    }
}

// Spans of a triangle, row by row: pixel centres inside [left, right) are drawn, so triangles
// sharing an edge never draw its pixels twice. Channels are planes over the triangle, stepped in
// 16.16 fixed point along each span.
void FrameRaster::FillTriangle(const Band& band, const Corner& p0, const Corner& p1, const Corner& p2) {
    const Corner* pa = &p0;
    const Corner* pb = &p1;
    const Corner* pc = &p2;
    // Three exchanges sort the corners by y, so a is the top one and c the bottom one, and the
    // edge a→c spans all the rows. Sorting pointers leaves the shared corners untouched for other
    // bands.
    if (pa->y > pb->y) std::swap(pa, pb);
    if (pb->y > pc->y) std::swap(pb, pc);
    if (pa->y > pb->y) std::swap(pa, pb);
    const Corner& a = *pa;
    const Corner& b = *pb;
    const Corner& c = *pc;
    const Clip& clip = band.clip;
    // The first row whose centre lies at or below a: a.y = 10.2 gives row 10, a.y = 10.6 gives row
    // 11. The same formula gives the end row, which is left out, so a triangle starting at c.y
    // takes over exactly there.
    const int y0 = std::max(clip.y0, Ceil(a.y - 0.5f));
    const int y1 = std::min(clip.y1, Ceil(c.y - 0.5f));
    if (y0 >= y1) return;  // between two rows of pixel centres
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    // Beyond the clip's sides, or so narrow that it falls between two columns of pixel centres.
    if (maxX < static_cast<float>(clip.x0) || minX > static_cast<float>(clip.x1) || Ceil(minX - 0.5f) >= Ceil(maxX - 0.5f)) return;
    // Twice the signed area, the divisor for the colour planes below. A sliver with almost none
    // would give enormous slopes, so it is not drawn.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(area) < 1e-6f) return;
    const float inv = 1.f / area;
    float dx[4], dy[4];
    bool uniform = true;
    // Finds each channel's change for one pixel right (dx) and one pixel down (dy) from the two
    // edges that leave a. With a = (0, 0) at value 0, b = (10, 0) at 100 and c = (0, 10) at 0, the
    // area is 100, dx is 100 · 10 / 100 = 10 and dy is 0.
    for (int k = 0; k < 4; ++k) {
        const float d1 = b.c[k] - a.c[k], d2 = c.c[k] - a.c[k];
        dx[k] = (d1 * (c.y - a.y) - d2 * (b.y - a.y)) * inv;
        dy[k] = (d2 * (b.x - a.x) - d1 * (c.x - a.x)) * inv;
        // Stays true when the three corners have exactly equal channels; such a triangle needs no
        // planes and is filled in plain spans.
        uniform = uniform && d1 == 0.f && d2 == 0.f;
    }
    const int ur = Clamp255(static_cast<int>(a.c[0] + 0.5f)), ug = Clamp255(static_cast<int>(a.c[1] + 0.5f));
    const int ub = Clamp255(static_cast<int>(a.c[2] + 0.5f)), ua = Clamp255(static_cast<int>(a.c[3] + 0.5f));
    if (uniform && ua == 0) return;
    const uint32_t solid = 0xFF000000u | (static_cast<uint32_t>(ur) << 16) | (static_cast<uint32_t>(ug) << 8) | static_cast<uint32_t>(ub);
    int step[4];
    // The change for each pixel in 16.16 fixed point: 10.5 becomes 688128.
    for (int k = 0; k < 4; ++k) step[k] = static_cast<int>(dx[k] * 65536.f);

#if defined(__SSE2__)
    // The channel planes as value = base + gx·(x − a.x) + gy·(y − a.y) at pixel centres, lanes in
    // memory order (b, g, r, a).
    const __m128 gx = _mm_setr_ps(dx[2], dx[1], dx[0], dx[3]);
    const __m128 gy = _mm_setr_ps(dy[2], dy[1], dy[0], dy[3]);
    const __m128 base = _mm_setr_ps(a.c[2], a.c[1], a.c[0], a.c[3]);
    const __m128 k65536 = _mm_set1_ps(65536.f);
    // Half a unit in 16.16, added once at the start of a span so that the later shift by 16 rounds
    // to nearest instead of down.
    const __m128i k32768 = _mm_set1_epi32(32768);
    const __m128i inc = _mm_setr_epi32(step[2], step[1], step[0], step[3]);
    const __m128i zero = _mm_setzero_si128();
    const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128), k257 = _mm_set1_epi16(257);
    const __m128i opaqueMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Alpha is a plane through the corners, so three corners at 255 mean 255 throughout and
    // blending can be left out.
    const bool opaque = a.c[3] >= 255.f && b.c[3] >= 255.f && c.c[3] >= 255.f;
#endif
    // Edges row by row: the long edge a→c, and a→b then b→c, each worked out from its start (not
    // stepped), so a row comes out the same in whichever band it is drawn.
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    // With a flat top or bottom the matching half below has no rows, so the 0 used in place of a
    // division by zero never places a pixel. The long edge needs no such guard: a row centre lies
    // between a and c, so c.y is greater than a.y.
    const float topSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f;
    const float bottomSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.f;
    const int split = std::clamp(Ceil(b.y - 0.5f), y0, y1);  // first row whose centre is below b
    // The upper half pairs the long edge with a→b, the lower half with b→c. A band may hold rows
    // of one half and none of the other.
    for (int half = 0; half < 2; ++half) {
        const int from = half == 0 ? y0 : split, to = half == 0 ? split : y1;
        if (from >= to) continue;
        for (int y = from; y < to; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            const float xa = a.x + longSlope * (yc - a.y);
            const float xb = half == 0 ? a.x + topSlope * (yc - a.y) : b.x + bottomSlope * (yc - b.y);
            const float left = xa < xb ? xa : xb, right = xa < xb ? xb : xa;
            // The rule used for rows, applied to columns: a left edge at 3.5 includes pixel 3, a
            // right edge at 3.5 stops before it. Which edge is the left one depends on which side
            // of the long edge b lies.
            const int xs = std::max(clip.x0, Ceil(left - 0.5f));
            const int xe = std::min(clip.x1, Ceil(right - 0.5f));
            if (xs >= xe) continue;
            uint32_t* row = band.pixels + static_cast<size_t>(y) * static_cast<size_t>(band.stride);
            if (uniform) {
                // Alpha 0 has already returned above, so BlendSpan receives 1..254 as it requires.
                if (ua >= 255) std::fill(row + xs, row + xe, solid);
                else BlendSpan(row + xs, xe - xs, solid, ua);
                continue;
            }
#if defined(__SSE2__)
            // One pixel per step in 16.16 fixed point, saturating to 0..255.
            const __m128 at = _mm_add_ps(_mm_add_ps(base, _mm_mul_ps(gx, _mm_set1_ps(static_cast<float>(xs) + 0.5f - a.x))),
                                         _mm_mul_ps(gy, _mm_set1_ps(static_cast<float>(y) + 0.5f - a.y)));
            // The span's start is worked out from corner a for this row, and just the steps along
            // the span add up, so rounding does not build up from row to row.
            __m128i acc = _mm_add_epi32(_mm_cvttps_epi32(_mm_mul_ps(at, k65536)), k32768);
            uint32_t* px = row + xs;
            uint32_t* const end = row + xe;
            if (opaque) {
                // Every corner opaque: colours only, nothing to blend.
                for (; px + 1 < end; px += 2) {
                    const __m128i acc2 = _mm_add_epi32(acc, inc);
                    // The packing saturates, first to signed 16 bits and then to 0..255, so a
                    // channel that rounding carries to −1 or 256 ends at 0 or 255 instead of
                    // wrapping round to the other extreme.
                    const __m128i c16 = _mm_packs_epi32(_mm_srai_epi32(acc, 16), _mm_srai_epi32(acc2, 16));
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(px), _mm_or_si128(_mm_packus_epi16(c16, zero), opaqueMask));
                    acc = _mm_add_epi32(acc2, inc);
                }
                // The last pixel of a span of odd length, handled alone so that nothing is written
                // past the span.
                if (px < end) {
                    const __m128i c16 = _mm_packs_epi32(_mm_srai_epi32(acc, 16), zero);
                    *px = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c16, zero))) | 0xFF000000u;
                }
                continue;
            }
            // Two pixels a step, each blended by its own alpha (alpha 0 keeps the pixel and 255
            // gives the colour through the same sums, so no pixel needs a branch).
            for (; px + 1 < end; px += 2) {
                const __m128i acc2 = _mm_add_epi32(acc, inc);
                const __m128i c8 = _mm_packus_epi16(_mm_packs_epi32(_mm_srai_epi32(acc, 16), _mm_srai_epi32(acc2, 16)), zero);
                acc = _mm_add_epi32(acc2, inc);
                const __m128i s16 = _mm_unpacklo_epi8(c8, zero);
                // Copies each pixel's alpha, the highest of its four lanes, over all of its own
                // lanes, so both pixels can be weighted in one multiplication.
                const __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
                const __m128i d16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(px)), zero);
                // The two weights add up to 255, so a lane holds at most 255 · 255 = 65025 and
                // fits 16 bits unsigned. The next line divides by 255 with the same rounding as
                // BlendSpan.
                __m128i mix = _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(k255, a16)));
                mix = _mm_mulhi_epu16(_mm_add_epi16(mix, k128), k257);
                // The alpha lane was blended like a colour, which is not the alpha the frame
                // should hold, so it is overwritten with 255.
                _mm_storel_epi64(reinterpret_cast<__m128i*>(px), _mm_or_si128(_mm_packus_epi16(mix, zero), opaqueMask));
            }
            // At most one pixel is left here. Being alone, it can afford the tests for alpha 0 and
            // 255 that the paired loop avoids.
            for (; px < end; ++px, acc = _mm_add_epi32(acc, inc)) {
                const __m128i c16 = _mm_packs_epi32(_mm_srai_epi32(acc, 16), zero);
                const __m128i c8 = _mm_packus_epi16(c16, zero);
                const uint32_t src = static_cast<uint32_t>(_mm_cvtsi128_si32(c8));
                // The lanes lie in memory as b, g, r, a, which puts alpha in the top byte of the
                // 32-bit value.
                const uint32_t al = src >> 24;
                if (al == 0) continue;
                if (al == 255) {
                    *px = src;
                    continue;
                }
                const __m128i s16 = _mm_unpacklo_epi8(c8, zero);
                const __m128i d16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*px)), zero);
                const __m128i a16 = _mm_set1_epi16(static_cast<short>(al));
                __m128i mix = _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(k255, a16)));
                mix = _mm_mulhi_epu16(_mm_add_epi16(mix, k128), k257);
                *px = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mix, zero))) | 0xFF000000u;
            }
#else
            // The same fixed-point scheme without SSE2: the plane's value at the first pixel
            // centre plus half a unit, then one step a pixel.
            const float fx = static_cast<float>(xs) + 0.5f - a.x, fy = static_cast<float>(y) + 0.5f - a.y;
            int cur[4];
            for (int k = 0; k < 4; ++k) cur[k] = static_cast<int>((a.c[k] + dx[k] * fx + dy[k] * fy) * 65536.f) + 32768;
            for (int x = xs; x < xe; ++x) {
                // Clamped after the shift, as the saturating packs do in the SSE2 branch; the
                // running sum itself is left unclamped so that later pixels stay on the plane.
                const int al = Clamp255(cur[3] >> 16);
                if (al > 0)
                    row[x] = BlendPixel(row[x], Clamp255(cur[0] >> 16), Clamp255(cur[1] >> 16), Clamp255(cur[2] >> 16), al);
                for (int k = 0; k < 4; ++k) cur[k] += step[k];
            }
#endif
        }
    }
}

// Follows the same sorting, row and column rules as FillTriangle, but the planes carry texel
// coordinates and the tint is constant. The corners come by value because sorting swaps them, and
// the originals are shared by the bands.
void FrameRaster::TexturedTriangle(const Band& band, Corner a, Corner b, Corner c, const int (&tint)[4], const RasterImage& image) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(area) < 1e-6f) return;
    const Clip& clip = band.clip;
    const int y0 = std::max(clip.y0, Ceil(a.y - 0.5f));
    const int y1 = std::min(clip.y1, Ceil(c.y - 0.5f));
    if (y0 >= y1) return;
    float dx[2], dy[2];
    // Just the first two channels are in use, u and v in texels; the callers fill the other two
    // with zeros.
    for (int k = 0; k < 2; ++k) {
        const float d1 = b.c[k] - a.c[k], d2 = c.c[k] - a.c[k];
        dx[k] = (d1 * (c.y - a.y) - d2 * (b.y - a.y)) / area;
        dy[k] = (d2 * (b.x - a.x) - d1 * (c.x - a.x)) / area;
    }
    const int tr = tint[0], tg = tint[1], tb = tint[2], ta = tint[3];
    if (ta == 0) return;
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    const float topSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f;
    const float bottomSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.f;
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xa = a.x + longSlope * (yc - a.y);
        // The row's centre decides which short edge bounds it. A flat top never takes the first
        // branch and a flat bottom never the second, so the zero slopes above go unused.
        const float xb = yc < b.y ? a.x + topSlope * (yc - a.y) : b.x + bottomSlope * (yc - b.y);
        const int xs = std::max(clip.x0, Ceil(std::min(xa, xb) - 0.5f));
        const int xe = std::min(clip.x1, Ceil(std::max(xa, xb) - 0.5f));
        uint32_t* row = band.pixels + static_cast<size_t>(y) * static_cast<size_t>(band.stride);
        // Texel position at the centre of the first pixel drawn, after clipping, so a triangle cut
        // at the left does not shift its picture. It changes by a fixed amount a pixel, without
        // perspective.
        float u = a.c[0] + dx[0] * (static_cast<float>(xs) + 0.5f - a.x) + dy[0] * (yc - a.y);
        float v = a.c[1] + dx[1] * (static_cast<float>(xs) + 0.5f - a.x) + dy[1] * (yc - a.y);
        for (int x = xs; x < xe; ++x, u += dx[0], v += dx[1]) {
            // The cast picks the texel the position falls in: 31.9 reads texel 31. A position on
            // the far border, or carried just past it by rounding, is held to the last texel, so
            // the read stays inside the image.
            const int iu = std::clamp(static_cast<int>(u), 0, image.width - 1);
            const int iv = std::clamp(static_cast<int>(v), 0, image.height - 1);
            const unsigned char* t = image.rgba + (static_cast<size_t>(iv) * static_cast<size_t>(image.width) + static_cast<size_t>(iu)) * 4;
            const int al = (t[3] * ta + 127) / 255;
            if (al == 0) continue;
            // A silhouette uses the image for its alpha alone and takes the colour from the tint;
            // otherwise texel and tint are multiplied, and a tint of 255 leaves the texel as it
            // is.
            const int r = image.silhouette ? tr : (t[0] * tr + 127) / 255;
            const int g = image.silhouette ? tg : (t[1] * tg + 127) / 255;
            const int bl = image.silhouette ? tb : (t[2] * tb + 127) / 255;
            row[x] = BlendPixel(row[x], r, g, bl, al);
        }
    }
}

}  // namespace ql
