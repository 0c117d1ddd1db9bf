/*
 * Supplies the shading and stock parts from which puppets are drawn in code. Shade is the base for
 * the rest: Lit makes a gradient from it, Ink an outline, and Limb and Eye add finished shapes to
 * the caller's builder.
 */
#include "content/art/PuppetArt.h"

#include <algorithm>

namespace PuppetArt {

ql::Color Shade(ql::Color c, float k) {
    // A positive k moves each channel that fraction of the way to 1, so 0.4 at k = 0.5 becomes
    // 0.7; a negative k scales it down, so 0.4 at -0.5 becomes 0.2.
    if (k >= 0.f) return {c.r + (1.f - c.r) * k, c.g + (1.f - c.g) * k, c.b + (1.f - c.b) * k, c.a};
    const float m = 1.f + k;
    return {c.r * m, c.g * m, c.b * m, c.a};
}

ql::PuppetFill Lit(ql::Color base, float amount) {
    return ql::PuppetFill::Gradient(Shade(base, amount), Shade(base, -amount));
}

ql::PuppetStroke Ink(ql::Color base, float width) {
    ql::Color ink = Shade(base, -0.72f);
    // Keeps the outline opaque even when the base colour is translucent.
    ink.a = 1.f;
    return {ink, width};
}

void Limb(ql::PuppetBuilder& b, float length, float radius, ql::Color base) {
    b.Capsule({0.f, 0.f}, {0.f, -length}, radius, Lit(base, 0.18f), Ink(base));
}

void Eye(ql::PuppetBuilder& b, ql::Vec2 center, float radius, ql::Color iris, ql::Vec2 look) {
    const ql::Color white = ql::Color::Hex(0xFDFDF8);
    b.Ellipse(center, {radius, radius * 1.1f}, ql::PuppetFill::Gradient(white, ql::Color::Hex(0xD9DDE4)),
              {ql::Color::Hex(0x15121A), radius * 0.16f});
    // The offset is measured in eye radii, so a look of 0.3 shifts the iris by 0.3 * radius at any
    // size.
    const ql::Vec2 pupil = center + ql::Vec2{look.x * radius, look.y * radius};
    b.Ellipse(pupil, {radius * 0.55f, radius * 0.62f}, ql::PuppetFill::Radial(Shade(iris, 0.2f), Shade(iris, -0.5f)));
    b.Ellipse(pupil, {radius * 0.26f, radius * 0.3f}, ql::PuppetFill::Solid(ql::Color::Hex(0x0B0A10)));
    b.Ellipse(pupil + ql::Vec2{-radius * 0.18f, radius * 0.22f}, {radius * 0.13f, radius * 0.13f},
              ql::PuppetFill::Solid(ql::Colors::White));
}

}  // namespace PuppetArt
