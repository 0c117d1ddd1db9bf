/*
 * Builds the boss fields in code, with one builder shared by both boss ids. Registration only
 * stores a callback; when it runs, Build puts up the camera, the painted backdrop, a frictionless
 * floor and the data holders, then spawns the hero and the boss by template name.
 */
#include "content/monsters/BossArenaScene.h"

#include <string>

#include "content/monsters/MonsterKinds.h"
#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"

namespace {

void Build(ql::Engine& e, int bossId) {
    ql::GameObject& cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({2.f, 3.2f});
    auto& view = cam.AddComponent<ql::Camera>();
    view.orthographicSize = 4.67f;
    view.backgroundColor = ql::Color::Hex(0x2A2440);

    ql::GameObject& sky = e.CreateObject("Backdrop");
    auto& back = sky.AddComponent<ql::ShapeRenderer>();
    back.sortingOrder = -60;
    back.Edit().Rect({-16.f, 0.f, 36.f, 9.f}, ql::Color::Hex(0x5A4A7A), ql::Color::Hex(0xC88A6A));
    back.Edit().Rect({-16.f, -3.f, 36.f, 3.f}, ql::Color::Hex(0x4A3A2A), ql::Color::Hex(0x2A2018));
    back.Edit().Rect({-16.f, -0.08f, 36.f, 0.12f}, ql::Color::Hex(0x7A9A4A), ql::Color::Hex(0x5A7A3A));

    ql::GameObject& ground = e.CreateObject("Ground");
    ground.SetLayer(ql::Layers::Define("Ground"));
    // The box is 2 high and centred at y = -1, so its top lies at y = 0, the ground line the boss
    // effects default to; both fighters spawn just above it at 0.02.
    ground.transform().SetPosition({0.f, -1.f});
    auto& box = ground.AddComponent<ql::BoxCollider2D>();
    box.SetSize({60.f, 2.f});
    box.SetFriction(0.f);
    ql::GameObject& db = e.CreateObject("database");
    db.AddComponent<monster>();
    db.AddComponent<monsterFx>();

    e.Spawn("Hero1", {-1.5f, 0.02f});
    e.Spawn(MonsterTemplateName(bossId), {7.f, 0.02f});
}

}  // namespace

void RegisterBossArenaScenes() {
    // The id is captured by value because the callback outlives this loop.
    for (int id : {15, 16})
        ql::SceneRegistry::RegisterScene("BossArena" + std::to_string(id), [id](ql::Engine& e) { Build(e, id); });
}
