/*
 * Draws the archer's arrow in code and registers it as a spawnable template. The root carries
 * everything itself: the drawing, a trigger box, and the two components that fly it and deal its
 * damage, so all of them move and turn together.
 */
#include "content/monsters/MonsterArrow.h"

#include "content/monsters/MonsterEffects.h"
#include "enemies/ColliderMonsterCung.h"
#include "enemies/Projectile.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ShapeRenderer.h"

using ql::Color;

namespace {

ql::GameObject& BuildArrow(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(MonsterArrow::Name);
    root.SetLayer(ql::Layers::Define("EnemyReach"));
    auto& shape = root.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& m = shape.Edit();
    // A bright streak behind, the bark shaft, a green thorn head and leaf fletching: readable at
    // phone size against the forest backdrops.
    m.Polygon(std::vector<ql::Vec2>{{-0.9f, 0.f}, {-0.35f, 0.05f}, {-0.35f, -0.05f}}, Color::Hex(0xFFF4DC, 0.f), Color::Hex(0xFFF4DC, 0.45f));
    m.Line({-0.4f, 0.f}, {0.3f, 0.f}, 0.05f, Color::Hex(0x8A6A4A));
    // A thinner, lighter line over the same span leaves a dark edge on both sides of the shaft.
    m.Line({-0.4f, 0.f}, {0.3f, 0.f}, 0.02f, Color::Hex(0xC9A46A));
    m.Polygon(std::vector<ql::Vec2>{{0.26f, 0.09f}, {0.48f, 0.f}, {0.26f, -0.09f}}, Color::Hex(0x8AE05A), Color::Hex(0x3A7A2A));
    m.Polygon(std::vector<ql::Vec2>{{-0.42f, 0.f}, {-0.3f, 0.1f}, {-0.22f, 0.02f}}, Color::Hex(0x6BB84A));
    m.Polygon(std::vector<ql::Vec2>{{-0.42f, 0.f}, {-0.3f, -0.1f}, {-0.22f, -0.02f}}, Color::Hex(0x4E9A3A));
    shape.sortingOrder = MonsterEffects::kEffectOrder - 2;
    auto& box = root.AddComponent<ql::BoxCollider2D>();
    box.SetSize({0.6f, 0.16f});
    // Shifted forward, the box runs from -0.15 to 0.45: it covers the head nearly to its tip at
    // 0.48 and leaves out the fletching and the streak.
    box.SetOffset({0.15f, 0.f});
    box.SetTrigger(true);
    root.AddComponent<Projectile>();
    root.AddComponent<ColliderMonsterCung>();
    return root;
}

}  // namespace

void MonsterArrow::Register() { ql::SceneRegistry::RegisterTemplate(Name, BuildArrow); }
