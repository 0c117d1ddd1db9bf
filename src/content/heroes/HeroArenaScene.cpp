/*
 * Builds the practice scene in code: camera, painted floor, colliders, HUD and finally the hero
 * chosen by the saved profile. The floor art and its collider are separate objects, tied only by
 * shared constants and by both putting the walking surface at y = 0, so a change to one has to be
 * repeated in the other.
 */
#include "content/heroes/HeroArenaScene.h"

#include <string>

#include "content/heroes/HeroKinds.h"
#include "content/hud/BattleHud.h"
#include "data/DataRader.h"
#include "data/PlayerDb.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"

namespace {
constexpr float kHalfWidth = 8.3f;
// Half the 16.6 view width is 8.3, and times 9/16 that gives about 4.67, so on a 16:9 screen the
// view edges fall at kHalfWidth.
constexpr float kViewHalfHeight = 16.6f / 2.f * 9.f / 16.f;

// An MC outside 1 to kCount ends in the same fallback as a failed load, but without a warning.
int ProfileHeroKind() {
    try {
        const int mc = DataRader::Load<PlayerDb>(DataRader::RecordName(PlayerDb::RecordName)).MC;
        if (mc >= 1 && mc <= HeroKinds::kCount) return mc;
    } catch (const std::exception& e) {
        ql::Log::Warning(std::string("hero arena: profile unreadable, showing hero 1: ") + e.what());
    }
    return 1;
}

void Solid(ql::Engine& engine, const char* name, ql::Vec2 center, ql::Vec2 size, int layer) {
    ql::GameObject& go = engine.CreateObject(name);
    go.SetLayer(layer);
    go.transform().SetPosition(center);
    auto& box = go.AddComponent<ql::BoxCollider2D>();
    box.SetSize(size);
    box.SetFriction(0.f);
}
}  // namespace

void BuildHeroArenaScene(ql::Engine& engine) {
    const int ground = ql::Layers::Define("Ground");

    ql::GameObject& cam = engine.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    // Raising the camera by its half height less 1.2 puts the bottom of the view at y = -1.2,
    // leaving a strip of floor visible.
    cam.transform().SetPosition({0.f, kViewHalfHeight - 1.2f});
    auto& camera = cam.AddComponent<ql::Camera>();
    camera.orthographicSize = kViewHalfHeight;
    camera.backgroundColor = ql::Color::Hex(0x2A2350);

    ql::GameObject& floor = engine.CreateObject("ArenaFloor");
    floor.SetLayer(ground);
    auto& art = floor.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& mesh = art.Edit();
    mesh.Rect({-kHalfWidth - 1.f, -1.3f, 2.f * kHalfWidth + 2.f, 1.3f}, ql::Color::Hex(0x5A4030), ql::Color::Hex(0x2A1C14));
    mesh.Rect({-kHalfWidth - 1.f, -0.08f, 2.f * kHalfWidth + 2.f, 0.08f}, ql::Color::Hex(0x8CC04E), ql::Color::Hex(0x5E8A34));
    for (int i = 0; i < 12; ++i) {
        const float x = -kHalfWidth + 1.4f * i;
        mesh.Ellipse({x, -0.6f}, {0.25f, 0.12f}, ql::Color::Hex(0x6E5240), ql::Color::Hex(0x4A3426));
    }
    art.sortingOrder = -10;
    // Centre -1 with height 2 puts the top at y = 0. The walls are 1 wide and centred 0.5 beyond
    // kHalfWidth, so their inner faces stand at x = -8.3 and 8.3; they stay on layer 0, not
    // Ground.
    Solid(engine, "ArenaGround", {0.f, -1.f}, {2.f * kHalfWidth + 2.f, 2.f}, ground);
    Solid(engine, "ArenaWallLeft", {-kHalfWidth - 0.5f, 4.f}, {1.f, 12.f}, 0);
    Solid(engine, "ArenaWallRight", {kHalfWidth + 0.5f, 4.f}, {1.f, 12.f}, 0);

    BuildBattleHud(engine);
    engine.Spawn(HeroKinds::TemplateName(HeroKinds::FromId(ProfileHeroKind())), {-3.f, 0.2f});
}
