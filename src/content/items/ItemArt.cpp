/*
 * Builds the pickup meshes out of flat shapes with fixed coordinates around the origin, where y
 * points up. Pickup starts with an empty mesh and lets a drawing function add shapes to it; the
 * rune kinds first lay down a common stone and then a glyph. Later shapes are meant to lie over
 * earlier ones, so the order of the calls is part of the drawing. Halo takes its colour from Tint.
 */
#include "content/items/ItemArt.h"

#include <array>
#include <cmath>
#include <vector>

namespace ItemArt {
namespace {
using ql::Color;
using ql::Vec2;
using ql::WorldMesh;

constexpr float kPi = 3.14159265f;
const Color kInk = Color::Hex(0x2A1A10);
const Color kGlint = Color{1.f, 1.f, 1.f, 0.9f};

std::vector<Vec2> Star(Vec2 c, float outer, float inner, int points, float turnDegrees = 90.f) {
    std::vector<Vec2> out;
    // Even steps take the outer radius and odd ones the inner. Five points give ten corners 36
    // degrees apart, the first of them straight up at the default turn of 90.
    for (int i = 0; i < points * 2; ++i) {
        const float a = (turnDegrees + 180.f * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180.f;
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return out;
}

void Coin(WorldMesh& m) {
    const float r = 0.28f;
    m.Ellipse({0.f, -0.03f}, {r, r}, Color::Hex(0x8A5A10), Color::Hex(0x5A3608));  // edge seen from below
    m.Ellipse({}, {r, r}, Color::Hex(0xFFE27A), Color::Hex(0xE09A1E));
    m.Outline(WorldMesh::EllipsePoints({}, {r, r}), 0.035f, kInk);
    m.Outline(WorldMesh::EllipsePoints({}, {r * 0.72f, r * 0.72f}), 0.03f, Color::Hex(0xB8741A));
    const auto star = Star({}, r * 0.5f, r * 0.22f, 5);
    m.Polygon(star, Color::Hex(0xFFF4C0), Color::Hex(0xF2B93A));
    m.Outline(star, 0.02f, Color::Hex(0xB8741A));
    m.Ellipse({-r * 0.42f, r * 0.45f}, {0.05f, 0.08f}, kGlint, kGlint);
}

/// A cut gem: a tall diamond with a lit and a shaded facet.
void Shard(WorldMesh& m, Color light, Color dark) {
    const std::array<Vec2, 6> outline{Vec2{0.f, 0.34f}, {0.2f, 0.12f}, {0.16f, -0.16f},
                                      {0.f, -0.3f},     {-0.16f, -0.16f}, {-0.2f, 0.12f}};
    m.Polygon(outline, light, dark);
    // Top, left shoulder and lower left corner repeat those of the outline, so the lit facet ends
    // exactly on the gem's edge; the fourth corner lies near the middle.
    const std::array<Vec2, 4> lit{Vec2{0.f, 0.34f}, {-0.2f, 0.12f}, {-0.16f, -0.16f}, {0.f, 0.02f}};
    m.Polygon(lit, Color::Lerp(light, Color{1, 1, 1, 1}, 0.45f), light);
    m.Line({0.f, 0.34f}, {0.f, -0.3f}, 0.02f, dark);
    m.Line({-0.2f, 0.12f}, {0.2f, 0.12f}, 0.02f, Color::Lerp(dark, light, 0.5f));
    // Added after the facets and cut lines so that the dark rim covers their ends.
    m.Outline(outline, 0.035f, kInk);
    m.Ellipse({-0.08f, 0.18f}, {0.035f, 0.06f}, kGlint, kGlint);
}

/// A round rune stone with a carved glyph.
WorldMesh& Stone(WorldMesh& m, Color face, Color shade) {
    // Centred on the origin: x runs from -0.26 to 0.26 and y from -0.27 to 0.27.
    const ql::Rect r{-0.26f, -0.27f, 0.52f, 0.54f};
    m.RoundedRect(r, 0.16f, face, shade);
    m.Outline(WorldMesh::RoundedRectPoints(r, 0.16f), 0.035f, kInk);
    m.Ellipse({-0.13f, 0.15f}, {0.04f, 0.06f}, kGlint, kGlint);
    // Handing the mesh back lets Pickup nest the call, so that the stone is added before the
    // glyph.
    return m;
}

void FuryGlyph(WorldMesh& m) {
    const Color ink = Color::Hex(0xFFE0B0);
    m.Line({-0.12f, -0.14f}, {0.12f, 0.14f}, 0.06f, ink);      // blade
    m.Line({-0.1f, -0.02f}, {0.0f, -0.12f}, 0.05f, ink);       // guard
    m.Line({-0.16f, -0.18f}, {-0.1f, -0.12f}, 0.07f, ink);     // grip
}

void KeenGlyph(WorldMesh& m) {
    const auto star = Star({}, 0.15f, 0.05f, 4, 90.f);
    m.Polygon(star, Color::Hex(0xFFFFFF), Color::Hex(0xFFF0A0));
}

void BloodGlyph(WorldMesh& m) {
    std::vector<Vec2> drop;
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi * (-0.15f - 0.7f * static_cast<float>(i) / 16.f) * 2.f;
        drop.push_back({std::cos(a) * 0.1f, -0.05f + std::sin(a) * 0.1f});
    }
    drop.push_back({0.f, 0.16f});
    m.Polygon(drop, Color::Hex(0xFFD0D0), Color::Hex(0xFF8A8A));
}

}  // namespace

Color Tint(Look look) {
    switch (look) {
        case Look::Coin: return Color::Hex(0xFFD34A);
        case Look::AzureShard: return Color::Hex(0x5EC8FF);
        case Look::EmberShard: return Color::Hex(0xFF7A3A);
        case Look::FuryRune: return Color::Hex(0xE8443A);
        case Look::KeenRune: return Color::Hex(0xF4E15A);
        case Look::BloodRune: return Color::Hex(0xC0203A);
    }
    // Only a value outside the enum, such as a cast from another number, gets here.
    return Color::Hex(0xFFFFFF);
}

WorldMesh Pickup(Look look) {
    WorldMesh m;
    // There is no default: a value outside the enum gives an empty mesh.
    switch (look) {
        case Look::Coin: Coin(m); break;
        case Look::AzureShard: Shard(m, Color::Hex(0x8EE2FF), Color::Hex(0x1F6FC4)); break;
        case Look::EmberShard: Shard(m, Color::Hex(0xFFB36A), Color::Hex(0xC23A12)); break;
        case Look::FuryRune: FuryGlyph(Stone(m, Color::Hex(0xD8483C), Color::Hex(0x7A1C18))); break;
        case Look::KeenRune: KeenGlyph(Stone(m, Color::Hex(0x6A78C8), Color::Hex(0x2A3270))); break;
        case Look::BloodRune: BloodGlyph(Stone(m, Color::Hex(0x8A1E3A), Color::Hex(0x3E0A1A))); break;
    }
    return m;
}

WorldMesh Halo(Look look) {
    WorldMesh m;
    const Color c = Tint(look);
    // Fades to nothing at radius 0.5, well past the coin's 0.28, so a coloured rim shows around
    // the drawing.
    m.RadialEllipse({}, {0.5f, 0.5f}, c.WithAlpha(0.55f), c.WithAlpha(0.f), 32);
    return m;
}

}  // namespace ItemArt
