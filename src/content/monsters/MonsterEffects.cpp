/*
 * Builds the four monster effects as small object trees and registers their builders under the
 * names the header gives. Each builder creates a root, hangs particle emitters below it through
 * Emitter, adds drawn shapes where it needs them, and returns the root. Blood and Explosion
 * schedule the end of their root while being built, Dust leaves its timing to an EffectFade on the
 * root, and Freeze sets no end at all. Sorting orders are offsets from kEffectOrder, which settles
 * what covers what inside an effect.
 */
#include "content/monsters/MonsterEffects.h"

#include <algorithm>

#include "content/heroes/EffectFade.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/ShapeRenderer.h"

using ql::Color;
using ql::ParticleSystem;

namespace {

// Makes a child of the effect's root whose emitter is set for one-shot use. With looping off and a
// rate of 0 it emits nothing by itself, so every builder has to add bursts or, as Freeze does,
// turn looping and the rate back on.
ParticleSystem& Emitter(ql::GameObject& parent, const char* name, ql::Vec2 at) {
    ql::GameObject& go = parent.engine().CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.looping = false;
    ps.rateOverTime = 0.f;
    ps.sortingOrder = MonsterEffects::kEffectOrder;
    return ps;
}

ql::GameObject& BuildBlood(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(MonsterEffects::Blood);
    auto& spray = Emitter(root, "Spray", {0.f, 0.75f});
    spray.look = ParticleSystem::Look::Disc;
    spray.duration = 0.6f;
    // The whole spray leaves in a single burst at time 0; there is no steady emission behind it.
    spray.bursts = {{0.f, 16}};
    spray.startLifetime = 0.55f;
    spray.lifetimeVariation = 0.3f;
    spray.startSpeedMin = 1.6f, spray.startSpeedMax = 3.8f;
    spray.direction = 90.f, spray.spread = 150.f;
    spray.gravityModifier = 1.1f;
    spray.startSizeMin = 0.07f, spray.startSizeMax = 0.15f;
    spray.startColorA = Color::Hex(0xD81E34), spray.startColorB = Color::Hex(0x7A0C18);
    spray.colorOverLife = {{0.f, ql::Colors::White}, {0.75f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    spray.sizeOverLife = {{0.f, 1.f}, {1.f, 0.6f}};
    // A few large, slow, half-transparent puffs that spread while they fade, giving the small fast
    // drops a soft body. They start at the same height as the spray.
    auto& mist = Emitter(root, "Mist", {0.f, 0.75f});
    mist.duration = 0.5f;
    mist.bursts = {{0.f, 5}};
    mist.startLifetime = 0.35f;
    mist.startSpeedMin = 0.3f, mist.startSpeedMax = 0.9f;
    mist.spread = 360.f;
    mist.startSizeMin = 0.3f, mist.startSizeMax = 0.5f;
    mist.startColorA = Color::Hex(0xB01628, 0.55f), mist.startColorB = Color::Hex(0x6A0A16, 0.4f);
    mist.colorOverLife = {{0.f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    mist.sizeOverLife = {{0.f, 0.6f}, {1.f, 1.5f}};
    // Gone as soon as its last drop has faded.
    e.Destroy(root, std::max(spray.PlayOutTime(), mist.PlayOutTime()));
    return root;
}

// Made for scale 5: everything is in the object's space, so the puff grows with it.
ql::GameObject& BuildDust(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(MonsterEffects::Dust);
    auto& puff = root.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& m = puff.Edit();
    // The centre height equals the vertical radius, so the ellipse rests exactly on y = 0, the
    // ground line. At scale 5 it is 2 * 0.16 * 5 = 1.6 units wide.
    m.RadialEllipse({0.f, 0.035f}, {0.16f, 0.035f}, Color::Hex(0xD8C6A4, 0.7f), Color::Hex(0xB59E7C, 0.f), 24);
    // One below the order Emitter gives the puffs, so they are drawn over the ground ellipse.
    puff.sortingOrder = MonsterEffects::kEffectOrder - 1;
    auto& fade = root.AddComponent<EffectFade>();
    fade.lifetime = 0.6f;
    fade.startAlpha = 0.9f;
    fade.growTo = 1.5f;
    auto& ps = Emitter(root, "Puffs", {0.f, 0.02f});
    ps.worldSpace = false;
    ps.duration = 0.6f;
    ps.bursts = {{0.f, 9}};
    ps.startLifetime = 0.55f;
    ps.lifetimeVariation = 0.3f;
    ps.startSpeedMin = 0.08f, ps.startSpeedMax = 0.28f;
    ps.direction = 90.f, ps.spread = 170.f;
    ps.drag = 2.5f;
    ps.shape = ParticleSystem::Shape::Box;
    ps.shapeBox = {0.2f, 0.01f};
    // Small because of the scale: at 5 these sizes come to 0.2 to 0.4 world units, and the speeds
    // above to 0.4 to 1.4 units per second.
    ps.startSizeMin = 0.04f, ps.startSizeMax = 0.08f;
    ps.startColorA = Color::Hex(0xD9C3A0, 0.85f), ps.startColorB = Color::Hex(0xA99070, 0.7f);
    ps.colorOverLife = {{0.f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    ps.sizeOverLife = {{0.f, 0.7f}, {1.f, 2.f}};
    return root;
}

// The looping flakes never run dry and nothing here destroys the root, so whoever shows this
// effect must also remove it.
ql::GameObject& BuildFreeze(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(MonsterEffects::Freeze);
    auto& ice = root.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& m = ice.Edit();
    // A cluster of ice prisms about 1 wide, centred on the object.
    const Color face = Color::Hex(0xBFEFFF, 0.42f), deep = Color::Hex(0x5FB8F0, 0.5f), rim = Color::Hex(0xEFFBFF, 0.85f);
    // The prisms overlap on purpose: the first reaches x = -0.05 while the second starts at -0.18.
    // As the fills are translucent, the shared strips look denser, like thicker ice.
    const std::vector<std::vector<ql::Vec2>> prisms = {
        {{-0.5f, -0.8f}, {-0.42f, 0.35f}, {-0.2f, 0.62f}, {-0.05f, 0.3f}, {-0.1f, -0.8f}},
        {{-0.18f, -0.8f}, {-0.12f, 0.55f}, {0.08f, 0.85f}, {0.26f, 0.5f}, {0.22f, -0.8f}},
        {{0.12f, -0.8f}, {0.2f, 0.2f}, {0.38f, 0.45f}, {0.5f, 0.15f}, {0.46f, -0.8f}},
    };
    // Fill and rim are added prism by prism, so a later prism's fill also tints the rim of the one
    // behind it.
    for (const auto& p : prisms) {
        m.Polygon(p, face, deep);
        m.Outline(p, 0.025f, rim);
    }
    // The two highlights come after all the prisms, because shapes added later lie on top.
    m.Line({-0.3f, 0.2f}, {-0.22f, -0.4f}, 0.03f, Color(1, 1, 1, 0.6f));
    m.Line({0.04f, 0.5f}, {0.1f, -0.2f}, 0.03f, Color(1, 1, 1, 0.6f));
    ice.sortingOrder = MonsterEffects::kEffectOrder - 5;
    auto& flakes = Emitter(root, "Flakes", {0.f, 0.f});
    // Keeps the flakes in the block's own space, so they move along with it instead of trailing
    // behind.
    flakes.worldSpace = false;
    flakes.looping = true;
    // At 10 flakes a second, each living about 1 second, roughly 10 are in view at any time.
    flakes.rateOverTime = 10.f;
    flakes.shape = ParticleSystem::Shape::Box;
    flakes.shapeBox = {1.f, 1.4f};
    flakes.startLifetime = 1.f;
    flakes.startSpeedMin = 0.05f, flakes.startSpeedMax = 0.25f;
    flakes.spread = 360.f;
    flakes.look = ParticleSystem::Look::Spark;
    flakes.startSizeMin = 0.08f, flakes.startSizeMax = 0.14f;
    // Alpha starts and ends at 0. Flakes appear all the time, so without this they would visibly
    // pop in and out.
    flakes.colorOverLife = {{0.f, Color(1, 1, 1, 0)}, {0.3f, Color::Hex(0xF2FCFF)}, {1.f, Color::Hex(0x9FE2FF, 0.f)}};
    return root;
}

ql::GameObject& BuildExplosion(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(MonsterEffects::Explosion);
    // The flash fades and goes on its own; the particles play out after it.
    ql::GameObject& flashObject = e.CreateObject("Flash", &root);
    // The fade sits on a child here, not on the root as in Dust, so the end of the flash at 0.35
    // seconds does not take the emitters with it.
    auto& flash = flashObject.AddComponent<ql::ShapeRenderer>();
    flash.Edit().RadialEllipse({0.f, 0.6f}, {1.4f, 1.2f}, Color::Hex(0xFFF6C0, 0.95f), Color::Hex(0xFF8A20, 0.f), 32);
    flash.sortingOrder = MonsterEffects::kEffectOrder + 1;
    auto& fade = flashObject.AddComponent<EffectFade>();
    fade.lifetime = 0.35f;
    fade.growTo = 1.8f;
    auto& fire = Emitter(root, "Fire", {0.f, 0.5f});
    fire.duration = 1.f;
    fire.bursts = {{0.f, 40}};
    fire.startLifetime = 0.7f;
    fire.lifetimeVariation = 0.35f;
    fire.startSpeedMin = 2.f, fire.startSpeedMax = 6.5f;
    fire.spread = 360.f;
    fire.drag = 2.f;
    // A negative modifier turns gravity round, so the flames drift upwards; the sparks below use a
    // positive one and fall.
    fire.gravityModifier = -0.1f;
    fire.startSizeMin = 0.4f, fire.startSizeMax = 0.8f;
    fire.colorOverLife = {{0.f, Color::Hex(0xFFF3A0)}, {0.3f, Color::Hex(0xFF9A2E, 0.95f)}, {0.65f, Color::Hex(0xB8321E, 0.7f)},
                          {1.f, Color::Hex(0x3A2A2A, 0.f)}};
    fire.sizeOverLife = {{0.f, 0.5f}, {0.3f, 1.f}, {1.f, 1.6f}};
    auto& sparks = Emitter(root, "Sparks", {0.f, 0.5f});
    sparks.look = ParticleSystem::Look::Spark;
    sparks.duration = 1.f;
    sparks.bursts = {{0.f, 30}};
    sparks.startLifetime = 0.8f;
    sparks.startSpeedMin = 4.f, sparks.startSpeedMax = 9.f;
    sparks.spread = 360.f;
    sparks.gravityModifier = 0.8f;
    sparks.startSizeMin = 0.18f, sparks.startSizeMax = 0.3f;
    sparks.colorOverLife = {{0.f, Color::Hex(0xFFF6B0)}, {0.6f, Color::Hex(0xFFB030)}, {1.f, Color::Hex(0xE04010, 0.f)}};
    auto& smoke = Emitter(root, "Smoke", {0.f, 0.6f});
    smoke.duration = 1.6f;
    // The smoke starts 0.05 seconds late and reaches full alpha at 0.15 of its life, about 0.26
    // seconds in (0.05 + 0.15 * 1.4), which lets the fire be seen first.
    smoke.bursts = {{0.05f, 14}};
    smoke.startLifetime = 1.4f;
    smoke.startSpeedMin = 0.5f, smoke.startSpeedMax = 1.8f;
    smoke.spread = 200.f;
    smoke.drag = 1.2f;
    smoke.gravityModifier = -0.06f;
    smoke.startSizeMin = 0.6f, smoke.startSizeMax = 1.1f;
    smoke.startColorA = Color::Hex(0x4A3C36, 0.7f), smoke.startColorB = Color::Hex(0x2A2222, 0.6f);
    smoke.colorOverLife = {{0.f, Color(1, 1, 1, 0)}, {0.15f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    smoke.sizeOverLife = {{0.f, 0.6f}, {1.f, 2.f}};
    // Puts the smoke behind fire and sparks; the flash, at kEffectOrder + 1, covers them all.
    smoke.sortingOrder = MonsterEffects::kEffectOrder - 1;
    // A fixed time that has to outlast the slowest emitter. The smoke ends near 0.05 + 1.4 = 1.45
    // seconds before lifetime variation, so raise this when lengthening it.
    e.Destroy(root, 2.f);
    return root;
}

}  // namespace

// Passes the builder functions, not finished objects, so no effect exists after this call. It has
// to run before any of these names is spawned.
void MonsterEffects::Register() {
    ql::SceneRegistry::RegisterTemplate(Blood, BuildBlood);
    ql::SceneRegistry::RegisterTemplate(Dust, BuildDust);
    ql::SceneRegistry::RegisterTemplate(Freeze, BuildFreeze);
    ql::SceneRegistry::RegisterTemplate(Explosion, BuildExplosion);
}
