/*
 * Turns a theme's colours and some arithmetic into scenery meshes. Each public function starts an
 * empty WorldMesh and appends shapes to it, so the order of calls decides what lies over what. The
 * small piece builders stand on kGround at a given x and are put together by TileBackdrop, while
 * Strip fills the area under a line for the ridges and the turf. Scatter comes from Hash with
 * fixed integer inputs and no state is kept between calls, so changing a seed or an offset redraws
 * the scenery.
 */
#include "content/battlefield/BattlefieldArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace BattlefieldArt {
namespace {
using ql::Color;
using ql::Vec2;
using ql::WorldMesh;

constexpr float kGround = Battlefield::GroundTop;

/// A deterministic value in 0..1 for an integer.
float Hash(int i) {
    // The large factor leaves a fractional part that looks random, and subtracting the floor keeps
    // it non-negative for negative sines too: -3.25 gives -3.25 + 4 = 0.75. Equal inputs give
    // equal values, so callers add different offsets to get unrelated numbers for one index.
    const float s = std::sin(static_cast<float>(i) * 12.9898f + 78.233f) * 43758.5453f;
    return s - std::floor(s);
}

// The weights 0.55, 0.3 and 0.15 add up to 1, so the result stays within ±1 while roughness is
// between 0 and 1. Roughness scales just the two quicker sines; at 0 a single long swell is left.
float Wave(float x, float seed, float roughness) {
    return std::sin(x * 0.21f + seed) * 0.55f + std::sin(x * 0.47f + seed * 2.1f) * 0.3f * roughness +
           std::sin(x * 1.13f + seed * 3.7f) * 0.15f * roughness;
}

/// The area under a polyline down to `bottomY`, as raw triangles (no fringe: strips tile without
/// seams), with an anti-aliased stroke along the top.
void Strip(WorldMesh& m, const std::vector<Vec2>& top, float bottomY, Color topColor, Color bottomColor) {
    if (top.size() < 2) return;
    const int base = static_cast<int>(m.vertices.size());
    for (const Vec2& p : top) {
        m.vertices.push_back({p, {}, topColor});
        m.vertices.push_back({{p.x, bottomY}, {}, bottomColor});
    }
    for (int i = 0; i + 1 < static_cast<int>(top.size()); ++i) {
        const int a = base + 2 * i;
        // Even offsets from base are top points and odd ones the bottom points below them, so two
        // neighbours form a quad of two triangles. Three points give 6 vertices and 12 indices;
        // with base 0 the first quad uses 0, 1, 2 and 2, 1, 3.
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    m.Outline(top, 0.03f, topColor, false);
}

std::vector<Vec2> RidgeLine(float left, float right, float step, float baseY, float amplitude, float seed, float roughness) {
    std::vector<Vec2> pts;
    // The half step of slack keeps the last point at `right` even if repeated additions drift a
    // little. From -40 to 200 in steps of 0.5 that makes 481 points.
    for (float x = left; x <= right + step * 0.5f; x += step) pts.push_back({x, baseY + amplitude * Wave(x, seed, roughness)});
    return pts;
}

// ---- backdrop pieces (standing on y = kGround at x) ---------------------------------------

void RoundTree(WorldMesh& m, const BattlefieldTheme& t, float x, float s) {
    m.Rect({x - 0.12f * s, kGround, 0.24f * s, 1.6f * s}, t.propLow, t.propLow);
    const Vec2 c{x, kGround + 2.1f * s};
    m.Ellipse(c + Vec2{-0.55f, -0.2f} * s, Vec2{0.75f, 0.65f} * s, t.prop, t.propLow);
    m.Ellipse(c + Vec2{0.5f, -0.1f} * s, Vec2{0.7f, 0.7f} * s, t.prop, t.propLow);
    m.Ellipse(c + Vec2{0.f, 0.45f} * s, Vec2{0.85f, 0.75f} * s, t.prop, t.propLow);
    for (int i = 0; i < 5; ++i)
        m.Ellipse(c + Vec2{(Hash(i + static_cast<int>(x * 7)) - 0.5f) * 1.4f, (Hash(i + 40) - 0.3f) * 0.9f} * s,
                  Vec2{0.07f, 0.07f} * s, t.accent, t.accent);
}

void Bush(WorldMesh& m, const BattlefieldTheme& t, float x, float s) {
    m.Ellipse({x - 0.35f * s, kGround + 0.25f * s}, Vec2{0.45f, 0.35f} * s, t.prop, t.propLow);
    m.Ellipse({x + 0.3f * s, kGround + 0.3f * s}, Vec2{0.5f, 0.42f} * s, t.prop, t.propLow);
}

void Fence(WorldMesh& m, const BattlefieldTheme& t, float x, float length) {
    const Color wood = Color::Lerp(t.propLow, t.groundLow, 0.3f);
    for (float px = x; px <= x + length; px += 0.9f) m.Rect({px - 0.06f, kGround, 0.12f, 0.8f}, wood, wood);
    m.Rect({x, kGround + 0.5f, length, 0.08f}, wood, wood);
    m.Rect({x, kGround + 0.25f, length, 0.08f}, wood, wood);
}

void BareTree(WorldMesh& m, const BattlefieldTheme& t, float x, float s, int seed) {
    const Color bark = t.prop;
    const Vec2 root{x, kGround};
    const Vec2 fork{x + 0.15f * s, kGround + 1.9f * s};
    m.Polygon(std::vector<Vec2>{root + Vec2{-0.2f * s, 0}, root + Vec2{0.2f * s, 0}, fork + Vec2{0.06f * s, 0},
                                fork + Vec2{-0.06f * s, 0}},
              bark, t.propLow);
    for (int b = 0; b < 4; ++b) {
        // Angle from the vertical, hence sine for x and cosine for y below. Odd branches lean
        // right around 0.6 and even ones left around -0.7, each shifted by up to 0.25 radians.
        const float a = (b % 2 ? 0.6f : -0.7f) + (Hash(seed + b) - 0.5f) * 0.5f;
        const float len = (0.7f + Hash(seed + b + 9) * 0.6f) * s;
        const Vec2 from = fork + Vec2{0, -0.25f * b * s};
        const Vec2 to = from + Vec2{std::sin(a), std::cos(a)} * len;
        m.Line(from, to, 0.07f * s, bark);
        m.Line(to, to + Vec2{std::sin(a * 1.8f), std::cos(a * 0.5f)} * (len * 0.4f), 0.04f * s, bark);
    }
}

void Reeds(WorldMesh& m, const BattlefieldTheme& t, float x, int seed) {
    for (int i = 0; i < 7; ++i) {
        const float px = x + i * 0.13f;
        const float h = 0.5f + Hash(seed + i) * 0.6f;
        m.Line({px, kGround}, {px + (Hash(seed + i + 3) - 0.5f) * 0.2f, kGround + h}, 0.035f, t.turf);
        if (i % 3 == 0) m.Capsule({px, kGround + h - 0.05f}, {px, kGround + h + 0.12f}, 0.04f, t.propLow, t.propLow);
    }
}

void Pool(WorldMesh& m, const BattlefieldTheme& t, float x, float w) {
    m.Ellipse({x, kGround - 0.05f}, {w, 0.14f}, Color::Lerp(t.accent, t.skyLow, 0.6f).WithAlpha(0.8f), t.propLow);
}

void Pillar(WorldMesh& m, const BattlefieldTheme& t, float x, float h, bool broken) {
    m.Rect({x - 0.3f, kGround, 0.6f, h}, t.prop, t.propLow);
    for (int i = 1; i < 4; ++i) m.Line({x - 0.3f + 0.15f * i, kGround + 0.1f}, {x - 0.3f + 0.15f * i, kGround + h - 0.1f}, 0.03f, t.propLow);
    m.Rect({x - 0.42f, kGround, 0.84f, 0.22f}, t.prop, t.propLow);
    if (!broken) {
        // The cap sits on top of the shaft, so a whole pillar is h + 0.22 tall; Arch relies on
        // that.
        m.Rect({x - 0.42f, kGround + h, 0.84f, 0.22f}, t.prop, t.propLow);
    } else {
        m.Polygon(std::vector<Vec2>{{x - 0.3f, kGround + h}, {x + 0.3f, kGround + h}, {x + 0.1f, kGround + h + 0.35f},
                                    {x - 0.15f, kGround + h + 0.15f}},
                  t.prop, t.prop);
    }
}

void Arch(WorldMesh& m, const BattlefieldTheme& t, float x) {
    Pillar(m, t, x - 1.2f, 2.4f, false);
    Pillar(m, t, x + 1.2f, 2.4f, false);
    std::vector<Vec2> top;
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159f * i / 12.f;
        // The curve starts at 2.62, the pillars' 2.4 plus their 0.22 cap, so a new pillar height
        // needs a new value here. It runs from x - 1.5 to x + 1.5 and rises 0.75 in the middle,
        // where i is 6.
        top.push_back({x - 1.5f + 3.f * i / 12.f, kGround + 2.62f + 0.75f * std::sin(a)});
    }
    m.Outline(top, 0.32f, t.prop, false);
}

void Tomb(WorldMesh& m, const BattlefieldTheme& t, float x, float s) {
    m.RoundedRect({x - 0.25f * s, kGround, 0.5f * s, 0.7f * s}, 0.2f * s, t.prop, t.propLow);
    m.Line({x, kGround + 0.25f * s}, {x, kGround + 0.55f * s}, 0.05f * s, t.propLow);
    m.Line({x - 0.1f * s, kGround + 0.45f * s}, {x + 0.1f * s, kGround + 0.45f * s}, 0.05f * s, t.propLow);
}

void Crystal(WorldMesh& m, const BattlefieldTheme& t, float x) {
    m.RadialEllipse({x, kGround + 0.3f}, {0.7f, 0.6f}, t.accent.WithAlpha(0.35f), t.accent.WithAlpha(0.f));
    m.Polygon(std::vector<Vec2>{{x - 0.12f, kGround}, {x + 0.12f, kGround}, {x + 0.06f, kGround + 0.6f}, {x, kGround + 0.75f},
                                {x - 0.07f, kGround + 0.55f}},
              t.accent, Color::Lerp(t.accent, t.propLow, 0.5f));
}

void Rock(WorldMesh& m, const BattlefieldTheme& t, float x, float s, int seed) {
    std::vector<Vec2> pts;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 makes the seven angles run from 0 to pi in steps of 30 degrees, so the
        // first and last points lie on the ground line and the closing edge is a flat base.
        const float a = 3.14159f * i / (n - 1);
        const float r = (0.7f + Hash(seed + i) * 0.4f) * s;
        pts.push_back({x + std::cos(a) * r * 1.2f, kGround + std::sin(a) * r * (0.6f + Hash(seed) * 0.4f)});
    }
    m.Polygon(pts, t.prop, t.propLow);
}

void LavaCrack(WorldMesh& m, const BattlefieldTheme& t, float x, int seed) {
    Vec2 p{x, kGround - 0.05f};
    for (int i = 0; i < 4; ++i) {
        // Each piece starts where the last one ended and moves 0.35 to 0.65 to the right, so the
        // four together span 1.4 to 2.6 units in an unbroken line.
        const Vec2 q = p + Vec2{0.35f + Hash(seed + i) * 0.3f, (Hash(seed + i + 5) - 0.5f) * 0.12f};
        m.Line(p, q, 0.08f, t.accent);
        p = q;
    }
    m.RadialEllipse({x + 0.7f, kGround}, {1.2f, 0.35f}, t.accent.WithAlpha(0.35f), t.accent.WithAlpha(0.f));
}

void Pine(WorldMesh& m, const BattlefieldTheme& t, float x, float s) {
    m.Rect({x - 0.1f * s, kGround, 0.2f * s, 0.5f * s}, t.propLow, t.propLow);
    for (int i = 0; i < 3; ++i) {
        // Tiers start at 0.4, 1.15 and 1.9 times s and are 1.2 * s tall, so neighbours overlap by
        // 0.45 * s and no gap shows between them; the tree ends at 3.1 * s.
        const float y = kGround + (0.4f + i * 0.75f) * s;
        const float w = (1.0f - i * 0.25f) * s;
        m.Polygon(std::vector<Vec2>{{x - w, y}, {x + w, y}, {x, y + 1.2f * s}}, t.prop, t.propLow);
        // At 0.8 of the tier's 1.2 height the tier reaches a third of w to each side; 0.35 covers
        // just past its edges, and the shared apex lines the cap up with the tip.
        m.Polygon(std::vector<Vec2>{{x - w * 0.35f, y + 0.8f * s}, {x + w * 0.35f, y + 0.8f * s}, {x, y + 1.2f * s}}, t.accent,
                  t.accent);
    }
}

void Wall(WorldMesh& m, const BattlefieldTheme& t, float x, float w, float h) {
    m.Rect({x, kGround, w, h}, t.prop, t.propLow);
    for (float bx = x; bx + 0.3f <= x + w; bx += 0.7f) m.Rect({bx, kGround + h, 0.38f, 0.3f}, t.prop, t.prop);
    for (float row = kGround + 0.45f; row < kGround + h; row += 0.45f) m.Line({x, row}, {x + w, row}, 0.025f, t.propLow);
}

void Tower(WorldMesh& m, const BattlefieldTheme& t, float x, float h) {
    m.Rect({x - 0.7f, kGround, 1.4f, h}, t.prop, t.propLow);
    m.Polygon(std::vector<Vec2>{{x - 0.9f, kGround + h}, {x + 0.9f, kGround + h}, {x, kGround + h + 1.3f}}, t.propLow, t.propLow);
    for (int i = 0; i < 2; ++i) {
        const float wy = kGround + h * (0.45f + 0.3f * i);
        m.RoundedRect({x - 0.14f, wy, 0.28f, 0.45f}, 0.12f, t.accent, Color::Lerp(t.accent, t.propLow, 0.4f));
        m.RadialEllipse({x, wy + 0.22f}, {0.5f, 0.5f}, t.accent.WithAlpha(0.25f), t.accent.WithAlpha(0.f));
    }
    m.Line({x, kGround + h + 1.3f}, {x, kGround + h + 1.9f}, 0.05f, t.propLow);
    m.Polygon(std::vector<Vec2>{{x, kGround + h + 1.9f}, {x + 0.55f, kGround + h + 1.75f}, {x, kGround + h + 1.6f}},
              Color::Hex(0xC0392B), Color::Hex(0x8E2A20));
}

}  // namespace

WorldMesh Sky(const BattlefieldTheme& t, Vec2 half) {
    WorldMesh m;
    const Vec2 h = half + Vec2{1.f, 1.f};
    m.Rect({-h.x, -h.y, 2.f * h.x, 2.f * h.y}, t.skyTop, t.skyLow);
    if (t.stars)
        for (int i = 0; i < 70; ++i) {
            // The inputs for x, height, size and brightness lie 300 apart, so the 70 stars never
            // share a value; more than 300 would start to. Heights begin at 5% of the upper half,
            // just above the middle of the view.
            const Vec2 p{-half.x + Hash(i) * 2.f * half.x, half.y * (0.05f + 0.95f * Hash(i + 300))};
            const float r = 0.015f + Hash(i + 600) * 0.03f;
            m.Ellipse(p, {r, r}, Color{1, 1, 1, 0.4f + 0.5f * Hash(i + 900)}, Color{1, 1, 1, 0.3f}, 6);
        }
    const Vec2 sun{half.x * 0.42f, half.y * 0.5f};
    m.RadialEllipse(sun, {2.6f, 2.6f}, t.glow.WithAlpha(t.glow.a * 0.45f), t.glow.WithAlpha(0.f));
    m.RadialEllipse(sun, {1.0f, 1.0f}, t.glow.WithAlpha(t.glow.a * 0.6f), t.glow.WithAlpha(0.f));
    m.Ellipse(sun, {0.45f, 0.45f}, t.glow.WithAlpha(1.f), Color::Lerp(t.glow, t.skyLow, 0.25f).WithAlpha(1.f));
    return m;
}

WorldMesh Ridge(const BattlefieldTheme& t, int layer) {
    WorldMesh m;
    const float left = Battlefield::StripLeft, right = Battlefield::StripRight;
    if (layer == 0) {
        // Clouds drift with the far layer.
        for (int i = 0; i < 26; ++i) {
            const float x = left + (right - left) * (i + Hash(i + 50)) / 26.f;
            const float y = 2.2f + Hash(i + 80) * 1.8f;
            const Color c = Color::Lerp(t.skyLow, ql::Colors::White, 0.55f).WithAlpha(0.55f);
            for (int k = 0; k < 3; ++k)
                m.Ellipse({x + (k - 1) * 0.6f, y + (k == 1 ? 0.18f : 0.f)}, {0.7f, 0.32f}, c, c.WithAlpha(0.35f), 16);
        }
        std::vector<Vec2> peaks;
        for (float x = left; x <= right + 0.5f; x += 0.8f) {
            // The absolute value folds the sine upwards, giving broad summits with sharp valleys
            // between. With the offset of -0.8 the line stays between -1.15 and 1.75, above
            // kGround at -2.6, so the strip never turns inside out.
            const float ridge = std::fabs(std::sin(x * 0.11f + 1.3f)) * 2.2f + std::sin(x * 0.37f) * 0.35f;
            peaks.push_back({x, -0.8f + ridge});
        }
        Strip(m, peaks, kGround, t.far, t.farLow);
    } else {
        Strip(m, RidgeLine(left, right, 0.5f, -1.35f, 0.55f, 4.7f, 0.7f), kGround, t.mid, t.midLow);
    }
    return m;
}

WorldMesh TileBackdrop(const BattlefieldTheme& t) {
    WorldMesh m;
    const float half = Battlefield::TileWidth * 0.5f;
    using P = BattlefieldTheme::Props;
    // Pieces every few units, with a seeded jitter so the tile does not look gridded.
    for (int i = 0;; ++i) {
        // Neighbours are 4.3 units apart give or take 1.4, never closer than 2.9, so x always
        // grows and the loop, which has no condition of its own, reaches the break. The tile is
        // about 51.4 units wide and gets 11 or 12 pieces.
        const float x = -half + 1.5f + i * 4.3f + Hash(i + 11) * 1.4f;
        if (x > half - 1.5f) break;
        const float s = 0.8f + Hash(i + 23) * 0.45f;
        // 0 to 3, each for about a quarter of the hash's range. Position, size and kind do not
        // depend on the theme, so all themes share one layout and differ in what stands there.
        const int kind = static_cast<int>(Hash(i + 37) * 4.f);
        switch (t.props) {
            case P::Groves:
                if (kind <= 1) RoundTree(m, t, x, s);
                else if (kind == 2) Bush(m, t, x, s);
                else Fence(m, t, x - 1.f, 2.6f);
                break;
            case P::DeadWood:
                // Seeds 13 apart give each tree its own numbers, as BareTree reads offsets up to
                // 12. Kind 3 places neither tree nor pool, just the reeds that every piece gets.
                if (kind <= 1) BareTree(m, t, x, s, i * 13);
                else if (kind == 2) Pool(m, t, x, 1.4f * s);
                Reeds(m, t, x + 1.2f, i * 7);
                break;
            case P::Crypt:
                if (kind == 0) Arch(m, t, x);
                else if (kind == 1) Pillar(m, t, x, 1.8f * s, true);
                else Tomb(m, t, x, s);
                if (i % 3 == 1) Crystal(m, t, x + 1.6f);
                break;
            case P::Embers:
                Rock(m, t, x, s, i * 5);
                if (kind >= 2) BareTree(m, t, x + 1.6f, 0.8f * s, i * 11);
                LavaCrack(m, t, x - 1.4f, i * 3);
                break;
            case P::Pines:
                Pine(m, t, x, s * 1.1f);
                if (kind >= 2) Pine(m, t, x + 1.1f, s * 0.7f);
                if (kind == 3) Rock(m, t, x - 1.2f, 0.5f, i * 5);
                break;
            case P::Keep:
                // Kind is not used here: every third piece, from the first on, is a tower, with
                // two walls between towers.
                if (i % 3 == 0) Tower(m, t, x, 3.0f + s);
                else Wall(m, t, x - 2.2f, 4.4f, 1.6f + 0.4f * s);
                break;
        }
    }
    return m;
}

WorldMesh Ground(const BattlefieldTheme& t) {
    WorldMesh m;
    const float left = Battlefield::StripLeft, right = Battlefield::StripRight;
    m.Rect({left, kGround - 6.f, right - left, 6.f}, t.groundTop, t.groundLow);
    std::vector<Vec2> turf;
    for (float x = left; x <= right + 0.1f; x += 0.25f) turf.push_back({x, kGround + 0.04f * std::sin(x * 3.1f)});
    Strip(m, turf, kGround - 0.28f, t.turf, Color::Lerp(t.turf, t.groundTop, 0.6f));
    for (int i = 0; i < 160; ++i) {
        const float x = left + (right - left) * Hash(i + 4000);
        // Stones lie 0.5 to 2.1 below the ground line. The largest reaches 0.17 above its centre,
        // so it still stays under the turf band, which ends at 0.28.
        const float y = kGround - 0.5f - Hash(i + 5000) * 1.6f;
        const float r = 0.05f + Hash(i + 6000) * 0.12f;
        m.Ellipse({x, y}, {r * 1.4f, r}, Color::Lerp(t.groundTop, t.groundLow, 0.2f).WithAlpha(0.9f), t.groundLow, 10);
    }
    return m;
}

WorldMesh GrassTuft(const BattlefieldTheme& t, int variant) {
    WorldMesh m;
    const int blades = 3 + variant;
    const Color dark = Color::Lerp(t.turf, t.groundLow, 0.35f);
    for (int i = 0; i < blades; ++i) {
        // Centres the blades on the origin: with five, x runs from -0.14 to 0.14 in steps of 0.07.
        const float x = (i - (blades - 1) * 0.5f) * 0.07f;
        const float h = 0.18f + Hash(i + variant * 17) * 0.16f;
        const float lean = (Hash(i + variant * 29) - 0.5f) * 0.14f;
        m.Polygon(std::vector<Vec2>{{x - 0.035f, 0.f}, {x + 0.035f, 0.f}, {x + lean, h}}, t.turf, dark);
    }
    if (variant == 2) {
        m.Line({0.f, 0.f}, {0.02f, 0.32f}, 0.02f, dark);
        m.Ellipse({0.02f, 0.34f}, {0.055f, 0.055f}, t.accent, t.accent, 10);
    }
    return m;
}

}  // namespace BattlefieldArt
