/*
 * Draws triangles and textured quads on the CPU into 32-bit ARGB pixels. Begin obtains the pixels,
 * either straight from the renderer's surface or from a locked texture that first receives a copy
 * of the frame; End releases them and, for the texture, puts the result back on the canvas. Draw
 * calls in between scale canvas coordinates to pixels and stay inside the clip rectangle, which
 * Begin resets, so a clip has to be set after it. Both triangle routines cover a pixel when its
 * centre lies inside, so neighbouring triangles meet without gaps or overlap.
 */
#include "platform/render/WorldRaster.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/render/PixelBlend.h"

namespace ql {
namespace {
inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// ceil() for the float-to-pixel conversions, far cheaper than the library call.
inline int Ceil(float v) {
    // Limits the value to what an int can hold, since converting a larger float is undefined.
    v = v < -1e8f ? -1e8f : (v > 1e8f ? 1e8f : v);
    // The cast drops the fraction towards zero, so only positive fractions need one added: 2.3
    // goes to 2 and then 3, while -2.3 goes to -2, already its ceiling.
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i) ? 1 : 0);
}
}  // namespace

WorldRaster::~WorldRaster() {
    // A texture is left here only if a pass using one was begun and not ended.
    if (texture_) SDL_DestroyTexture(texture_);
}

bool WorldRaster::IsSoftware(Renderer2D& renderer) {
    SDL_RendererInfo info;
    // A missing renderer or a failed query counts as not software.
    if (!renderer.sdl() || SDL_GetRendererInfo(renderer.sdl(), &info) != 0) return false;
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool WorldRaster::Begin(Renderer2D& renderer) {
    SDL_Renderer* r = renderer.sdl();
    if (!r) return false;
    // The frame's drawing area in real pixels: the logical canvas scaled into the output.
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(r, &sx, &sy);
    width_ = static_cast<int>(std::lround(Renderer2D::LogicalWidth * sx));
    height_ = static_cast<int>(std::lround(Renderer2D::LogicalHeight * sy));
    // Drawing uses this one factor for both axes, so it relies on the horizontal and vertical
    // scales being equal.
    scale_ = sx;
    if (width_ <= 0 || height_ <= 0) return false;
    SDL_Surface* surface = renderer.surface();
    // Pixels are read and written as ARGB words, so only a surface in that format can be used
    // directly; any other target goes through the texture below.
    if (surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Offscreen: straight into the surface, inside the letterboxed canvas as SDL places it.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        // The spare space is split evenly: an output 1000 pixels wide with an 800 pixel canvas
        // starts it at 100.
        const int ox = std::max(0, (ow - width_) / 2), oy = std::max(0, (oh - height_) / 2);
        // Keeps rows and columns within the surface's memory even if the scaled canvas is larger
        // than the space left.
        width_ = std::min(width_, surface->w - ox);
        height_ = std::min(height_, surface->h - oy);
        if (width_ <= 0 || height_ <= 0) return false;
        // SDL may still hold queued draw commands; they must reach the surface before pixels are
        // written directly, or they would land on top later.
        SDL_RenderFlush(r);
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
        renderer_ = &renderer;
        // The pitch is in bytes, the stride in 4-byte pixels. It can exceed the width, so rows are
        // stepped by stride.
        stride_ = surface->pitch / 4;
        // Points at the canvas's top left pixel, so the drawing code can count from (0, 0) and
        // ignore the letterbox.
        pixels_ = static_cast<uint32_t*>(surface->pixels) + static_cast<size_t>(oy) * static_cast<size_t>(stride_) + static_cast<size_t>(ox);
    } else {
        texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        if (!texture_) return false;
        // The texture already holds the whole frame, so copying it back has to replace pixels, not
        // blend with them.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        void* px = nullptr;
        int pitch = 0;
        // Locked streaming memory does not hold earlier contents, so it is filled with the current
        // frame before anything blends onto it.
        if (SDL_LockTexture(texture_, nullptr, &px, &pitch) != 0 ||
            SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px, pitch) != 0) {
            // A non-null pointer shows that the lock worked and the read failed, so only then is
            // there something to unlock.
            if (px) SDL_UnlockTexture(texture_);
            SDL_DestroyTexture(texture_);
            texture_ = nullptr;
            return false;
        }
        renderer_ = &renderer;
        pixels_ = static_cast<uint32_t*>(px);
        stride_ = pitch / 4;
    }
    canvasToPixels_ = Affine::Scale({scale_, scale_});
    paths_.SetTarget(pixels_, stride_, width_, height_);
    ClearClip();
    return true;
}

void WorldRaster::SetClip(const Rect& r) {
    // Pixels whose centres lie inside the rectangle.
    clipX0_ = std::clamp(Ceil(r.x * scale_ - 0.5f), 0, width_);
    clipY0_ = std::clamp(Ceil(r.y * scale_ - 0.5f), 0, height_);
    // The end is exclusive and never below the start, so an empty or outside rectangle gives an
    // empty range. At scale 2, a left edge of 1.3 is 2.6 pixels and the first column is 3, whose
    // centre is 3.5.
    clipX1_ = std::clamp(Ceil((r.x + r.w) * scale_ - 0.5f), clipX0_, width_);
    clipY1_ = std::clamp(Ceil((r.y + r.h) * scale_ - 0.5f), clipY0_, height_);
}

void WorldRaster::ClearClip() {
    clipX0_ = clipY0_ = 0;
    clipX1_ = width_;
    clipY1_ = height_;
}

void WorldRaster::End() {
    // Makes End harmless after a failed Begin or a second time.
    if (!pixels_) return;
    pixels_ = nullptr;
    paths_.SetTarget(nullptr, 0, 0, 0);
    // No texture means the pixels were the surface's own and are already in place; it only needs
    // unlocking if it was locked.
    if (!texture_) {
        SDL_Surface* surface = renderer_->surface();
        if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return;
    }
    SDL_UnlockTexture(texture_);
    // The target is given in logical units, which the renderer scales to the same pixels the frame
    // was read from.
    const SDL_Rect all{0, 0, Renderer2D::LogicalWidth, Renderer2D::LogicalHeight};
    SDL_RenderCopy(renderer_->sdl(), texture_, nullptr, &all);
    // Runs the queued copy while the texture still exists.
    SDL_RenderFlush(renderer_->sdl());
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void WorldRaster::Triangles(std::span<const Vertex> v, std::span<const int> idx) {
    if (!pixels_) return;
    // Corners converted once per mesh (they are shared by several triangles).
    static thread_local std::vector<P> points;
    points.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& q = v[i];
        P& p = points[i];
        p.x = q.position.x * scale_;
        p.y = q.position.y * scale_;
        // Channels are held as floats in 0..255, the range Fill interpolates and rounds in.
        p.c[0] = q.color.r * 255.f;
        p.c[1] = q.color.g * 255.f;
        p.c[2] = q.color.b * 255.f;
        p.c[3] = q.color.a * 255.f;
    }
    // Leftover indices that do not make a full triangle are ignored. Each index must be below
    // v.size(), as it is used unchecked.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const P& a = points[static_cast<size_t>(idx[i])];
        const P& b = points[static_cast<size_t>(idx[i + 1])];
        const P& c = points[static_cast<size_t>(idx[i + 2])];
        // Alpha between three transparent corners is zero everywhere, so nothing would show.
        if (a.c[3] <= 0.f && b.c[3] <= 0.f && c.c[3] <= 0.f) continue;
        Fill(a, b, c);
    }
}

void WorldRaster::Quad(const Vec2 (&corners)[4], const Rect& uv, Color tint, const RasterImage& image) {
    if (!pixels_ || !image.rgba || image.width <= 0 || image.height <= 0) return;
    // The corners must come in this same order, around the quad from the (uv.x, uv.y) corner.
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    P p[4];
    for (int i = 0; i < 4; ++i) {
        p[i].x = corners[i].x * scale_;
        p[i].y = corners[i].y * scale_;
        // The first two channels carry texel coordinates instead of colours: u = 0.5 on an image
        // 64 wide becomes 32.
        p[i].c[0] = uvs[i].x * static_cast<float>(image.width);
        p[i].c[1] = uvs[i].y * static_cast<float>(image.height);
        p[i].c[2] = p[i].c[3] = 0.f;
    }
    // Both triangles share the diagonal from corner 0 to corner 2, and the centre rule draws its
    // pixels once, which matters for translucent images.
    Textured(p[0], p[1], p[2], tint, image);
    Textured(p[0], p[2], p[3], tint, image);
}

// Spans of a triangle, row by row: pixel centres inside [left, right) are drawn, so triangles
// sharing an edge never draw its pixels twice. Channels are planes over the triangle, stepped in
// 16.16 fixed point along each span.
void WorldRaster::Fill(const P& p0, const P& p1, const P& p2) {
    const P* pa = &p0;
    const P* pb = &p1;
    const P* pc = &p2;
    // Three conditional swaps sort the corners by y, so a is topmost and c lowest on screen.
    // Pointers avoid copying the corners.
    if (pa->y > pb->y) std::swap(pa, pb);
    if (pb->y > pc->y) std::swap(pb, pc);
    if (pa->y > pb->y) std::swap(pa, pb);
    const P& a = *pa;
    const P& b = *pb;
    const P& c = *pc;
    // Rows whose centres lie in [a.y, c.y): from 1.2 to 3.5 these are rows 1 and 2, and the centre
    // at 3.5 is left to the triangle below.
    const int y0 = std::max(clipY0_, Ceil(a.y - 0.5f));
    const int y1 = std::min(clipY1_, Ceil(c.y - 0.5f));
    if (y0 >= y1) return;  // between two rows of pixel centres
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    // Skips triangles beside the clip area and slivers that fit between two columns of pixel
    // centres.
    if (maxX < static_cast<float>(clipX0_) || minX > static_cast<float>(clipX1_) || Ceil(minX - 0.5f) >= Ceil(maxX - 0.5f)) return;
    // Twice the signed area; near zero the corners are almost in line and the gradients below
    // would blow up.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::fabs(area) < 1e-6f) return;
    const float inv = 1.f / area;
    float dx[4], dy[4];
    bool uniform = true;
    for (int k = 0; k < 4; ++k) {
        const float d1 = b.c[k] - a.c[k], d2 = c.c[k] - a.c[k];
        // Change of the channel per pixel to the right, and below it per row. For corners (0, 0),
        // (10, 0) and (0, 10) with values 0, 100 and 50, the area term is 100, dx is 10 and dy is
        // 5.
        dx[k] = (d1 * (c.y - a.y) - d2 * (b.y - a.y)) * inv;
        dy[k] = (d2 * (b.x - a.x) - d1 * (c.x - a.x)) * inv;
        uniform = uniform && d1 == 0.f && d2 == 0.f;
    }
    const int ur = Clamp255(static_cast<int>(a.c[0] + 0.5f)), ug = Clamp255(static_cast<int>(a.c[1] + 0.5f));
    const int ub = Clamp255(static_cast<int>(a.c[2] + 0.5f)), ua = Clamp255(static_cast<int>(a.c[3] + 0.5f));
    if (uniform && ua == 0) return;
    const uint32_t solid = 0xFF000000u | (static_cast<uint32_t>(ur) << 16) | (static_cast<uint32_t>(ug) << 8) | static_cast<uint32_t>(ub);
    int step[4];
    for (int k = 0; k < 4; ++k) step[k] = static_cast<int>(dx[k] * 65536.f);

#if defined(__SSE2__)
    // The channel planes as value = base + gx·(x − a.x) + gy·(y − a.y) at pixel centres, lanes in
    // memory order (b, g, r, a).
    const __m128 gx = _mm_setr_ps(dx[2], dx[1], dx[0], dx[3]);
    const __m128 gy = _mm_setr_ps(dy[2], dy[1], dy[0], dy[3]);
    const __m128 base = _mm_setr_ps(a.c[2], a.c[1], a.c[0], a.c[3]);
    const __m128 k65536 = _mm_set1_ps(65536.f);
    // Half a unit in 16.16, added once at the start of a span so that the later shift by 16 rounds
    // instead of cutting off.
    const __m128i k32768 = _mm_set1_epi32(32768);
    const __m128i inc = _mm_setr_epi32(step[2], step[1], step[0], step[3]);
    const __m128i zero = _mm_setzero_si128();
    const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128), k257 = _mm_set1_epi16(257);
    const __m128i opaqueMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const bool opaque = a.c[3] >= 255.f && b.c[3] >= 255.f && c.c[3] >= 255.f;
#endif
    // Edges stepped row by row: the long edge a→c, and a→b then b→c.
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    // A level edge has no slope; the 0 is not used, because that half then has no rows.
    const float topSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f;
    const float bottomSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.f;
    const float firstCentre = static_cast<float>(y0) + 0.5f;
    float xa = a.x + longSlope * (firstCentre - a.y);
    const int split = std::clamp(Ceil(b.y - 0.5f), y0, y1);  // first row whose centre is below b
    for (int half = 0; half < 2; ++half) {
        const int from = half == 0 ? y0 : split, to = half == 0 ? split : y1;
        if (from >= to) continue;
        const float slope = half == 0 ? topSlope : bottomSlope;
        const float startCentre = static_cast<float>(from) + 0.5f;
        float xb = half == 0 ? a.x + topSlope * (startCentre - a.y) : b.x + bottomSlope * (startCentre - b.y);
        // Recomputed from the corner so that rounding gathered over the first half's steps does
        // not carry into the second.
        if (half == 1) xa = a.x + longSlope * (startCentre - a.y);
        for (int y = from; y < to; ++y, xa += longSlope, xb += slope) {
            // Corner b may lie on either side of the long edge, so left and right are settled per
            // row.
            const float left = xa < xb ? xa : xb, right = xa < xb ? xb : xa;
            const int xs = std::max(clipX0_, Ceil(left - 0.5f));
            const int xe = std::min(clipX1_, Ceil(right - 0.5f));
            if (xs >= xe) continue;
            uint32_t* row = pixels_ + static_cast<size_t>(y) * static_cast<size_t>(stride_);
            if (uniform) {
                // An opaque flat colour needs no blending and can overwrite the span.
                if (ua >= 255) std::fill(row + xs, row + xe, solid);
                else
                    for (int x = xs; x < xe; ++x) row[x] = BlendPixel(row[x], ur, ug, ub, ua);
                continue;
            }
#if defined(__SSE2__)
            // One pixel per step in 16.16 fixed point, saturating to 0..255.
            const __m128 at = _mm_add_ps(_mm_add_ps(base, _mm_mul_ps(gx, _mm_set1_ps(static_cast<float>(xs) + 0.5f - a.x))),
                                         _mm_mul_ps(gy, _mm_set1_ps(static_cast<float>(y) + 0.5f - a.y)));
            __m128i acc = _mm_add_epi32(_mm_cvttps_epi32(_mm_mul_ps(at, k65536)), k32768);
            uint32_t* px = row + xs;
            uint32_t* const end = row + xe;
            if (opaque) {
                // Every corner opaque: colours only, nothing to blend.
                for (; px + 1 < end; px += 2) {
                    const __m128i acc2 = _mm_add_epi32(acc, inc);
                    // Packing saturates twice, to signed 16 bits and then to 0..255, so a channel
                    // slightly out of range from rounding cannot wrap around. Alpha is set by the
                    // mask.
                    const __m128i c16 = _mm_packs_epi32(_mm_srai_epi32(acc, 16), _mm_srai_epi32(acc2, 16));
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(px), _mm_or_si128(_mm_packus_epi16(c16, zero), opaqueMask));
                    acc = _mm_add_epi32(acc2, inc);
                }
                if (px < end) {
                    const __m128i c16 = _mm_packs_epi32(_mm_srai_epi32(acc, 16), zero);
                    *px = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(c16, zero))) | 0xFF000000u;
                }
                continue;
            }
            for (; px < end; ++px, acc = _mm_add_epi32(acc, inc)) {
                const __m128i c16 = _mm_packs_epi32(_mm_srai_epi32(acc, 16), zero);
                const __m128i c8 = _mm_packus_epi16(c16, zero);
                const uint32_t src = static_cast<uint32_t>(_mm_cvtsi128_si32(c8));
                const uint32_t al = src >> 24;
                if (al == 0) continue;
                // Full alpha replaces the pixel; none at all, above, leaves it as it was.
                if (al == 255) {
                    *px = src;
                    continue;
                }
                const __m128i s16 = _mm_unpacklo_epi8(c8, zero);
                const __m128i d16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(*px)), zero);
                const __m128i a16 = _mm_set1_epi16(static_cast<short>(al));
                // Source times alpha plus destination times (255 - alpha). The largest sum is
                // 65025, which still fits an unsigned 16-bit lane with 128 added.
                __m128i mix = _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(k255, a16)));
                // Divides by 255 with rounding: source 200 over 100 at alpha 128 sums to 38300;
                // (38300 + 128) * 257 / 65536 gives 150.
                mix = _mm_mulhi_epu16(_mm_add_epi16(mix, k128), k257);
                *px = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mix, zero))) | 0xFF000000u;
            }
#else
            const float fx = static_cast<float>(xs) + 0.5f - a.x, fy = static_cast<float>(y) + 0.5f - a.y;
            int cur[4];
            for (int k = 0; k < 4; ++k) cur[k] = static_cast<int>((a.c[k] + dx[k] * fx + dy[k] * fy) * 65536.f) + 32768;
            for (int x = xs; x < xe; ++x) {
                // Clamped after the shift, as stepping may drift slightly past 0 or 255 at the
                // ends of a span.
                const int al = Clamp255(cur[3] >> 16);
                if (al > 0)
                    row[x] = BlendPixel(row[x], Clamp255(cur[0] >> 16), Clamp255(cur[1] >> 16), Clamp255(cur[2] >> 16), al);
                for (int k = 0; k < 4; ++k) cur[k] += step[k];
            }
#endif
        }
    }
}

// Corners are taken by value, so sorting them leaves the caller's quad in order for its second
// triangle.
void WorldRaster::Textured(P a, P b, P c, Color tint, const RasterImage& image) {
    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // Passing this test also means a.y and c.y differ, so the long edge's slope can be computed.
    if (std::fabs(area) < 1e-6f) return;
    const int y0 = std::max(clipY0_, static_cast<int>(Ceil(a.y - 0.5f)));
    const int y1 = std::min(clipY1_, static_cast<int>(Ceil(c.y - 0.5f)));
    float dx[2], dy[2];
    // Only the two texel coordinates vary; the tint is constant over the quad.
    for (int k = 0; k < 2; ++k) {
        const float d1 = b.c[k] - a.c[k], d2 = c.c[k] - a.c[k];
        dx[k] = (d1 * (c.y - a.y) - d2 * (b.y - a.y)) / area;
        dy[k] = (d2 * (b.x - a.x) - d1 * (c.x - a.x)) / area;
    }
    const int tr = Clamp255(static_cast<int>(tint.r * 255.f + 0.5f)), tg = Clamp255(static_cast<int>(tint.g * 255.f + 0.5f));
    const int tb = Clamp255(static_cast<int>(tint.b * 255.f + 0.5f)), ta = Clamp255(static_cast<int>(tint.a * 255.f + 0.5f));
    if (ta == 0) return;
    const float longSlope = (c.x - a.x) / (c.y - a.y);
    const float topSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f;
    const float bottomSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.f;
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xa = a.x + longSlope * (yc - a.y);
        // A row centre level with b takes the lower edge. If b and c are level, all rows lie above
        // b and the lower edge is not used.
        const float xb = yc < b.y ? a.x + topSlope * (yc - a.y) : b.x + bottomSlope * (yc - b.y);
        const int xs = std::max(clipX0_, static_cast<int>(Ceil(std::min(xa, xb) - 0.5f)));
        const int xe = std::min(clipX1_, static_cast<int>(Ceil(std::max(xa, xb) - 0.5f)));
        uint32_t* row = pixels_ + static_cast<size_t>(y) * static_cast<size_t>(stride_);
        // Starts at the centre of the first visible pixel, so clipping hides part of the image
        // without shifting it.
        float u = a.c[0] + dx[0] * (static_cast<float>(xs) + 0.5f - a.x) + dy[0] * (yc - a.y);
        float v = a.c[1] + dx[1] * (static_cast<float>(xs) + 0.5f - a.x) + dy[1] * (yc - a.y);
        for (int x = xs; x < xe; ++x, u += dx[0], v += dx[1]) {
            // Takes the texel that contains the point, so 31.7 reads column 31. The clamp repeats
            // the border texel when a coordinate falls outside the image.
            const int iu = std::clamp(static_cast<int>(u), 0, image.width - 1);
            const int iv = std::clamp(static_cast<int>(v), 0, image.height - 1);
            // Texels are 4 bytes in r, g, b, a order, with rows packed and no padding between
            // them.
            const unsigned char* t = image.rgba + (static_cast<size_t>(iv) * static_cast<size_t>(image.width) + static_cast<size_t>(iu)) * 4;
            // Adding 127 before dividing rounds to nearest: 128 times 128 gives 64.
            const int al = (t[3] * ta + 127) / 255;
            if (al == 0) continue;
            // A silhouette takes its colour from the tint alone and only its shape from the
            // image's alpha.
            const int r = image.silhouette ? tr : (t[0] * tr + 127) / 255;
            const int g = image.silhouette ? tg : (t[1] * tg + 127) / 255;
            const int bl = image.silhouette ? tb : (t[2] * tb + 127) / 255;
            row[x] = BlendPixel(row[x], r, g, bl, al);
        }
    }
}

}  // namespace ql
