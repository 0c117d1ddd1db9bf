#pragma once
#include <algorithm>
#include <cmath>

#include "platform/core/Vec2.h"

/// What the painted icons share: their own space inside a rectangle, and a tinted colour.
namespace IconFrame {

inline constexpr float kPi = 3.14159265f;

/// A colour `rgb` (alpha `a`) under the icon's tint.
inline ql::Color C(unsigned rgb, ql::Color tint, float a = 1.f) { return ql::Color::Hex(rgb, a) * tint; }

/// Icon space: the centre and half the shorter side; At(x, y) with x, y in -1..1.
struct Frame {
    ql::Vec2 c;
    float s;
    explicit Frame(const ql::Rect& r) : c(r.Center()), s(std::min(r.w, r.h) * 0.5f) {}
    ql::Vec2 At(float x, float y) const { return {c.x + x * s, c.y + y * s}; }
    ql::Rect Box(float x, float y, float w, float h) const { return {c.x + x * s, c.y + y * s, w * s, h * s}; }
};

/// `v` turned by `deg` degrees.
inline ql::Vec2 Turn(ql::Vec2 v, float deg) {
    const float a = deg * kPi / 180.f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

}  // namespace IconFrame
