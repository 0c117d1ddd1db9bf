/*
 * Builds the things the heroes' skills show in the world out of plain shapes and particle
 * emitters, with trigger circles where a skill has to hurt. The fire and the explosion are
 * templates: Register hands their builders to the scene registry, and each spawned object
 * schedules its own end. The whirlwind and the red shield are instead made as children of a hero
 * and left inactive for a skill to switch on. The blast and the whirlwind share one collision
 * layer, and Register decides what that layer meets.
 */
#include "content/heroes/HeroSkillEffects.h"

#include <cmath>
#include <vector>

#include "content/heroes/EffectFade.h"
#include "content/heroes/EffectParts.h"
#include "content/heroes/EffectSwirl.h"
#include "hero/ColliderSkillHeroKhien.h"
#include "hero/SkillHitArea.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"

using ql::Color;
using ql::ParticleSystem;
using ql::Vec2;

namespace {

using EffectParts::Child;
using EffectParts::Emitter;

constexpr float kPi = 3.14159265f;
/// In front of the hero (20) and the monsters (15), behind the health bars (40).
constexpr int kFrontOrder = 24;
// Above the monsters (15) but below the hero (20), so a glow drawn here or one step higher does
// not cover the hero.
constexpr int kBackOrder = 18;
/// The skill controller lays the fire 1.5 and the explosions 1.1 below the hero's origin, which in
/// this game is at its feet: their art stands that much higher so that it sits on the ground.
constexpr float kFireLift = 1.5f;
constexpr float kExplosionLift = 1.1f;
/// The whirlwind's reach around the hero's middle.
constexpr float kWhirlwindRadius = 1.45f;
constexpr float kHeroMiddle = 0.95f;
/// The sword hero's blasts: reach and how long they hurt.
constexpr float kBlastRadius = 1.5f;
constexpr float kBlastTime = 0.25f;

// A crescent streak of wind: the front half of a ring of `radius`, `thick` deep, tilted as seen from
// a little above.
void Streak(ql::WorldMesh& m, float radius, float thick, Color c) {
    // The outline goes along the lower arc from angle 0 to 180 degrees and comes back along the
    // upper one. The second loop has to run backwards: it keeps neighbouring points next to each
    // other, where a forward run would jump across the shape.
    std::vector<Vec2> pts;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back({std::cos(a) * radius, -std::sin(a) * radius * 0.28f});
    }
    for (int i = n; i >= 0; --i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(n);
        // The sine makes the streak deepest in the middle and lets it taper at both ends. With
        // radius 0.75 and thick 0.26, the lower edge dips to -0.21 at 90 degrees and this edge
        // stands at 0.05, while at 0 and 180 degrees both lie at height 0.
        pts.push_back({std::cos(a) * radius * 0.86f, -std::sin(a) * radius * 0.28f + thick * std::sin(a)});
    }
    m.Polygon(pts, c, c.WithAlpha(c.a * 0.55f));
    m.Outline(pts, 0.035f, Color::Hex(0x6B4A2B, 0.55f));
}

// ---- the whirlwind's fire ----------------------------------------------------------------------

ql::GameObject& BuildFire(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(HeroSkillEffects::Fire);
    ql::GameObject& flame = Child(root, "Flame", {0.f, kFireLift});
    auto& shape = flame.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& m = shape.Edit();
    m.RadialEllipse({0.f, 0.05f}, {0.7f, 0.2f}, Color::Hex(0xFFB040, 0.75f), Color::Hex(0xB8321E, 0.f), 20);
    // Each tongue is a centre x, a height and a half width. The middle one stands on x -0.17 to
    // 0.27 and peaks at 0.9; all three keep 60 percent of their width at 45 percent of their
    // height, which gives the leaf shape.
    for (auto [x, h, w] : {std::tuple{-0.22f, 0.62f, 0.18f}, std::tuple{0.05f, 0.9f, 0.22f}, std::tuple{0.28f, 0.55f, 0.16f}}) {
        const std::vector<Vec2> tongue{{x - w, 0.f}, {x - w * 0.6f, h * 0.45f}, {x, h}, {x + w * 0.6f, h * 0.45f}, {x + w, 0.f}};
        m.Polygon(tongue, Color::Hex(0xFFE27A, 0.95f), Color::Hex(0xFF6A1E, 0.9f));
    }
    shape.sortingOrder = kBackOrder;
    auto& fade = flame.AddComponent<EffectFade>();
    fade.lifetime = 0.55f;
    fade.startAlpha = 1.f;
    fade.growTo = 1.35f;
    auto& embers = Emitter(root, "Embers", {0.f, kFireLift + 0.2f}, kBackOrder + 1);
    embers.look = ParticleSystem::Look::Spark;
    embers.duration = 0.6f;
    embers.bursts = {{0.f, 3}};
    embers.startLifetime = 0.5f;
    embers.startSpeedMin = 0.8f, embers.startSpeedMax = 2.f;
    embers.direction = 90.f, embers.spread = 50.f;
    embers.startSizeMin = 0.08f, embers.startSizeMax = 0.14f;
    embers.colorOverLife = {{0.f, Color::Hex(0xFFF3A0)}, {1.f, Color::Hex(0xFF5A10, 0.f)}};
    // Must outlast the parts: the flame fades over 0.55 s and the embers are given 0.5 s. Lengthen
    // either and this has to grow too, or the art is cut off.
    e.Destroy(root, 0.6f);
    return root;
}

// ---- the sword hero's explosion ----------------------------------------------------------------

ql::GameObject& BuildExplosion(ql::Engine& e) {
    // One root, three clocks: the hurting area goes after 0.25 s, the ring and the flash fade
    // within 0.45 s, and the root takes the particles with it at 1.3 s.
    ql::GameObject& root = e.CreateObject(HeroSkillEffects::Explosion);
    const Vec2 ground{0.f, kExplosionLift};
    // The blast hurts what it finds in its first moments: its own body and a circle around it,
    // gone before the art has faded.
    ql::GameObject& blast = Child(root, "Blast", ground + Vec2{0.f, 0.8f});
    // The same layer name as in Register, whose collision row lets it meet "Enemy" alone. That
    // keeps the hero who sets off the blast out of its reach.
    blast.SetLayer(ql::Layers::Define(HeroSkillEffects::Layer));
    // A kinematic body is neither pulled by gravity nor pushed by contacts, so the area does not
    // fall away from the art.
    blast.AddComponent<ql::Rigidbody2D>().SetBodyType(ql::BodyType::Kinematic);
    auto& area = blast.AddComponent<ql::CircleCollider2D>();
    area.SetTrigger(true);
    area.SetRadius(kBlastRadius);
    blast.AddComponent<SkillHitArea>();
    // Removes this child only. A monster that walks into the fire after 0.25 s still sees the art
    // but no longer meets this circle.
    e.Destroy(blast, kBlastTime);
    // The shock ring along the ground and the flash above it fade out on their own.
    ql::GameObject& ring = Child(root, "Shock", ground);
    auto& ringShape = ring.AddComponent<ql::ShapeRenderer>();
    // Clear in the centre and bright at the edge, so a filled ellipse reads as a ring. The flash
    // below has it the other way round and reads as a ball of light.
    ringShape.Edit().RadialEllipse({0.f, 0.05f}, {1.5f, 0.32f}, Color::Hex(0xFFD45C, 0.f), Color::Hex(0xFFF4DC, 0.95f), 36);
    ringShape.sortingOrder = kBackOrder;
    auto& ringFade = ring.AddComponent<EffectFade>();
    ringFade.lifetime = 0.45f;
    ringFade.growTo = 2.2f;
    ql::GameObject& flash = Child(root, "Flash", ground + Vec2{0.f, 0.7f});
    auto& flashShape = flash.AddComponent<ql::ShapeRenderer>();
    flashShape.Edit().RadialEllipse({}, {1.2f, 1.4f}, Color::Hex(0xFFFFFF, 0.95f), Color::Hex(0xFF9A2E, 0.f), 32);
    flashShape.sortingOrder = kFrontOrder;
    auto& flashFade = flash.AddComponent<EffectFade>();
    flashFade.lifetime = 0.3f;
    flashFade.growTo = 1.6f;
    // A pillar of fire, sparks and the rubble thrown up.
    auto& fire = Emitter(root, "Fire", ground + Vec2{0.f, 0.3f}, kFrontOrder);
    fire.duration = 1.f;
    fire.bursts = {{0.f, 34}};
    fire.shape = ParticleSystem::Shape::Box;
    fire.shapeBox = {1.2f, 0.2f};
    fire.startLifetime = 0.6f;
    fire.lifetimeVariation = 0.3f;
    fire.startSpeedMin = 2.f, fire.startSpeedMax = 6.f;
    fire.direction = 90.f, fire.spread = 40.f;
    fire.drag = 2.f;
    fire.startSizeMin = 0.35f, fire.startSizeMax = 0.7f;
    fire.colorOverLife = {{0.f, Color::Hex(0xFFFFFF)}, {0.2f, Color::Hex(0xFFE27A, 0.95f)}, {0.55f, Color::Hex(0xFF7A20, 0.85f)},
                          {1.f, Color::Hex(0x5A1E10, 0.f)}};
    // The flames swell while their colour burns down to clear: one that starts at 0.7 ends at
    // about 1.05, so the pillar thins out instead of shrinking.
    fire.sizeOverLife = {{0.f, 0.6f}, {0.3f, 1.f}, {1.f, 1.5f}};
    auto& sparks = Emitter(root, "Sparks", ground + Vec2{0.f, 0.3f}, kFrontOrder + 1);
    sparks.look = ParticleSystem::Look::Spark;
    sparks.duration = 1.f;
    sparks.bursts = {{0.f, 22}};
    sparks.startLifetime = 0.7f;
    sparks.startSpeedMin = 4.f, sparks.startSpeedMax = 9.f;
    // Direction 90 is straight up, and the spread tells the materials apart: the fire stays a
    // pillar at 40, the rubble scatters at 110 and the sparks fly widest at 150.
    sparks.direction = 90.f, sparks.spread = 150.f;
    sparks.gravityModifier = 1.f;
    sparks.startSizeMin = 0.16f, sparks.startSizeMax = 0.28f;
    sparks.colorOverLife = {{0.f, Color::Hex(0xFFFFFF)}, {0.6f, Color::Hex(0xFFD45C)}, {1.f, Color::Hex(0xFF7A20, 0.f)}};
    auto& rubble = Emitter(root, "Rubble", ground + Vec2{0.f, 0.1f}, kFrontOrder);
    rubble.look = ParticleSystem::Look::Square;
    rubble.duration = 1.2f;
    rubble.bursts = {{0.f, 12}};
    rubble.startLifetime = 0.9f;
    rubble.startSpeedMin = 3.f, rubble.startSpeedMax = 6.f;
    rubble.direction = 90.f, rubble.spread = 110.f;
    // Thrown slower than the sparks (3 to 6 against 4 to 9) and pulled down harder (1.6 against
    // 1), which makes the chips look heavy.
    rubble.gravityModifier = 1.6f;
    rubble.spin = 400.f;
    rubble.startSizeMin = 0.1f, rubble.startSizeMax = 0.2f;
    rubble.startColorA = Color::Hex(0x8A6A4A), rubble.startColorB = Color::Hex(0x5A4030);
    // White leaves the two earth browns of the start colours as they are; only the alpha changes,
    // over the last fifth of a chip's life.
    rubble.colorOverLife = {{0.f, ql::Colors::White}, {0.8f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    // The rubble has the longest life, 0.9 s from a burst at time 0, so 1.3 s lets it finish
    // before the root goes.
    e.Destroy(root, 1.3f);
    return root;
}

}  // namespace

namespace HeroSkillEffects {

void Register() {
    const int layer = ql::Layers::Define(Layer);
    const int enemy = ql::Layers::Define("Enemy");
    // Writes the layer's whole row, itself included, so a pair set for it earlier is overwritten.
    // A new kind of target needs its layer let in here.
    for (int l = 0; l < ql::Layers::Count; ++l) ql::CollisionMatrix::SetCollides(layer, l, l == enemy);
    ql::SceneRegistry::RegisterTemplate(Fire, BuildFire);
    ql::SceneRegistry::RegisterTemplate(Explosion, BuildExplosion);
}

ql::GameObject& BuildWhirlwind(ql::GameObject& hero) {
    ql::GameObject& root = Child(hero, "LocXoayKhien", {0.f, kHeroMiddle});
    root.SetLayer(ql::Layers::Define(Layer));
    auto& body = root.AddComponent<ql::Rigidbody2D>();
    body.SetBodyType(ql::BodyType::Kinematic);
    auto& area = root.AddComponent<ql::CircleCollider2D>();
    area.SetTrigger(true);
    area.SetRadius(kWhirlwindRadius);
    auto& whirl = root.AddComponent<ColliderSkillHeroKhien>();
    // A template name, not an object: Register must have run before a fire can be spawned by it.
    whirl.EffectLocXoayHeroKhien = Fire;

    // A funnel of wind: a dusty column, and streaks of wind at five heights that spin round it.
    auto& column = root.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& c = column.Edit();
    c.RadialEllipse({0.f, 0.1f}, {1.55f, 1.6f}, Color::Hex(0xFFE9A8, 0.5f), Color::Hex(0xE0A040, 0.f), 36);
    // The root sits at the hero's middle, so taking kHeroMiddle off again leads back to the feet:
    // -0.95 + 0.05 lays this disc 0.05 above the ground.
    c.RadialEllipse({0.f, -kHeroMiddle + 0.05f}, {1.7f, 0.34f}, Color::Hex(0xC9A46A, 0.15f), Color::Hex(0x8A6A4A, 0.8f), 32);
    column.sortingOrder = kBackOrder;
    auto& swirl = root.AddComponent<EffectSwirl>();
    swirl.turnsPerSecond = 2.6f;
    const char* names[5] = {"Band0", "Band1", "Band2", "Band3", "Band4"};
    for (int i = 0; i < 5; ++i) {
        // Each band is 0.45 higher and 0.16 wider than the one below. Band 0 lies at -0.8 with
        // radius 0.75 and band 4 at 1.0 with radius 1.39, which makes the funnel and still keeps
        // it inside the hurting radius of 1.45.
        const float y = -0.8f + 0.45f * static_cast<float>(i);
        const float radius = 0.75f + 0.16f * static_cast<float>(i);
        ql::GameObject& band = Child(root, names[i], {0.f, y});
        auto& shape = band.AddComponent<ql::ShapeRenderer>();
        Streak(shape.Edit(), radius, 0.26f, i % 2 ? Color::Hex(0xFFF4DC, 0.95f) : Color::Hex(0xFFC23A, 0.95f));
        shape.sortingOrder = kFrontOrder;
        // The swirl points at the bands without owning them; they are children of the same root,
        // so they go when it goes.
        swirl.bands.emplace_back(&band);
    }
    auto& dust = Emitter(root, "Dust", {0.f, -kHeroMiddle + 0.1f}, kFrontOrder);
    dust.looping = true;
    dust.rateOverTime = 40.f;
    dust.shape = ParticleSystem::Shape::Box;
    dust.shapeBox = {2.4f, 0.2f};
    dust.startLifetime = 0.8f;
    dust.startSpeedMin = 1.5f, dust.startSpeedMax = 3.2f;
    dust.direction = 90.f, dust.spread = 50.f;
    dust.drag = 1.2f;
    dust.look = ParticleSystem::Look::Spark;
    dust.startSizeMin = 0.14f, dust.startSizeMax = 0.26f;
    dust.startColorA = Color::Hex(0xFFF4DC), dust.startColorB = Color::Hex(0xF6C453);
    dust.colorOverLife = {{0.f, Color(1, 1, 1, 0)}, {0.2f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    // 40 a second with a life of 0.8 s settle at about 32 at once, so the cap is not reached in
    // steady running. Raise the rate or the life and it may start to bind.
    dust.maxParticles = 60;
    // Circle, dust and bands all hang on this root, so one switch starts and stops the whole
    // whirlwind.
    root.SetActive(false);
    return root;
}

// Art only: unlike the whirlwind it gets no body and no collider here, so showing it does not by
// itself stop a blow.
ql::GameObject& BuildRedShield(ql::GameObject& hero) {
    ql::GameObject& root = Child(hero, "SkeletonKhienDo", {0.f, kHeroMiddle});
    auto& dome = root.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& m = dome.Edit();
    m.RadialEllipse({}, {1.15f, 1.35f}, Color::Hex(0xFF6A5A, 0.12f), Color::Hex(0xE0243A, 0.55f), 40);
    std::vector<Vec2> rim;
    // The points lie on the dome's own ellipse (1.15 by 1.35) in as many steps as its fill has, so
    // the rim sits on the edge. The last is at 351 degrees, which avoids doubling the first.
    for (int i = 0; i < 40; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / 40.f;
        rim.push_back({std::cos(a) * 1.15f, std::sin(a) * 1.35f});
    }
    m.Outline(rim, 0.07f, Color::Hex(0xFFB0A0, 0.95f));
    // A crest of the shield bearer's colours across the front.
    for (float y : {-0.45f, 0.f, 0.45f}) {
        // Half the dome's width at height y, from the ellipse equation, so the bar ends on the
        // rim. At 0.45 that is the root of 1 - 0.2025 / 1.8225, about 0.943, times 1.15, or 1.08.
        // The max keeps a y beyond 1.35 from putting a negative number under the root.
        const float half = std::sqrt(std::max(0.f, 1.f - (y * y) / (1.35f * 1.35f))) * 1.15f;
        m.Line({-half, y}, {half, y}, 0.025f, Color::Hex(0xFFD45C, 0.45f));
    }
    m.Line({0.f, -1.35f}, {0.f, 1.35f}, 0.025f, Color::Hex(0xFFD45C, 0.45f));
    dome.sortingOrder = kFrontOrder;
    // This swirl is given no bands; it is here for the pulse.
    auto& swirl = root.AddComponent<EffectSwirl>();
    swirl.pulse = 0.04f;
    swirl.pulseRate = 1.6f;
    auto& motes = Emitter(root, "Motes", {}, kFrontOrder + 1);
    motes.looping = true;
    motes.rateOverTime = 14.f;
    motes.shape = ParticleSystem::Shape::Circle;
    motes.shapeRadius = 1.1f;
    motes.startLifetime = 0.9f;
    motes.startSpeedMin = 0.3f, motes.startSpeedMax = 0.8f;
    motes.direction = 90.f, motes.spread = 40.f;
    motes.startSizeMin = 0.08f, motes.startSizeMax = 0.14f;
    motes.startColorA = Color::Hex(0xFFD0C0), motes.startColorB = Color::Hex(0xFF6A5A);
    motes.colorOverLife = {{0.f, Color(1, 1, 1, 0)}, {0.3f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    motes.maxParticles = 40;
    root.SetActive(false);
    return root;
}

}  // namespace HeroSkillEffects
