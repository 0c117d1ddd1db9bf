/*
 * Connects the themes to the scene registry. Registering only stores factories; a tile or grass
 * object is built when its template is instantiated, and its mesh is drawn at the first such
 * moment and then kept by Cached. The factories carry their own copy of the theme, so they do not
 * lean on the loop that registered them.
 */
#include "content/battlefield/BattlefieldContent.h"

#include <map>

#include "content/battlefield/BattlefieldArt.h"
#include "content/battlefield/BattlefieldTheme.h"
#include "content/battlefield/CameraShakeState.h"
#include "content/battlefield/WeatherEffects.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ShapeRenderer.h"

namespace {

/// Draw order of the battlefield's layers; heroes and monsters draw from 0 up.
constexpr int kTileOrder = -70;
constexpr int kGrassOrder = -10;

/// Meshes are made once per theme and shared by every copy.
const ql::WorldMesh& Cached(const std::string& key, const std::function<ql::WorldMesh()>& make) {
    // On a hit `make` is ignored, so two different pictures must never share a key; hence the
    // "tile" prefix beside the "Grass" names. Map entries do not move when others are added, so
    // references handed out earlier stay valid.
    static std::map<std::string, ql::WorldMesh> cache;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make()).first;
    return it->second;
}

void RegisterTile(const BattlefieldTheme& theme) {
    ql::SceneRegistry::RegisterTemplate(theme.tileTemplate(), [theme](ql::Engine& e) -> ql::GameObject& {
        ql::GameObject& root = e.CreateObject(theme.tileTemplate());
        // The tile's width, read by the level controller; it takes no part in physics.
        ql::GameObject& measure = e.CreateObject("TileBounds", &root);
        auto& box = measure.AddComponent<ql::BoxCollider2D>();
        box.SetSize({Battlefield::TileWidth, 1.f});
        box.SetEnabled(false);
        auto& art = e.CreateObject("Backdrop", &root).AddComponent<ql::ShapeRenderer>();
        // The inner lambda may hold the theme by reference because Cached runs it, if at all,
        // before returning.
        art.SetMesh(Cached("tile" + theme.name, [&theme] { return BattlefieldArt::TileBackdrop(theme); }));
        art.sortingOrder = kTileOrder;
        return root;
    });
}

void RegisterGrass(const BattlefieldTheme& theme) {
    for (int v = 0; v < 3; ++v) {
        const std::string name = "Grass" + theme.name + std::to_string(v);
        ql::SceneRegistry::RegisterTemplate(name, [theme, v, name](ql::Engine& e) -> ql::GameObject& {
            ql::GameObject& root = e.CreateObject(name);
            auto& art = root.AddComponent<ql::ShapeRenderer>();
            art.SetMesh(Cached(name, [&theme, v] { return BattlefieldArt::GrassTuft(theme, v); }));
            art.sortingOrder = kGrassOrder;
            return root;
        });
    }
}

}  // namespace

void RegisterBattlefieldContent() {
    for (const BattlefieldTheme& theme : BattlefieldThemes()) {
        RegisterTile(theme);
        RegisterGrass(theme);
    }
    RegisterWeatherTemplates();
    CameraShakeState::Register();
}
