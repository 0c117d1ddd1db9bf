#include "campaign/CampingControl.h"
#include "campaign/TutorialGame.h"
#include "content/battlefield/BattleOverlay.h"
#include "content/battlefield/BattlefieldArt.h"
#include "content/battlefield/BattlefieldTheme.h"
#include "content/battlefield/CameraRig.h"
#include "content/hud/BattleHud.h"
#include "content/hud/TutorialHud.h"
#include "content/items/ItemContent.h"
#include "content/scenes/EconomyScenes.h"
#include "content/scenes/LaunchScenes.h"
#include "content/ui/Pulse.h"
#include "data/PublicClass.h"
#include "data/holders/camping.h"
#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "data/holders/player.h"
#include "hero/CharacterToGroundEffect.h"
#include "menus/PauseMenuGame.h"
#include "menus/soundCampaingControll.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "stage/CameraFollow.h"
#include "stage/GrassBorn.h"
#include "stage/Parallax.h"
#include "stage/WeatherControll.h"

// The battle: a campaign level of the level in PublicClass::level, played by the profile's hero
// kind. Reached only through "Loading".
//
// World layout (world units, y up): the camera starts at the origin with a 16.6 × 9.34 view; the
// ground's top is at Battlefield::GroundTop; the level controller "Background" stands at the
// origin and lays its background tiles from x = -3 to the right.

namespace {

constexpr int kFarOrder = -90;
constexpr int kHillsOrder = -80;
constexpr int kGroundOrder = -20;
/// Parallax layers drift with the camera at these speeds (the camera runs at up to 7, 21 during
/// a skill), so the far mountains lag behind the least.
constexpr float kFarDrift = 1.6f;
constexpr float kHillsDrift = 0.8f;

/// Monster ids of the campaign and whether each is a boss. Their templates are named
/// "Monster" + id; ids without a registered template are skipped by the spawn lists.
struct MonsterKind {
    int id;
    bool boss;
};
constexpr MonsterKind kMonsters[] = {{1, false},  {2, false},  {3, false},  {4, false},  {5, false},
                                     {6, false},  {7, false},  {8, false},  {9, false},  {10, false},
                                     {11, false}, {12, false}, {15, true},  {16, true},  {18, false}};

void ParallaxLayer(ql::Engine& engine, const char* name, const BattlefieldTheme& theme, int layer, float drift, int order) {
    ql::GameObject& go = engine.CreateObject(name);
    auto& body = go.AddComponent<ql::Rigidbody2D>();
    body.SetBodyType(ql::BodyType::Kinematic);
    body.SetGravityScale(0.f);
    go.AddComponent<Parallax>().speed = drift;
    auto& art = go.AddComponent<ql::ShapeRenderer>();
    art.SetMesh(BattlefieldArt::Ridge(theme, layer));
    art.sortingOrder = order;
}

ql::GameObject& Ground(ql::Engine& engine, const BattlefieldTheme& theme) {
    ql::GameObject& ground = engine.CreateObject("Ground");
    ground.SetLayer(ql::Layers::NameToLayer("Ground"));
    constexpr float depth = 6.f;
    auto& box = ground.AddComponent<ql::BoxCollider2D>();
    box.SetSize({Battlefield::StripRight - Battlefield::StripLeft, depth});
    box.SetOffset({(Battlefield::StripLeft + Battlefield::StripRight) * 0.5f, Battlefield::GroundTop - depth * 0.5f});
    box.SetFriction(0.f);  // heroes and monsters set their own walking speed
    auto& art = ground.AddComponent<ql::ShapeRenderer>();
    art.SetMesh(BattlefieldArt::Ground(theme));
    art.sortingOrder = kGroundOrder;
    // The hero landing on the ground kicks up dust (effects draw their own random numbers, so
    // the battle plays as without it).
    ground.AddComponent<CharacterToGroundEffect>().ToGroundEffect = "HeroRunDust";
    return ground;
}

void GrowGrass(ql::Engine& engine, ql::GameObject& ground, const BattlefieldTheme& theme) {
    ql::GameObject& go = engine.CreateObject("GrassBorn");
    go.transform().SetPosition({Battlefield::StripLeft, Battlefield::GroundTop - 0.02f});
    auto& grass = go.AddComponent<GrassBorn>();
    grass.LandGround = &ground;
    grass.Density = 1.3f;
    // Plain tufts mostly, tall ones often, a flower now and then; 8 % of the spots stay bare.
    grass.GrassObjects = {{"Grass" + theme.name + "0", 0.5f, 0.7f, 1.2f},
                          {"Grass" + theme.name + "1", 0.32f, 0.8f, 1.4f},
                          {"Grass" + theme.name + "2", 0.1f, 0.8f, 1.1f}};
}

CampingControl& LevelController(ql::Engine& engine) {
    ql::GameObject& background = engine.CreateObject("Background");
    background.AddComponent<camping>();
    background.AddComponent<player>();
    // Spans the battlefield (the controller sets its width from the level's length); touches
    // nothing.
    background.SetLayer(ql::Layers::NameToLayer("Battlefield"));
    auto& field = background.AddComponent<ql::BoxCollider2D>();
    field.SetTrigger(true);
    field.SetSize({16.6f, 12.f});
    field.SetOffset({0.f, 1.f});
    auto& music = background.AddComponent<ql::AudioSource>();
    music.SetClip("Music/battle");
    music.loop = true;
    music.playOnAwake = true;
    music.SetVolume(PublicClass::music);
    background.AddComponent<soundCampaingControll>();
    auto& level = background.AddComponent<CampingControl>();
    for (const BattlefieldTheme& theme : BattlefieldThemes()) level.Background.push_back({theme.levels, theme.name, theme.tileTemplate()});
    for (int kind = 1; kind <= 5; ++kind) level.MainCharacter.push_back("Hero" + std::to_string(kind));
    for (MonsterKind m : kMonsters) level.Enemys.push_back({"Monster" + std::to_string(m.id), m.id, m.boss});
    return level;
}

WeatherControll& ChooseWeather(ql::Engine& engine, const BattlefieldTheme& theme) {
    auto& weather = engine.CreateObject("Weather").AddComponent<WeatherControll>();
    for (const std::string& w : theme.weathers) weather.weathers.push_back({w, w});
    return weather;
}

/// The HUD's pause button (which Esc and the gamepad's Start press too) opens the pause overlay.
void PauseButton(ql::Engine& engine) {
    ql::GameObject* pause = engine.FindIncludingInactive("btnPause");
    ql::Button* button = pause ? pause->GetComponent<ql::Button>() : nullptr;
    if (!button) return;
    button->AddOperation(pause->AddComponent<PauseMenuGame>(), "Pause_OnClick");
}

/// The clock pulses once it turns red; the level controller switches the pulse on.
void ClockAlarm(ql::Engine& engine) {
    ql::GameObject* clock = engine.FindIncludingInactive("txtTimeEnd");
    if (!clock) return;
    auto& pulse = clock->AddComponent<Pulse>();
    pulse.minAlpha = 1.f;
    pulse.scaleAmount = 0.12f;
    pulse.period = 0.7f;
    pulse.SetEnabled(false);
}

}  // namespace

void BuildGameScene(ql::Engine& engine) {
    SetUpBattleLayers();
    const BattlefieldTheme& theme = BattlefieldThemeFor(PublicClass::level);

    ql::GameObject& camera = BuildCameraRig(engine, theme);

    ql::GameObject& database = engine.CreateObject("database");
    database.AddComponent<monster>();
    database.AddComponent<monsterFx>();
    ItemContent::BuildItemControll(engine, &database);

    ParallaxLayer(engine, "FarRidge", theme, 0, kFarDrift, kFarOrder);
    ParallaxLayer(engine, "NearHills", theme, 1, kHillsDrift, kHillsOrder);
    ql::GameObject& ground = Ground(engine, theme);
    GrowGrass(engine, ground, theme);
    WeatherControll& weather = ChooseWeather(engine, theme);

    ql::GameObject& hud = BuildBattleHud(engine);
    weather.PanelTutorialGame = &BuildTutorialPanel(hud).gameObject();
    ClockAlarm(engine);
    PauseButton(engine);
    BuildCustomShopButton(engine);

    CampingControl& level = LevelController(engine);
    BuildBattleOverlay(engine, level, *camera.GetComponent<CameraFollow>());
    // The boss theme takes over once the boss banner shows.
    level.gameObject().GetComponent<soundCampaingControll>()->BossBanner = level.TextIsBoss.get();
}
