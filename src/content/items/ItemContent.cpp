/*
 * Builds the pickup objects and registers a builder for each under its template name, so the
 * spawners are given only names and ids. Register and PickupTemplates share one id range and one
 * naming rule, which keeps the spawners' lists in step with the registry. The collision layers are
 * shared state, so the functions that build or register objects set them up first.
 */
#include "content/items/ItemContent.h"

#include <string>

#include "campaign/DropItemControll.h"
#include "campaign/ItemControl.h"
#include "campaign/ListItemControll.h"
#include "content/items/ItemArt.h"
#include "content/items/PickupGlint.h"
#include "content/items/PickupSound.h"
#include "data/holders/item.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"

namespace ItemContent {
namespace {

// Each id in this range is cast to an ItemArt::Look, so widening it needs a matching Look and
// drawing.
constexpr int kFirstPickup = 1;
constexpr int kLastPickup = 6;
/// In front of the monsters and behind the hero.
constexpr int kPickupOrder = 15;
/// Reach of the pickup's trigger (the drawing is about 0.28 across from the centre).
constexpr float kTriggerRadius = 0.35f;
/// Half the width of the edge the pickup rests on.
constexpr float kFootHalfWidth = 0.22f;

ql::GameObject& BuildPickup(ql::Engine& engine, int id) {
    // The lookups by name below need the layers to be defined already.
    SetUpLayers();
    const auto look = static_cast<ItemArt::Look>(id);
    ql::GameObject& root = engine.CreateObject(TemplateName(id));
    root.SetLayer(ql::Layers::NameToLayer("Item"));
    auto& body = root.AddComponent<ql::Rigidbody2D>();
    // Without this the body could tip over and turn its flat foot and its drawing.
    body.SetConstraints(ql::BodyConstraints::FreezeRotation);
    auto& foot = root.AddComponent<ql::EdgeCollider2D>();
    foot.SetPoints({{-kFootHalfWidth, 0.f}, {kFootHalfWidth, 0.f}});
    foot.SetFriction(0.8f);

    // A layer belongs to a whole object, so the part that meets the hero needs a child of its own.
    ql::GameObject& sensor = engine.CreateObject("Trigger", &root);
    sensor.SetLayer(ql::Layers::NameToLayer("ItemTrigger"));
    sensor.AddComponent<ql::CircleCollider2D>().SetRadius(kTriggerRadius);

    ql::GameObject& haloGo = engine.CreateObject("Halo", &root);
    auto& halo = haloGo.AddComponent<ql::ShapeRenderer>();
    halo.SetMesh(ItemArt::Halo(look));
    halo.sortingOrder = kPickupOrder - 1;
    ql::GameObject& art = engine.CreateObject("Art", &root);
    auto& drawing = art.AddComponent<ql::ShapeRenderer>();
    drawing.SetMesh(ItemArt::Pickup(look));
    drawing.sortingOrder = kPickupOrder;

    auto& glint = root.AddComponent<PickupGlint>();
    glint.art = &art;
    glint.halo = &halo;
    root.AddComponent<ItemControl>().IdItem = id;
    root.AddComponent<PickupSound>();
    return root;
}

}  // namespace

std::string TemplateName(int id) { return "Item" + std::to_string(id); }

void SetUpLayers() {
    const int ground = ql::Layers::Define("Ground");
    const int hero = ql::Layers::Define("Player");
    const int rest = ql::Layers::Define("Item");
    const int trigger = ql::Layers::Define("ItemTrigger");
    // A negative index means the layer was not defined and must not reach the matrix.
    if (rest < 0 || trigger < 0) return;
    // Four pairs stand in for both rows; if one differs, the loop rewrites everything.
    if (!ql::CollisionMatrix::Collides(rest, hero) && !ql::CollisionMatrix::Collides(trigger, ground) &&
        ql::CollisionMatrix::Collides(rest, ground) && ql::CollisionMatrix::Collides(trigger, hero))
        return;
    for (int l = 0; l < ql::Layers::Count; ++l) {
        // Each row is set in full, so pickups do not collide with one another either.
        ql::CollisionMatrix::SetCollides(rest, l, l == ground);
        ql::CollisionMatrix::SetCollides(trigger, l, l == hero);
    }
}

void Register() {
    SetUpLayers();
    // The id is captured by value because the builder runs after the loop has ended.
    for (int id = kFirstPickup; id <= kLastPickup; ++id)
        ql::SceneRegistry::RegisterTemplate(TemplateName(id), [id](ql::Engine& e) -> ql::GameObject& { return BuildPickup(e, id); });
}

std::vector<ItemTemplate> PickupTemplates() {
    std::vector<ItemTemplate> out;
    for (int id = kFirstPickup; id <= kLastPickup; ++id) out.push_back({TemplateName(id), id});
    return out;
}

ql::GameObject& BuildItemControll(ql::Engine& engine, ql::GameObject* database) {
    SetUpLayers();
    // A null database is skipped, and a holder already there is kept.
    if (database && !database->GetComponent<item>()) database->AddComponent<item>();
    ql::GameObject& go = engine.CreateObject("ItemControll");
    go.AddComponent<ListItemControll>().Items = PickupTemplates();
    go.AddComponent<DropItemControll>().Items = PickupTemplates();
    return go;
}

}  // namespace ItemContent
