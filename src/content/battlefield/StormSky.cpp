#include "content/battlefield/StormSky.h"

#include <vector>

#include "content/battlefield/CameraRig.h"
#include "content/heroes/EffectFade.h"
#include "data/PublicClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/WorldMesh.h"
#include "stage/AutoThunder.h"

namespace {
using ql::Color;
using ql::Vec2;

/// Over the sky (-100) and under the far ridges (-90).
constexpr int kCoverOrder = -96;
constexpr int kFlickerOrder = -95;
/// Over the ground (-20), under the grass (-10).
constexpr int kShadeOrder = -12;
/// In front of the field's backdrop and ground (-20), behind the grass (-10) and the fighters.
constexpr int kBoltOrder = -14;

constexpr float kHalfW = kBattleOrthographicSize * 16.f / 9.f + 1.5f;
constexpr float kHalfH = kBattleOrthographicSize + 1.5f;

// A bolt's path: a zigzag from the clouds to the ground, with one fork. Seeded, so each strike
// of a level looks the same; the strike's place varies.
std::vector<Vec2> Zigzag(Vec2 from, float drop, float sway, unsigned seed, int steps) {
    std::vector<Vec2> pts{from};
    unsigned h = seed * 2654435761u;
    for (int i = 1; i <= steps; ++i) {
        h = h * 1664525u + 1013904223u;
        const float r = static_cast<float>((h >> 8) & 0xffff) / 65535.f - 0.5f;
        pts.push_back({from.x + r * sway, from.y - drop * static_cast<float>(i) / static_cast<float>(steps)});
    }
    return pts;
}

void Stroke(ql::WorldMesh& m, const std::vector<Vec2>& pts, float width, Color c) {
    for (size_t i = 1; i < pts.size(); ++i) m.Line(pts[i - 1], pts[i], width, c);
}

ql::WorldMesh BoltMesh() {
    ql::WorldMesh m;
    // From above the view down to about the ground line.
    const auto trunk = Zigzag({0.f, 5.f}, 8.6f, 1.1f, 7u, 10);
    const auto fork = Zigzag(trunk[4], 2.6f, 1.4f, 19u, 4);
    m.RadialEllipse({0.f, 2.5f}, {4.5f, 4.f}, Color{0.8f, 0.86f, 1.f, 0.28f}, Color{0.8f, 0.86f, 1.f, 0.f});
    for (const auto* path : {&trunk, &fork}) {
        const float w = path == &trunk ? 1.f : 0.6f;
        Stroke(m, *path, 0.26f * w, Color{0.62f, 0.72f, 1.f, 0.35f});
        Stroke(m, *path, 0.09f * w, Color{0.94f, 0.97f, 1.f, 1.f});
    }
    return m;
}

ql::GameObject& Bolt(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject("ThunderBolt");
    ql::GameObject& art = e.CreateObject("Bolt", &root);
    auto& shape = art.AddComponent<ql::ShapeRenderer>();
    shape.SetMesh(BoltMesh());
    shape.sortingOrder = kBoltOrder;
    auto& fade = art.AddComponent<EffectFade>();
    fade.lifetime = 0.35f;
    // The rumble outlasts the flash; the object goes when the rumble has died away.
    auto& rumble = root.AddComponent<ql::AudioSource>();
    rumble.SetClip("Sounds/thunder");
    rumble.SetVolume(PublicClass::sound);
    rumble.playOnAwake = true;
    e.Destroy(root, 2.6f);
    return root;
}
}  // namespace

void StormSky::AddCover(ql::Engine& engine, ql::GameObject& weatherRoot, bool storm) {
    ql::GameObject& cover = engine.CreateObject("CloudCover", &weatherRoot);
    ql::WorldMesh m;
    const Color top = storm ? Color::Hex(0x2E3644, 0.94f) : Color::Hex(0xB9C3CF, 0.9f);
    const Color low = storm ? Color::Hex(0x56606E, 0.82f) : Color::Hex(0xDDE3EA, 0.78f);
    m.Rect({-kHalfW, -kHalfH, 2.f * kHalfW, 2.f * kHalfH}, top, low);
    // Heavier cloud bellies along the top of the view.
    for (int i = 0; i < 9; ++i) {
        const float x = -kHalfW + (static_cast<float>(i) + 0.5f) * 2.f * kHalfW / 9.f;
        const Color belly = storm ? Color::Hex(0x1E242E, 0.55f) : Color::Hex(0xA6B1BE, 0.5f);
        m.Ellipse({x, kHalfH - 2.1f - 0.35f * static_cast<float>(i % 3)}, {1.9f, 0.9f}, belly, belly.WithAlpha(0.f));
    }
    auto& art = cover.AddComponent<ql::ShapeRenderer>();
    art.SetMesh(std::move(m));
    art.sortingOrder = kCoverOrder;
    // Under the clouds the whole field lies in their shade (the fighters and the grass stand
    // in front of it).
    ql::GameObject& shadeGo = engine.CreateObject("CloudShade", &weatherRoot);
    ql::WorldMesh shadeMesh;
    const Color shadeColor = storm ? Color::Hex(0x1A2236, 0.3f) : Color::Hex(0x8C9BB0, 0.16f);
    shadeMesh.Rect({-kHalfW, -kHalfH, 2.f * kHalfW, 2.f * kHalfH}, shadeColor, shadeColor);
    auto& shade = shadeGo.AddComponent<ql::ShapeRenderer>();
    shade.SetMesh(std::move(shadeMesh));
    shade.sortingOrder = kShadeOrder;
    if (!storm) return;

    // The flicker lights the clouds from inside; AutoThunder sets its alpha.
    ql::GameObject& sky = engine.CreateObject("ThunderSky", &weatherRoot);
    sky.transform().SetLocalPosition({0.f, 2.2f});
    ql::WorldMesh glow;
    glow.Rect({-kHalfW, -kHalfH - 2.2f, 2.f * kHalfW, 2.f * kHalfH}, Color{0.78f, 0.84f, 1.f, 0.32f}, Color{0.78f, 0.84f, 1.f, 0.f});
    auto& flicker = sky.AddComponent<ql::ShapeRenderer>();
    flicker.SetMesh(std::move(glow));
    flicker.sortingOrder = kFlickerOrder;
    auto& thunder = sky.AddComponent<AutoThunder>();
    thunder.Value = kStrikeChance;
    thunder.TimeDelay = kStrikeEvery;
    thunder.EffectThunder = "ThunderBolt";
}

void StormSky::RegisterThunderBolt() { ql::SceneRegistry::RegisterTemplate("ThunderBolt", Bolt); }
