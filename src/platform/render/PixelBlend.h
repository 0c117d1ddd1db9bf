#pragma once
#include <cstdint>

namespace ql {

/// `dst` (ARGB, opaque) with the colour r, g, b (0..255) laid over it at alpha `a` (0..255),
/// rounded; the result is opaque.
inline uint32_t BlendPixel(uint32_t dst, int r, int g, int b, int a) {
    if (a >= 255) return 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
    const int ia = 255 - a;
    const int dr = static_cast<int>((dst >> 16) & 0xFF), dg = static_cast<int>((dst >> 8) & 0xFF), db = static_cast<int>(dst & 0xFF);
    // (x + 128) * 257 >> 16 divides by 255 with rounding.
    auto mix = [&](int s, int d) { return ((s * a + d * ia + 128) * 257) >> 16; };
    return 0xFF000000u | (static_cast<uint32_t>(mix(r, dr)) << 16) | (static_cast<uint32_t>(mix(g, dg)) << 8) |
           static_cast<uint32_t>(mix(b, db));
}

}  // namespace ql
