/*
 * Builds the hero's shots, area effects and hit flashes as named templates: Register puts one
 * builder function per name into the scene registry. Flying shots start from ShotBody, which turns
 * a ShotDef into a body, trigger, hit detector and lifetime, and each builder then adds its
 * drawing. Effects that land have no flying body; they combine short-lived emitters and fading
 * drawings, mostly with a damage area that goes away before the visuals do. The pieces meet by
 * name: a shot carries the template name of its impact, and the arrow rain carries that of its
 * tail. Timings inside a builder depend on each other, so bursts, particle lifetimes, fades and
 * the final Destroy have to be changed together.
 */
#include "content/heroes/HeroProjectiles.h"

#include <cmath>
#include <functional>
#include <vector>

#include "content/heroes/EffectFade.h"
#include "content/heroes/EffectParts.h"
#include "content/heroes/EffectSwirl.h"
#include "content/heroes/HeroSkillEffects.h"
#include "hero/ColliderHeroCung.h"
#include "hero/ColliderHeroPhep.h"
#include "hero/ColliderHeroSung.h"
#include "hero/ControlSpeedMuaDan.h"
#include "hero/EffectVienDan.h"
#include "hero/HeroShotLife.h"
#include "hero/LoopMuiTen.h"
#include "hero/SkillHitArea.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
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

/// Shots fly just in front of the hero (20) and the monsters (15); area effects stand in front
/// and behind.
constexpr int kShotOrder = 22;
// Emitters and drawings meant to cover another front part use this plus one, so 25 is taken as
// well.
constexpr int kFrontOrder = 24;
// Still above the monsters' 15: a back part is hidden by the hero at 20 but drawn over the
// monsters.
constexpr int kBackOrder = 18;
/// The area effects that land where the hero stands are laid at its feet; the strikes come down
/// from this far above their point to the ground this far below it.
constexpr float kStrikeDrop = 2.6f;
// The falling volleys have speeds and lifetimes tuned to this height: a tracer at 20 units a
// second living 0.36 s covers 7.2, just enough to reach the ground. Raising it alone would make
// them vanish in mid-air.
constexpr float kSkyAbove = 7.f;

// Gives the object a mesh of its own to draw into. Call it once per object and add further shapes
// through the returned reference, since a second call would add a second renderer.
ql::WorldMesh& Art(ql::GameObject& go, int order) {
    auto& shape = go.AddComponent<ql::ShapeRenderer>();
    shape.sortingOrder = order;
    return shape.Edit();
}

// The same drawing on every copy of a template whose look never varies: `draw` fills it once, the
// first time, and each copy gets that mesh (the shots and impacts come by the hundred a second).
// `mesh` as the drawing of `go`.
void UseArt(ql::GameObject& go, int order, const ql::WorldMesh& mesh) {
    // Counterpart of Art for a finished mesh: the drawing is set whole, so the caller gets nothing
    // back to edit.
    auto& shape = go.AddComponent<ql::ShapeRenderer>();
    shape.sortingOrder = order;
    shape.SetMesh(mesh);
}

// The static mesh exists once per Draw type. Each lambda has its own type, so each call site keeps
// its own drawing; two plain functions of the same signature would share one type, and the second
// would show the first one's mesh.
template <class Draw>
void SharedArt(ql::GameObject& go, int order, Draw draw) {
    // Runs on the first call only, so whatever `draw` captures is frozen at its first values.
    // Anything that differs from copy to copy must go through Art instead.
    static const ql::WorldMesh mesh = [&] {
        ql::WorldMesh m;
        draw(m);
        return m;
    }();
    UseArt(go, order, mesh);
}

// A trail of soft dots left behind in the world as the shot flies.
void Trail(ql::GameObject& shot, Color head, Color tail, float size, float rate) {
    // One order below the shot puts the dots at 21: behind the shot, yet still in front of the
    // hero.
    auto& t = Emitter(shot, "Trail", {}, kShotOrder - 1);
    t.looping = true;
    t.rateOverTime = rate;
    t.startLifetime = 0.22f;
    t.startSpeedMin = 0.f, t.startSpeedMax = 0.2f;
    t.spread = 360.f;
    t.startSizeMin = size * 0.7f, t.startSizeMax = size;
    t.colorOverLife = {{0.f, head}, {1.f, tail}};
    t.sizeOverLife = {{0.f, 1.f}, {1.f, 0.3f}};
    // Living dots number about rate × lifetime: the densest trail here, 45 a second for 0.22 s,
    // keeps about 10 alive. A much higher rate or longer life would run into this cap and thin the
    // trail.
    t.maxParticles = 16;
}

// Chooses which collider component ShotBody attaches: Cung for the two arrows, Phep for the magic
// ball and the bolt, Sung for the two bullets.
enum class Detector { Cung, Phep, Sung };

// The builders fill this by position, so the field order is part of the contract. Swapping the two
// neighbouring bools, or the two names, would still compile and quietly change how every shot
// behaves.
struct ShotDef {
    const char* name;
    /// The trigger box, along the flight; `reach` more of it hangs below the shot, so that a
    /// shot fired level from the hero's chest still meets the short monsters it flies over.
    Vec2 box;
    float reach;
    // Seconds, handed to HeroShotLife. Shots get no Destroy call of their own in their builders,
    // unlike the area effects.
    float lifetime;
    // Off for the heavy bullet and the skill arrow, which are meant to carry on through the
    // monsters they hit.
    bool stopOnMonster;
    bool stopOnGround;
    // Template name of the hit effect, which has to match a name given to RegisterTemplate. Null
    // is accepted and means none.
    const char* impact;
    Detector detector;
};

// The flying part every shot shares: a body that ignores gravity, a trigger box along its
// flight (+x), the hit detector and the lifetime.
ql::GameObject& ShotBody(ql::Engine& e, const ShotDef& d) {
    // The builders draw directly on this root, so art and trigger box share one origin and move
    // together.
    ql::GameObject& root = e.CreateObject(d.name);
    root.SetLayer(ql::Layers::Define(HeroProjectiles::Layer));
    auto& body = root.AddComponent<ql::Rigidbody2D>();
    body.SetGravityScale(0.f);
    body.SetConstraints(ql::BodyConstraints::FreezeRotation);
    auto& box = root.AddComponent<ql::BoxCollider2D>();
    // The box grows by `reach` and its centre drops by half of that, so the top edge stays put and
    // only the bottom moves down. For the bullet, 0.24 + 1.1 gives a height of 1.34 centred at
    // -0.55, which spans from 0.12 above the shot to 1.22 below it.
    box.SetSize({d.box.x, d.box.y + d.reach});
    box.SetOffset({0.f, -d.reach * 0.5f});
    box.SetTrigger(true);
    // There is no default case: a new Detector value without a line here would give a shot that
    // flies but has no hit detector.
    switch (d.detector) {
        case Detector::Cung: root.AddComponent<ColliderHeroCung>(); break;
        case Detector::Phep: root.AddComponent<ColliderHeroPhep>(); break;
        case Detector::Sung: root.AddComponent<ColliderHeroSung>(); break;
    }
    auto& life = root.AddComponent<HeroShotLife>();
    life.lifetime = d.lifetime;
    life.stopOnMonster = d.stopOnMonster;
    life.stopOnGround = d.stopOnGround;
    life.impact = d.impact ? d.impact : "";
    return root;
}

// The damage area of an effect that lands: every monster inside in its first `hurtFor` seconds
// takes the hero's normal hit once.
void DamageBox(ql::GameObject& root, Vec2 center, Vec2 size, float hurtFor) {
    // The area is a separate child so that it can be destroyed after `hurtFor` while the root goes
    // on showing its particles and fades. `hurtFor` should therefore stay below the root's own
    // lifetime.
    ql::GameObject& area = Child(root, "DamageArea", center);
    // Uses the skill effects' layer, not the shots' layer, so the collision rules set in Register
    // do not apply to it.
    area.SetLayer(ql::Layers::Define(HeroSkillEffects::Layer));
    area.AddComponent<ql::Rigidbody2D>().SetBodyType(ql::BodyType::Kinematic);
    auto& box = area.AddComponent<ql::BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(true);
    area.AddComponent<SkillHitArea>();
    root.engine().Destroy(area, hurtFor);
}

// Round version of DamageBox, with the same layer, kinematic body and timed removal. Keep the two
// in step when changing how areas deal damage.
void DamageCircle(ql::GameObject& root, Vec2 center, float radius, float hurtFor) {
    ql::GameObject& area = Child(root, "DamageArea", center);
    area.SetLayer(ql::Layers::Define(HeroSkillEffects::Layer));
    area.AddComponent<ql::Rigidbody2D>().SetBodyType(ql::BodyType::Kinematic);
    auto& circle = area.AddComponent<ql::CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    area.AddComponent<SkillHitArea>();
    root.engine().Destroy(area, hurtFor);
}

// With `grow` left at 1 the drawing keeps its size while it fades; 1.8 lets it swell to 1.8 times
// as it disappears.
void Fade(ql::GameObject& go, float lifetime, float grow = 1.f) {
    auto& f = go.AddComponent<EffectFade>();
    f.lifetime = lifetime;
    f.growTo = grow;
}

// ---- the gunner -------------------------------------------------------------------------------

ql::GameObject& BuildBullet(ql::Engine& e) {
    // The look is the same on every bullet, so it goes through SharedArt and the mesh is built
    // once, however many are fired.
    ql::GameObject& root = ShotBody(e, {HeroProjectiles::Bullet, {0.55f, 0.24f}, 1.1f, 3.f, true, false, HeroProjectiles::BulletSpark, Detector::Sung});
    SharedArt(root, kShotOrder, [](ql::WorldMesh& m) {
        m.RadialEllipse({-0.05f, 0.f}, {0.42f, 0.17f}, Color::Hex(0xFFE27A, 0.7f), Color::Hex(0xFF8A20, 0.f), 20);
        m.Capsule({-0.2f, 0.f}, {0.12f, 0.f}, 0.075f, Color::Hex(0xFFF6C8), Color::Hex(0xF2A93B));
        m.Ellipse({0.14f, 0.f}, {0.06f, 0.055f}, Color::Hex(0xFFFFFF), Color::Hex(0xFFF0B0));
    });
    Trail(root, Color::Hex(0xFFD45C, 0.8f), Color::Hex(0xFF6A1E, 0.f), 0.14f, 40.f);
    return root;
}

ql::GameObject& BuildBulletHeavy(ql::Engine& e) {
    // Both stop flags are off, so neither a monster nor the ground is meant to end this shot; the
    // 4 s lifetime bounds its flight.
    ql::GameObject& root = ShotBody(e, {HeroProjectiles::BulletHeavy, {0.7f, 0.7f}, 0.5f, 4.f, false, false, HeroProjectiles::BulletSpark, Detector::Sung});
    SharedArt(root, kShotOrder, [](ql::WorldMesh& m) {
        m.RadialEllipse({}, {0.6f, 0.5f}, Color::Hex(0x9FE8FF, 0.75f), Color::Hex(0x2A7BFF, 0.f), 28);
        m.Ellipse({}, {0.26f, 0.24f}, Color::Hex(0xFFFFFF), Color::Hex(0x9FE8FF));
        m.Outline(ql::WorldMesh::EllipsePoints({}, {0.36f, 0.33f}, 24), 0.04f, Color::Hex(0xD8F6FF, 0.9f));
        // Fins of light streaming back from the shell.
        for (float y : {-0.16f, 0.16f}) m.Line({-0.1f, y}, {-0.62f, y * 1.6f}, 0.05f, Color::Hex(0x9FE8FF, 0.7f));
    });
    Trail(root, Color::Hex(0xBFF0FF, 0.85f), Color::Hex(0x2A7BFF, 0.f), 0.3f, 30.f);
    root.AddComponent<EffectVienDan>();
    return root;
}

// A field of falling shells: tracers raining down on a strip of ground, sparks where they land.
ql::GameObject& BuildBulletRain(ql::Engine& e) {
    // The root lies at ground level: the tracers start kSkyAbove over it, while sparks, glow and
    // damage area sit at its foot.
    ql::GameObject& root = e.CreateObject(HeroProjectiles::BulletRain);
    root.AddComponent<ControlSpeedMuaDan>();
    auto& fall = Emitter(root, "Tracers", {0.f, kSkyAbove}, kFrontOrder);
    fall.duration = 0.4f;
    // Each burst is paired with one in the sparks below. Tracers live 0.36 s, so bursts at 0, 0.12
    // and 0.24 end at 0.36, 0.48 and 0.60, and the sparks fire 0.02 s ahead of each, at 0.34, 0.46
    // and 0.58. Moving one list means moving the other.
    fall.bursts = {{0.f, 14}, {0.12f, 12}, {0.24f, 12}};
    fall.shape = ParticleSystem::Shape::Box;
    fall.shapeBox = {4.6f, 0.4f};
    fall.look = ParticleSystem::Look::Spark;
    fall.direction = 265.f, fall.spread = 6.f;
    fall.startSpeedMin = 18.f, fall.startSpeedMax = 22.f;
    fall.startLifetime = 0.36f;
    fall.startSizeMin = 0.22f, fall.startSizeMax = 0.32f;
    fall.colorOverLife = {{0.f, Color::Hex(0xFFF6C8)}, {0.8f, Color::Hex(0xFFC23A)}, {1.f, Color::Hex(0xFF6A1E, 0.f)}};
    auto& sparks = Emitter(root, "Sparks", {0.f, 0.1f}, kFrontOrder + 1);
    sparks.duration = 0.8f;
    sparks.bursts = {{0.34f, 16}, {0.46f, 14}, {0.58f, 14}};
    sparks.shape = ParticleSystem::Shape::Box;
    sparks.shapeBox = {4.4f, 0.1f};
    sparks.look = ParticleSystem::Look::Spark;
    sparks.direction = 90.f, sparks.spread = 120.f;
    sparks.startSpeedMin = 2.f, sparks.startSpeedMax = 5.f;
    sparks.gravityModifier = 1.f;
    sparks.startLifetime = 0.4f;
    sparks.startSizeMin = 0.1f, sparks.startSizeMax = 0.18f;
    sparks.colorOverLife = {{0.f, Color::Hex(0xFFFFFF)}, {1.f, Color::Hex(0xFF8A20, 0.f)}};
    ql::GameObject& glow = Child(root, "Glow", {0.f, 0.15f});
    Art(glow, kBackOrder).RadialEllipse({}, {2.6f, 0.4f}, Color::Hex(0xFFD45C, 0.7f), Color::Hex(0xFF6A1E, 0.f), 32);
    Fade(glow, 0.9f, 1.3f);
    // Covers heights from -0.1 to 2.3 over the same 4.6 width as the tracers. It is live from the
    // start and gone at 0.4 s, soon after the first shells land.
    DamageBox(root, {0.f, 1.1f}, {4.6f, 2.4f}, 0.4f);
    // The last sparks start at 0.58 and live 0.4 s, ending at 0.98, so one second lets them
    // finish.
    e.Destroy(root, 1.f);
    return root;
}

// ---- the archer -------------------------------------------------------------------------------

// An arrow along +x, its tip at `length` × 0.55: shaft, steel head, red fletching, and a pale
// streak of speed that still reads when the fan squeezes the arrow thin.
void ArrowArt(ql::WorldMesh& m, float length, Color shaft, Color head, Color fletch, Color glow) {
    // Tip and tail are `length` apart, with the origin slightly behind the middle: a length of 1
    // runs from -0.45 to 0.55. Head and vanes have fixed sizes, so a longer arrow only gains
    // shaft.
    const float tip = length * 0.55f, tail = -length * 0.45f;
    m.RadialEllipse({0.f, 0.f}, {length * 0.6f, 0.32f}, glow, glow.WithAlpha(0.f), 24);
    m.Line({tail, 0.f}, {tip - 0.16f, 0.f}, 0.055f, shaft);
    const std::vector<Vec2> point{{tip - 0.2f, 0.1f}, {tip, 0.f}, {tip - 0.2f, -0.1f}, {tip - 0.15f, 0.f}};
    m.Polygon(point, head, head.WithAlpha(0.85f));
    // The same vane is mirrored above and below the shaft by the sign of `s`.
    for (float s : {1.f, -1.f}) {
        const std::vector<Vec2> vane{{tail, 0.f}, {tail + 0.08f, s * 0.12f}, {tail + 0.26f, s * 0.12f}, {tail + 0.2f, 0.f}};
        m.Polygon(vane, fletch, fletch.WithAlpha(0.8f));
    }
}

ql::GameObject& BuildArrow(ql::Engine& e) {
    // The root is its own drawing here, with no trail; the glow inside ArrowArt gives the sense of
    // speed.
    ql::GameObject& root = ShotBody(e, {HeroProjectiles::Arrow, {1.f, 0.16f}, 1.f, 3.f, true, true, HeroProjectiles::ArrowSplinter, Detector::Cung});
    ArrowArt(Art(root, kShotOrder), 1.f, Color::Hex(0x9A6A3A), Color::Hex(0xE8EEF4), Color::Hex(0xE0384A), Color::Hex(0xFFF4DC, 0.45f));
    return root;
}

ql::GameObject& BuildArrowSkill(ql::Engine& e) {
    ql::GameObject& root = ShotBody(e, {HeroProjectiles::ArrowSkill, {1.7f, 0.5f}, 0.9f, 3.f, false, false, HeroProjectiles::ArrowSplinter, Detector::Cung});
    ql::WorldMesh& m = Art(root, kShotOrder);
    // Wide green halo put into the mesh before the arrow, on top of the paler streak ArrowArt
    // brings itself.
    m.RadialEllipse({0.1f, 0.f}, {1.3f, 0.5f}, Color::Hex(0xC8FF8A, 0.6f), Color::Hex(0x3AC060, 0.f), 28);
    ArrowArt(m, 1.7f, Color::Hex(0xF2E6A0), Color::Hex(0xFFFFFF), Color::Hex(0x7CE07A), Color::Hex(0xE8FFD0, 0.5f));
    Trail(root, Color::Hex(0xD8FF9A, 0.9f), Color::Hex(0x3AC060, 0.f), 0.3f, 45.f);
    return root;
}

// Arrows stuck in the ground at slants, as a volley leaves them.
void StuckArrows(ql::WorldMesh& m, float width) {
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        // Places each arrow in the middle of one of `n` equal slots, so none stands on the edge.
        // With a width of 4.2 they run from about -1.87 to 1.87.
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        // Lean cycles through -0.12, 0 and 0.12 while height alternates between 0.55 and 0.67. The
        // pattern looks irregular but needs no random numbers, so every copy is the same.
        const float lean = (i % 3 - 1) * 0.12f, h = 0.55f + 0.12f * static_cast<float>(i % 2);
        m.Line({x, 0.f}, {x + lean, h}, 0.05f, Color::Hex(0x8A5A30));
        m.Polygon(std::vector<Vec2>{{x + lean - 0.08f, h - 0.04f}, {x + lean + 0.08f, h - 0.04f}, {x + lean, h + 0.16f}}, Color::Hex(0xE0384A));
    }
}

// Shared by the main rain and its tail. It only makes falling arrows; dust, standing arrows and
// damage are up to the caller.
ParticleSystem& ArrowVolley(ql::GameObject& root, int count, float width) {
    auto& fall = Emitter(root, "Volley", {0.f, kSkyAbove}, kFrontOrder);
    fall.duration = 0.5f;
    // `count` is per burst, so the volley holds twice that: 32 arrows for the main rain, 8 for the
    // tail.
    fall.bursts = {{0.f, count}, {0.15f, count}};
    fall.shape = ParticleSystem::Shape::Box;
    fall.shapeBox = {width, 0.4f};
    fall.look = ParticleSystem::Look::Spark;
    fall.direction = 262.f, fall.spread = 4.f;
    fall.startSpeedMin = 17.f, fall.startSpeedMax = 20.f;
    // At 17 to 20 units a second this gives a fall of about 6.5 to 7.6, around the kSkyAbove
    // height, so the arrows fade out near the ground.
    fall.startLifetime = 0.38f;
    fall.startSizeMin = 0.34f, fall.startSizeMax = 0.44f;
    fall.colorOverLife = {{0.f, Color::Hex(0xFFF4DC)}, {0.85f, Color::Hex(0xC89A60)}, {1.f, Color::Hex(0x8A5A30, 0.f)}};
    return fall;
}

ql::GameObject& BuildArrowRain(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(HeroProjectiles::ArrowRain);
    ArrowVolley(root, 16, 4.4f);
    auto& dust = Emitter(root, "Dust", {0.f, 0.1f}, kFrontOrder + 1);
    dust.duration = 0.8f;
    // Timed to the volley's landings: its bursts at 0 and 0.15 live 0.38 s and come down at 0.38
    // and 0.53.
    dust.bursts = {{0.38f, 14}, {0.52f, 12}};
    dust.shape = ParticleSystem::Shape::Box;
    dust.shapeBox = {4.2f, 0.1f};
    dust.direction = 90.f, dust.spread = 100.f;
    dust.startSpeedMin = 0.6f, dust.startSpeedMax = 1.8f;
    dust.drag = 2.f;
    dust.startLifetime = 0.6f;
    dust.startSizeMin = 0.18f, dust.startSizeMax = 0.3f;
    dust.startColorA = Color::Hex(0xD8C3A0), dust.startColorB = Color::Hex(0xB59A78);
    dust.colorOverLife = {{0.f, ql::Colors::White}, {1.f, Color(1, 1, 1, 0)}};
    ql::GameObject& stuck = Child(root, "Stuck", {});
    StuckArrows(Art(stuck, kBackOrder), 4.2f);
    // Matches the root's 2.3 s, so the standing arrows have just faded out when the whole effect
    // is removed.
    Fade(stuck, 2.3f);
    // A few late arrows still come down while the volley's arrows stand.
    root.AddComponent<LoopMuiTen>().fireball = HeroProjectiles::ArrowRainTail;
    DamageBox(root, {0.f, 1.1f}, {4.4f, 2.4f}, 0.45f);
    e.Destroy(root, 2.3f);
    return root;
}

ql::GameObject& BuildArrowRainTail(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(HeroProjectiles::ArrowRainTail);
    // Visual only: the tail has no damage area. Its last arrows end at 0.15 + 0.38 = 0.53 s,
    // inside the 0.7 s before it is destroyed.
    ArrowVolley(root, 4, 3.6f);
    e.Destroy(root, 0.7f);
    return root;
}

// ---- the mage ---------------------------------------------------------------------------------

ql::GameObject& BuildMagicBall(ql::Engine& e) {
    ql::GameObject& root = ShotBody(e, {HeroProjectiles::MagicBall, {0.55f, 0.55f}, 0.8f, 4.f, true, false, HeroProjectiles::MagicBurst, Detector::Phep});
    ql::WorldMesh& m = Art(root, kShotOrder);
    m.RadialEllipse({}, {0.55f, 0.55f}, Color::Hex(0xE0A0FF, 0.75f), Color::Hex(0x7A2AD0, 0.f), 28);
    m.Ellipse({}, {0.22f, 0.22f}, Color::Hex(0xFFF0FF), Color::Hex(0xC070FF));
    m.Outline(ql::WorldMesh::EllipsePoints({}, {0.3f, 0.3f}, 20), 0.035f, Color::Hex(0xFFD0FF, 0.85f));
    Trail(root, Color::Hex(0xE8B0FF, 0.9f), Color::Hex(0x7A2AD0, 0.f), 0.22f, 40.f);
    // Used here just for the pulse; no bands are listed, unlike on the storm's funnel.
    auto& swirl = root.AddComponent<EffectSwirl>();
    swirl.pulse = 0.12f;
    swirl.pulseRate = 6.f;
    return root;
}

ql::GameObject& BuildBolt(ql::Engine& e) {
    // With a `reach` of 0 the trigger stays a thin box centred on the bolt, 0.1 above and below
    // it, so it has to be aimed at its target rather than fired level over it.
    ql::GameObject& root = ShotBody(e, {HeroProjectiles::Bolt, {1.2f, 0.2f}, 0.f, 1.5f, true, true, HeroProjectiles::MagicBurst, Detector::Phep});
    ql::WorldMesh& m = Art(root, kShotOrder);
    m.RadialEllipse({0.f, 0.f}, {0.9f, 0.22f}, Color::Hex(0xA0E8FF, 0.65f), Color::Hex(0x4A6AFF, 0.f), 24);
    const std::vector<Vec2> lance{{-0.7f, 0.f}, {0.1f, 0.08f}, {0.55f, 0.f}, {0.1f, -0.08f}};
    m.Polygon(lance, Color::Hex(0xFFFFFF), Color::Hex(0xB8F0FF));
    return root;
}

// A blast of violet fire bursting from the ground; copies come in many sizes.
ql::GameObject& BuildBlast(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(HeroProjectiles::Blast);
    // Ring, pillar and flames each run on their own clock, at 0.6, 0.45 and 0.5 s, and all are
    // over before the root goes at 0.8.
    ql::GameObject& ring = Child(root, "Ring", {0.f, 0.05f});
    Art(ring, kBackOrder).RadialEllipse({}, {1.1f, 0.28f}, Color::Hex(0xFFD0FF, 0.2f), Color::Hex(0xB040FF, 0.95f), 32);
    Fade(ring, 0.6f, 1.8f);
    ql::GameObject& pillar = Child(root, "Pillar", {0.f, 0.8f});
    ql::WorldMesh& p = Art(pillar, kFrontOrder);
    p.RadialEllipse({}, {0.55f, 1.f}, Color::Hex(0xFFFFFF, 0.95f), Color::Hex(0xB040FF, 0.f), 28);
    Fade(pillar, 0.45f, 1.4f);
    auto& flames = Emitter(root, "Flames", {0.f, 0.2f}, kFrontOrder + 1);
    flames.duration = 0.6f;
    flames.bursts = {{0.f, 18}};
    flames.shape = ParticleSystem::Shape::Box;
    flames.shapeBox = {0.9f, 0.1f};
    flames.direction = 90.f, flames.spread = 35.f;
    flames.startSpeedMin = 2.f, flames.startSpeedMax = 5.f;
    flames.drag = 2.f;
    flames.startLifetime = 0.5f;
    flames.startSizeMin = 0.25f, flames.startSizeMax = 0.45f;
    flames.colorOverLife = {{0.f, Color::Hex(0xFFFFFF)}, {0.3f, Color::Hex(0xE0A0FF)}, {1.f, Color::Hex(0x5A1E90, 0.f)}};
    // Reaches from 0.2 below the ground point to 1.4 above it, for the first quarter of a second
    // only.
    DamageCircle(root, {0.f, 0.6f}, 0.8f, 0.25f);
    e.Destroy(root, 0.8f);
    return root;
}

// A zigzag of lightning from the sky down to the ground under the strike's point.
std::vector<Vec2> Zigzag(float top, float bottom, int kinks, float sway) {
    // `kinks` is the number of segments, so it yields one point more than that. It must be at
    // least 1, because `t` divides by it.
    std::vector<Vec2> pts;
    for (int i = 0; i <= kinks; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kinks);
        // Both ends stay at x = 0 so the bolt starts and lands on its axis. Between them the sides
        // alternate and the swing shrinks on the way down: with 5 segments and a sway of 0.4 the
        // offsets are 0.36, -0.32, 0.28 and -0.24.
        const float x = (i == 0 || i == kinks) ? 0.f : (i % 2 ? sway : -sway) * (1.f - 0.5f * t);
        pts.push_back({x, top + (bottom - top) * t});
    }
    return pts;
}

ql::GameObject& BuildStrike(ql::Engine& e) {
    // Unlike the other landing effects, this root hangs kStrikeDrop above the ground, at the point
    // being struck. Everything that belongs on the ground is therefore offset by -kStrikeDrop.
    ql::GameObject& root = e.CreateObject(HeroProjectiles::Strike);
    ql::GameObject& bolt = Child(root, "Bolt", {});
    ql::WorldMesh& m = Art(bolt, kFrontOrder);
    const std::vector<Vec2> path = Zigzag(kSkyAbove, -kStrikeDrop, 7, 0.35f);
    // Starts at 1 because each step joins a point to the one before it. Each segment is laid down
    // twice, a wide translucent blue and then a thin white core.
    for (size_t i = 1; i < path.size(); ++i) {
        m.Line(path[i - 1], path[i], 0.32f, Color::Hex(0x8AB8FF, 0.45f));
        m.Line(path[i - 1], path[i], 0.12f, Color::Hex(0xFFFFFF));
    }
    Fade(bolt, 0.35f);
    ql::GameObject& flash = Child(root, "Flash", {0.f, -kStrikeDrop + 0.3f});
    Art(flash, kFrontOrder + 1).RadialEllipse({}, {1.1f, 0.7f}, Color::Hex(0xFFFFFF, 0.95f), Color::Hex(0x6A9AFF, 0.f), 28);
    Fade(flash, 0.4f, 1.6f);
    auto& sparks = Emitter(root, "Sparks", {0.f, -kStrikeDrop + 0.1f}, kFrontOrder + 1);
    sparks.duration = 0.6f;
    sparks.bursts = {{0.f, 16}};
    sparks.look = ParticleSystem::Look::Spark;
    sparks.direction = 90.f, sparks.spread = 140.f;
    sparks.startSpeedMin = 3.f, sparks.startSpeedMax = 7.f;
    sparks.gravityModifier = 1.f;
    sparks.startLifetime = 0.45f;
    sparks.startSizeMin = 0.12f, sparks.startSizeMax = 0.2f;
    sparks.colorOverLife = {{0.f, Color::Hex(0xFFFFFF)}, {1.f, Color::Hex(0x6A9AFF, 0.f)}};
    // Centred halfway down the drop and 0.6 taller than it, so it spans from 0.3 above the struck
    // point to 0.3 below the ground.
    DamageBox(root, {0.f, -kStrikeDrop * 0.5f}, {1.4f, kStrikeDrop + 0.6f}, 0.25f);
    e.Destroy(root, 0.6f);
    return root;
}

// A storm standing on the ground ahead of the mage: a spinning funnel of violet wind with
// lightning inside.
ql::GameObject& BuildStorm(ql::Engine& e) {
    ql::GameObject& root = e.CreateObject(HeroProjectiles::Storm);
    // The bands are children of this object, so their heights count from 1.6, not from the ground.
    ql::GameObject& funnel = Child(root, "Funnel", {0.f, 1.6f});
    Art(funnel, kBackOrder).RadialEllipse({}, {1.5f, 2.f}, Color::Hex(0xD8B0FF, 0.55f), Color::Hex(0x5A2AB0, 0.f), 36);
    auto& swirl = funnel.AddComponent<EffectSwirl>();
    swirl.turnsPerSecond = 3.f;
    // One name per band: the array size and the loop bound below must change together.
    const char* names[4] = {"Band0", "Band1", "Band2", "Band3"};
    for (int i = 0; i < 4; ++i) {
        // Measured from the ground the bands sit at 0.3, 1.15, 2.0 and 2.85, and `r` widens from
        // 0.6 to 1.5, which gives the funnel its shape.
        ql::GameObject& band = Child(funnel, names[i], {0.f, -1.3f + 0.85f * static_cast<float>(i)});
        const float r = 0.6f + 0.3f * static_cast<float>(i);
        ql::WorldMesh& b = Art(band, kFrontOrder);
        b.Ellipse({}, {r, 0.16f + 0.03f * static_cast<float>(i)}, Color::Hex(0xF0E0FF, 0.85f), Color::Hex(0x9A60FF, 0.6f));
        // The swirl moves only what it is given, so a band left out of this list would not take
        // part in the spin.
        swirl.bands.emplace_back(&band);
    }
    ql::GameObject& bolt = Child(root, "Lightning", {0.f, 0.f});
    ql::WorldMesh& l = Art(bolt, kFrontOrder + 1);
    // Runs from 3.6 down to the root itself, since the storm stands on the ground and needs no
    // kStrikeDrop offset.
    const std::vector<Vec2> path = Zigzag(3.6f, 0.f, 5, 0.4f);
    for (size_t i = 1; i < path.size(); ++i) l.Line(path[i - 1], path[i], 0.1f, Color::Hex(0xFFFFFF));
    Fade(bolt, 0.3f);
    auto& debris = Emitter(root, "Debris", {0.f, 0.3f}, kFrontOrder);
    debris.looping = true;
    debris.duration = 1.f;
    // About 18 pieces are alive at once, 30 a second for 0.6 s, well under the cap of 40. The
    // emitter loops, so it is the root's destruction that ends it.
    debris.rateOverTime = 30.f;
    debris.shape = ParticleSystem::Shape::Circle;
    debris.shapeRadius = 1.f;
    debris.look = ParticleSystem::Look::Spark;
    debris.direction = 80.f, debris.spread = 40.f;
    debris.startSpeedMin = 2.f, debris.startSpeedMax = 4.f;
    debris.startLifetime = 0.6f;
    debris.startSizeMin = 0.14f, debris.startSizeMax = 0.24f;
    debris.colorOverLife = {{0.f, Color::Hex(0xFFFFFF)}, {1.f, Color::Hex(0x9A60FF, 0.f)}};
    debris.maxParticles = 40;
    Fade(funnel, 1.1f, 1.15f);
    // Only the first 0.3 s of the 1.1 s storm opens this area; after that the funnel is just for
    // show.
    DamageBox(root, {0.f, 1.5f}, {3.f, 3.2f}, 0.3f);
    e.Destroy(root, 1.1f);
    return root;
}

// ---- impacts ----------------------------------------------------------------------------------

// Each impact template makes its flash once (FlashArt) and hands it in.
ql::WorldMesh FlashArt(Color core, Color edge) {
    // `edge` is taken at zero alpha whatever the caller passes, so the flash always melts into its
    // surroundings.
    ql::WorldMesh m;
    m.RadialEllipse({}, {0.45f, 0.45f}, core, edge.WithAlpha(0.f), 20);
    return m;
}

// Common body of the three hit effects, which differ in colours, number of bits, their look and
// their gravity. `core` and `edge` colour the bits only; the flash takes its colours from
// `flashArt`, so pass the same pair to FlashArt.
ql::GameObject& Impact(ql::Engine& e, const char* name, const ql::WorldMesh& flashArt, Color core, Color edge, int sparks,
                       ParticleSystem::Look look, float gravity) {
    ql::GameObject& root = e.CreateObject(name);
    ql::GameObject& flash = Child(root, "Flash", {});
    UseArt(flash, kFrontOrder, flashArt);
    Fade(flash, 0.22f, 1.8f);
    auto& ps = Emitter(root, "Bits", {}, kFrontOrder + 1);
    ps.duration = 0.5f;
    ps.bursts = {{0.f, sparks}};
    ps.look = look;
    ps.spread = 360.f;
    ps.startSpeedMin = 2.f, ps.startSpeedMax = 5.f;
    ps.gravityModifier = gravity;
    ps.startLifetime = 0.35f;
    ps.startSizeMin = 0.08f, ps.startSizeMax = 0.16f;
    // Turning is given only to square bits.
    ps.spin = look == ParticleSystem::Look::Square ? 500.f : 0.f;
    ps.colorOverLife = {{0.f, core}, {1.f, edge.WithAlpha(0.f)}};
    // Gone once the bits have faded (the flash goes before them on its own).
    e.Destroy(root, ps.PlayOutTime());
    return root;
}

}  // namespace

namespace HeroProjectiles {

void Register() {
    // The layer is looked up by name here and again in ShotBody, so both must use the same
    // constant for these rules to reach the shots.
    const int shot = ql::Layers::Define(Layer);
    const int enemy = ql::Layers::Define("Enemy"), ground = ql::Layers::Define("Ground");
    // Goes through every layer and not just the two wanted ones, so that any other pairing,
    // including shot against shot, is switched off explicitly.
    for (int l = 0; l < ql::Layers::Count; ++l) ql::CollisionMatrix::SetCollides(shot, l, l == enemy || l == ground);
    using Builder = ql::GameObject& (*)(ql::Engine&);
    // Plain function pointers suffice because these builders need nothing but the engine. A new
    // builder has to be listed here to be reachable by its name.
    const std::pair<const char*, Builder> templates[] = {
        {Bullet, BuildBullet},         {BulletHeavy, BuildBulletHeavy}, {BulletRain, BuildBulletRain}, {Arrow, BuildArrow},
        {ArrowSkill, BuildArrowSkill}, {ArrowRain, BuildArrowRain},     {ArrowRainTail, BuildArrowRainTail},
        {MagicBall, BuildMagicBall},   {Bolt, BuildBolt},               {Blast, BuildBlast},           {Strike, BuildStrike},
        {Storm, BuildStorm},
    };
    for (auto [name, build] : templates) ql::SceneRegistry::RegisterTemplate(name, build);
    // The impacts take extra arguments, so a lambda wraps each one. It captures nothing; the
    // colours are made inside.
    ql::SceneRegistry::RegisterTemplate(BulletSpark, [](ql::Engine& e) -> ql::GameObject& {
        const Color core = Color::Hex(0xFFF6C8), edge = Color::Hex(0xFF8A20);
        // Static in this lambda, so the mesh is built on the first spark and reused after that. It
        // has to stay here and not move into Impact, where all three effects would share the first
        // one's flash.
        static const ql::WorldMesh flash = FlashArt(core, edge);
        return Impact(e, BulletSpark, flash, core, edge, 10, ParticleSystem::Look::Spark, 0.6f);
    });
    ql::SceneRegistry::RegisterTemplate(ArrowSplinter, [](ql::Engine& e) -> ql::GameObject& {
        const Color core = Color::Hex(0xF2E6D0), edge = Color::Hex(0x8A5A30);
        static const ql::WorldMesh flash = FlashArt(core, edge);
        // Square bits, so these splinters tumble, and the highest gravity of the three makes them
        // drop fastest.
        return Impact(e, ArrowSplinter, flash, core, edge, 8, ParticleSystem::Look::Square, 1.4f);
    });
    ql::SceneRegistry::RegisterTemplate(MagicBurst, [](ql::Engine& e) -> ql::GameObject& {
        const Color core = Color::Hex(0xFFF0FF), edge = Color::Hex(0xA050FF);
        static const ql::WorldMesh flash = FlashArt(core, edge);
        // Zero gravity lets the rings spread evenly in all directions instead of falling.
        return Impact(e, MagicBurst, flash, core, edge, 12, ParticleSystem::Look::Ring, 0.f);
    });
}

}  // namespace HeroProjectiles
