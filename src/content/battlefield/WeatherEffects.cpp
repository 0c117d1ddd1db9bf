/*
 * Builds the particle weather that hangs before the battlefield and files it under template names.
 * RegisterWeatherTemplates hands the builder functions to the scene registry. A builder makes a
 * root, adds one or two emitters through Emitter and tunes them by hand; rain and snow also get a
 * cloud cover from StormSky, while leaves, fog and embers leave the sky open. Speed, lifetime and
 * start position work together to carry particles across the view, so a change to one usually
 * calls for a change to the others.
 */
#include "content/battlefield/WeatherEffects.h"

#include "content/battlefield/StormSky.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"

namespace {
using ql::Color;
using ql::ParticleSystem;

/// Drawn over the whole battlefield but under the HUD.
constexpr int kWeatherOrder = 60;
/// The view is 16.6 × 9.34 units; emitters span a little more so particles cover it while the
/// camera moves.
constexpr float kSpanX = 26.f;
// Half of the 9.34-unit view is 4.67, so particles born here start almost a unit above the visible
// edge and drift in instead of popping up.
constexpr float kTopY = 5.6f;

// Makes a child of `root` at a local offset, so the emitter moves with the weather. Only the order
// and the box shape are set here; the caller must still give the box its size.
ParticleSystem& Emitter(ql::Engine& e, ql::GameObject& root, const char* name, ql::Vec2 at) {
    ql::GameObject& go = e.CreateObject(name, &root);
    go.transform().SetLocalPosition(at);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.sortingOrder = kWeatherOrder;
    ps.shape = ParticleSystem::Shape::Box;
    return ps;
}

ql::GameObject& Rain(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject("WeatherRain");
    auto& drops = Emitter(e, root, "Drops", {1.5f, kTopY});
    drops.shapeBox = {kSpanX, 0.2f};
    drops.look = ParticleSystem::Look::Spark;
    drops.rateOverTime = 150.f;
    drops.maxParticles = 260;
    // Steep fall, slightly to the left. The slowest drop covers 15 × 0.75 = 11.25 units, about 11
    // of them down, so it passes the lower edge at -4.67 before it dies. It drifts about 2.5 left
    // on the way, which the 1.5 offset to the right partly makes up for.
    drops.direction = -103.f;
    drops.spread = 4.f;
    drops.startSpeedMin = 15.f;
    drops.startSpeedMax = 18.f;
    drops.startLifetime = 0.75f;
    drops.startSizeMin = 0.05f;
    drops.startSizeMax = 0.08f;
    drops.startColorA = Color{0.78f, 0.86f, 1.f, 0.55f};
    drops.startColorB = Color{0.9f, 0.95f, 1.f, 0.8f};
    // A grey veil over the light, so rain darkens the field a little.
    auto& veil = Emitter(e, root, "Veil", {0.f, 0.f});
    veil.shapeBox = {18.f, 8.f};
    veil.look = ParticleSystem::Look::SoftDot;
    // Three a second living 6 s keep about 18 blobs overlapping; that is why a single one has an
    // alpha of just 0.08.
    veil.rateOverTime = 3.f;
    veil.startSpeedMin = veil.startSpeedMax = 0.2f;
    veil.direction = 180.f;
    veil.startLifetime = 6.f;
    veil.startSizeMin = 6.f;
    veil.startSizeMax = 9.f;
    veil.startColorA = veil.startColorB = Color{0.35f, 0.4f, 0.5f, 0.08f};
    veil.colorOverLife = {{0.f, Color{1, 1, 1, 0}}, {0.3f, ql::Colors::White}, {0.7f, ql::Colors::White}, {1.f, Color{1, 1, 1, 0}}};
    veil.sortingOrder = kWeatherOrder - 1;
    veil.worldSpace = false;  // the veil hangs in front of the view, whatever the camera does
    // The storm cover brings the thunder, which strikes by the template name "ThunderBolt".
    StormSky::AddCover(e, root, true);
    return root;
}

ql::GameObject& Snow(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject("WeatherSnow");
    auto& flakes = Emitter(e, root, "Flakes", {1.f, kTopY});
    flakes.shapeBox = {kSpanX, 0.2f};
    flakes.look = ParticleSystem::Look::SoftDot;
    flakes.rateOverTime = 45.f;
    flakes.direction = -95.f;
    flakes.spread = 30.f;
    flakes.startSpeedMin = 0.9f;
    flakes.startSpeedMax = 1.6f;
    // Long life for a slow fall: 0.9 to 1.6 units a second give 7 to 13 units of travel. The
    // slowest flakes end inside the view, so the fade over the last tenth hides their end.
    flakes.startLifetime = 8.f;
    flakes.startSizeMin = 0.06f;
    flakes.startSizeMax = 0.16f;
    flakes.startColorA = Color{1, 1, 1, 0.75f};
    flakes.startColorB = Color{0.9f, 0.95f, 1.f, 0.95f};
    flakes.colorOverLife = {{0.f, Color{1, 1, 1, 0}}, {0.08f, ql::Colors::White}, {0.9f, ql::Colors::White}, {1.f, Color{1, 1, 1, 0}}};
    StormSky::AddCover(e, root, false);
    return root;
}

ql::GameObject& Leaves(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject("WeatherLeaves");
    // Leaves blow left at -120 degrees, half a unit sideways for each unit flown, so the emitter
    // sits 4 units to the right.
    auto& leaves = Emitter(e, root, "Leaves", {4.f, kTopY});
    leaves.shapeBox = {kSpanX, 0.2f};
    leaves.look = ParticleSystem::Look::Square;
    leaves.rateOverTime = 9.f;
    leaves.direction = -120.f;
    leaves.spread = 25.f;
    leaves.startSpeedMin = 1.2f;
    leaves.startSpeedMax = 2.f;
    leaves.startLifetime = 7.f;
    leaves.startSizeMin = 0.1f;
    leaves.startSizeMax = 0.18f;
    leaves.spin = 220.f;
    leaves.startColorA = Color::Hex(0xE9A63B, 0.95f);
    leaves.startColorB = Color::Hex(0x8DBE4A, 0.95f);
    leaves.colorOverLife = {{0.f, Color{1, 1, 1, 0}}, {0.06f, ql::Colors::White}, {0.9f, ql::Colors::White}, {1.f, Color{1, 1, 1, 0}}};
    return root;
}

ql::GameObject& Fog(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject("WeatherFog");
    auto& banks = Emitter(e, root, "Banks", {0.f, -2.2f});
    banks.shapeBox = {kSpanX, 1.6f};
    banks.look = ParticleSystem::Look::SoftDot;
    banks.rateOverTime = 6.f;
    // Just above the 6 × 9 = 54 banks that the rate alone keeps alive.
    banks.maxParticles = 60;
    banks.direction = 180.f;
    banks.spread = 20.f;
    banks.startSpeedMin = 0.15f;
    banks.startSpeedMax = 0.45f;
    banks.startLifetime = 9.f;
    banks.startSizeMin = 2.5f;
    banks.startSizeMax = 4.5f;
    banks.startColorA = Color{0.85f, 0.9f, 0.95f, 0.22f};
    banks.startColorB = Color{0.75f, 0.82f, 0.88f, 0.3f};
    banks.colorOverLife = {{0.f, Color{1, 1, 1, 0}}, {0.25f, ql::Colors::White}, {0.75f, ql::Colors::White}, {1.f, Color{1, 1, 1, 0}}};
    banks.bursts = {{0.f, 24}};  // the field starts misty instead of clearing up for seconds
    return root;
}

ql::GameObject& Embers(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject("WeatherEmbers");
    auto& embers = Emitter(e, root, "Embers", {0.f, -4.4f});
    embers.shapeBox = {kSpanX, 0.3f};
    embers.look = ParticleSystem::Look::SoftDot;
    embers.rateOverTime = 14.f;
    embers.direction = 95.f;
    embers.spread = 40.f;
    embers.startSpeedMin = 0.6f;
    embers.startSpeedMax = 1.4f;
    // Negative gravity lifts the embers, so they speed up as they rise.
    embers.gravityModifier = -0.03f;
    embers.startLifetime = 7.f;
    embers.startSizeMin = 0.05f;
    embers.startSizeMax = 0.12f;
    embers.startColorA = Color::Hex(0xFFB35A, 0.95f);
    embers.startColorB = Color::Hex(0xFF6A2A, 0.9f);
    embers.colorOverLife = {{0.f, Color{1, 1, 1, 0}}, {0.1f, ql::Colors::White}, {0.8f, ql::Colors::White}, {1.f, Color{1, 1, 1, 0}}};
    auto& ash = Emitter(e, root, "Ash", {1.f, kTopY});
    ash.shapeBox = {kSpanX, 0.2f};
    ash.look = ParticleSystem::Look::Square;
    ash.rateOverTime = 10.f;
    ash.direction = -100.f;
    ash.spread = 30.f;
    ash.startSpeedMin = 0.5f;
    ash.startSpeedMax = 1.0f;
    ash.spin = 90.f;
    ash.startLifetime = 10.f;
    ash.startSizeMin = 0.04f;
    ash.startSizeMax = 0.08f;
    ash.startColorA = ash.startColorB = Color{0.6f, 0.58f, 0.56f, 0.7f};
    return root;
}
}  // namespace

void RegisterWeatherTemplates() {
    ql::SceneRegistry::RegisterTemplate("WeatherRain", Rain);
    ql::SceneRegistry::RegisterTemplate("WeatherSnow", Snow);
    ql::SceneRegistry::RegisterTemplate("WeatherLeaves", Leaves);
    ql::SceneRegistry::RegisterTemplate("WeatherFog", Fog);
    ql::SceneRegistry::RegisterTemplate("WeatherEmbers", Embers);
    // Belongs with the weathers because the rain's sky names this template.
    StormSky::RegisterThunderBolt();
}
