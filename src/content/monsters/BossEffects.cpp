/*
 * Builds the bosses' attack effects and registers each builder under its template name. A builder
 * makes a root on the EnemyReach layer, hangs drawn and hurting children under it, and sets the
 * timing on a BossTelegraph, which finds those children by the names Marker, Drop, Blast and
 * HitArea, so the names must stay in step with it. The fireball is the exception: it has no
 * telegraph, hurts from its own root and is driven by FireballDive, which spawns the fire blast by
 * name.
 */
#include "content/monsters/BossEffects.h"

#include <vector>

#include "content/monsters/BossTelegraph.h"
#include "content/monsters/FireballDive.h"
#include "content/monsters/MonsterEffects.h"
#include "enemies/AutoDieAfterSecond.h"
#include "enemies/DestroyByTime.h"
#include "enemies/EnemySkillControl.h"
#include "enemies/soundEnemyControll.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"

using ql::Color;
using ql::Vec2;

namespace {

// The child takes its parent's layer at this moment, so a root must have its layer set before
// parts are added; Root does that first.
ql::GameObject& Part(ql::GameObject& parent, const char* name, Vec2 at = {}) {
    ql::GameObject& go = parent.engine().CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.SetLayer(parent.layer());
    return go;
}

ql::ShapeRenderer& Shape(ql::GameObject& go, int order) {
    auto& s = go.AddComponent<ql::ShapeRenderer>();
    s.sortingOrder = order;
    return s;
}

// The trigger sits on a child of its own so that BossTelegraph can switch this collider without
// touching the root. No damage is set here; the spawner fills it in, as FireballDive does for the
// fire blast.
void HitBox(ql::GameObject& root, Vec2 size, Vec2 offset) {
    ql::GameObject& hit = Part(root, "HitArea");
    auto& box = hit.AddComponent<ql::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    box.SetTrigger(true);
    hit.AddComponent<EnemySkillControl>();
}

void Sounds(ql::GameObject& root, const char* warnSound, const char* hitSound) {
    root.AddComponent<ql::AudioSource>();
    auto& s = root.AddComponent<soundEnemyControll>();
    s.soundStart = warnSound;
    s.soundATK1 = hitSound;
}

ql::GameObject& Root(ql::Engine& e, const char* name) {
    ql::GameObject& root = e.CreateObject(name);
    root.SetLayer(ql::Layers::Define("EnemyReach"));
    return root;
}

/// A ground mark: a flat glowing ellipse with a bright rim, `halfWidth` either side.
void Marker(ql::GameObject& root, float halfWidth, unsigned glow, unsigned rim) {
    ql::GameObject& go = Part(root, "Marker");
    ql::WorldMesh& m = Shape(go, MonsterEffects::kEffectOrder - 6).Edit();
    m.RadialEllipse({0.f, 0.02f}, {halfWidth * 1.1f, 0.3f}, Color::Hex(glow, 1.f), Color::Hex(glow, 0.f), 32);
    m.RadialEllipse({0.f, 0.02f}, {halfWidth * 0.7f, 0.12f}, Color::Hex(rim, 0.9f), Color::Hex(glow, 0.f), 32);
    m.Outline(ql::WorldMesh::EllipsePoints({0.f, 0.02f}, {halfWidth, 0.18f}, 32), 0.06f, Color::Hex(rim, 1.f));
    // Four upward darts, placed as fractions of the half width while their own size stays fixed:
    // at 1.3 they stand at -0.78, -0.26, 0.26 and 0.78.
    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
        m.Polygon(std::vector<Vec2>{{x * halfWidth - 0.1f, 0.05f}, {x * halfWidth + 0.14f, 0.05f}, {x * halfWidth + 0.02f, 0.34f}},
                  Color::Hex(rim, 1.f));
}

ql::GameObject& BuildThornBurst(ql::Engine& e) {
    ql::GameObject& root = Root(e, BossEffects::ThornBurst);
    Marker(root, 1.3f, 0xD8384A, 0xFFB0A0);
    ql::GameObject& blast = Part(root, "Blast");
    ql::WorldMesh& m = Shape(blast, MonsterEffects::kEffectOrder - 4).Edit();
    struct Spike {
        float x, h, w, lean;
    };
    // Thorns leaning the way the effect faces, tallest near the middle.
    for (Spike s : {Spike{-1.1f, 0.8f, 0.22f, 0.15f}, Spike{-0.65f, 1.35f, 0.3f, 0.3f}, Spike{-0.15f, 1.8f, 0.34f, 0.4f},
                    Spike{0.35f, 1.5f, 0.3f, 0.45f}, Spike{0.8f, 1.05f, 0.26f, 0.4f}, Spike{1.15f, 0.6f, 0.2f, 0.3f}}) {
        // Only the tip is shifted by the lean: the tallest spike has its base from -0.49 to 0.19
        // and its tip at x = 0.25, 1.8 up.
        const std::vector<Vec2> p{{s.x - s.w, 0.f}, {s.x + s.lean, s.h}, {s.x + s.w, 0.f}};
        m.Polygon(p, Color::Hex(0x8AC04A), Color::Hex(0x3E5A20));
        m.Outline(p, 0.03f, Color::Hex(0x24380F, 0.9f));
        m.Line({s.x, s.h * 0.2f}, {s.x + s.lean * 0.8f, s.h * 0.85f}, 0.04f, Color::Hex(0xE8F0B0, 0.7f));
    }
    m.Ellipse({0.f, 0.05f}, {1.4f, 0.14f}, Color::Hex(0x4A3020, 0.9f), Color::Hex(0x2A1A10, 0.9f));
    // The box reaches 1.3 to either side, the same as the marker, so the mark shows the width that
    // hurts. Keep the box no wider than the mark when resizing.
    HitBox(root, {2.6f, 1.5f}, {0.f, 0.75f});
    auto& t = root.AddComponent<BossTelegraph>();
    t.warn = 0.5f, t.open = 0.3f, t.fade = 0.6f;
    Sounds(root, "Sounds/bossWarn", "Sounds/thornBurst");
    return root;
}

ql::GameObject& BuildFireball(ql::Engine& e) {
    ql::GameObject& root = Root(e, BossEffects::Fireball);
    ql::WorldMesh& m = Shape(root, MonsterEffects::kEffectOrder).Edit();
    // The flame trails behind along −x (the template's own axis, tilted along its flight).
    m.Polygon(std::vector<Vec2>{{0.3f, 0.28f}, {-1.3f, 0.f}, {0.3f, -0.28f}}, Color::Hex(0xFFB040, 0.0f), Color::Hex(0xFF5A10, 0.7f));
    m.RadialEllipse({0.f, 0.f}, {0.55f, 0.55f}, Color::Hex(0xFF8A20, 0.6f), Color::Hex(0xFF3A10, 0.f), 24);
    m.RadialEllipse({0.f, 0.f}, {0.32f, 0.32f}, Color::Hex(0xFFFBE0), Color::Hex(0xFFA030), 24);
    auto& body = root.AddComponent<ql::Rigidbody2D>();
    body.SetGravityScale(0.f);
    auto& c = root.AddComponent<ql::CircleCollider2D>();
    c.SetRadius(0.35f);
    c.SetTrigger(true);
    // FireballDive reads the damage from this component on the same object and hands it to the
    // blast, so it belongs on the root.
    root.AddComponent<EnemySkillControl>();
    auto& dive = root.AddComponent<FireballDive>();
    dive.blast = BossEffects::FireBlast;
    Sounds(root, "Sounds/fireball", "Sounds/fireball");
    root.GetComponent<soundEnemyControll>()->soundStart = "Sounds/fireball";
    return root;
}

ql::GameObject& BuildFireBlast(ql::Engine& e) {
    ql::GameObject& root = Root(e, BossEffects::FireBlast);
    ql::GameObject& blast = Part(root, "Blast");
    ql::WorldMesh& m = Shape(blast, MonsterEffects::kEffectOrder).Edit();
    m.RadialEllipse({0.f, 0.5f}, {1.6f, 1.0f}, Color::Hex(0xFFF0A0, 0.95f), Color::Hex(0xFF5A10, 0.f), 32);
    // Flames get slightly lower away from the middle: the height works out as 1.1 - 0.12 times the
    // distance, so about 1.09 at x = 0.1 and 0.97 at x = -1.1.
    for (float x : {-1.1f, -0.5f, 0.1f, 0.7f, 1.2f})
        m.Polygon(std::vector<Vec2>{{x - 0.22f, 0.f}, {x + 0.05f, 1.1f + 0.3f * (x < 0 ? -x : x) * -0.4f}, {x + 0.22f, 0.f}},
                  Color::Hex(0xFFE070, 0.9f), Color::Hex(0xE04A10, 0.9f));
    HitBox(root, {3.2f, 1.6f}, {0.f, 0.8f});
    auto& t = root.AddComponent<BossTelegraph>();
    // With no warning, the first Update already shows the blast and opens the box. The fade ends
    // at 0.25 + 0.6 = 0.85 seconds, inside the 1.2 given below.
    t.warn = 0.f, t.open = 0.25f, t.fade = 0.6f;
    Sounds(root, "", "Sounds/meteor");
    root.AddComponent<DestroyByTime>().destroyTime = 1.2f;
    return root;
}

ql::GameObject& BuildMeteor(ql::Engine& e) {
    ql::GameObject& root = Root(e, BossEffects::Meteor);
    Marker(root, 0.75f, 0xFF7A20, 0xFFE0A0);
    ql::GameObject& drop = Part(root, "Drop");
    ql::WorldMesh& d = Shape(drop, MonsterEffects::kEffectOrder).Edit();
    d.Polygon(std::vector<Vec2>{{-0.3f, 0.2f}, {0.f, 2.4f}, {0.3f, 0.2f}}, Color::Hex(0xFF5A10, 0.f), Color::Hex(0xFFB040, 0.8f));
    d.Ellipse({0.f, 0.2f}, {0.32f, 0.3f}, Color::Hex(0x8A5A40), Color::Hex(0x3A2A22));
    d.RadialEllipse({0.f, 0.15f}, {0.2f, 0.18f}, Color::Hex(0xFFE080), Color::Hex(0xFF6A10, 0.f), 16);
    ql::GameObject& blast = Part(root, "Blast");
    ql::WorldMesh& m = Shape(blast, MonsterEffects::kEffectOrder).Edit();
    m.RadialEllipse({0.f, 0.35f}, {0.8f, 0.7f}, Color::Hex(0xFFF0A0, 0.95f), Color::Hex(0xFF5A10, 0.f), 24);
    for (float x : {-0.5f, 0.f, 0.5f})
        m.Polygon(std::vector<Vec2>{{x - 0.18f, 0.f}, {x, 0.9f - 0.4f * (x < 0 ? -x : x)}, {x + 0.18f, 0.f}}, Color::Hex(0xFFE070, 0.9f),
                  Color::Hex(0xE04A10, 0.9f));
    HitBox(root, {1.2f, 1.1f}, {0.f, 0.55f});
    auto& t = root.AddComponent<BossTelegraph>();
    // The stone starts 5 units up and lands after 0.7 seconds. Warning, open time and fade add up
    // to 1.4 seconds, so the 2 seconds below must not drop under that or the blast is cut off
    // mid-fade.
    t.warn = 0.7f, t.open = 0.2f, t.fade = 0.5f, t.dropHeight = 5.f, t.toGround = true;
    Sounds(root, "Sounds/bossWarn", "Sounds/meteor");
    root.AddComponent<DestroyByTime>().destroyTime = 2.f;
    return root;
}

ql::GameObject& BuildScythe(ql::Engine& e) {
    ql::GameObject& root = Root(e, BossEffects::Scythe);
    Marker(root, 1.2f, 0xFF9A2E, 0xFFF0C0);
    ql::GameObject& blast = Part(root, "Blast");
    ql::WorldMesh& m = Shape(blast, MonsterEffects::kEffectOrder).Edit();
    // A crescent of flame rising from the ground, its edge bright.
    std::vector<Vec2> outer, inner;
    // Thirteen points sweep from -1.3 to 1.3 radians, measured from straight up. At the middle
    // step the outer edge is 2.3 high and the inner one 1.85, so the blade is 0.45 thick there.
    for (int i = 0; i <= 12; ++i) {
        const float a = -1.3f + 2.6f * static_cast<float>(i) / 12.f;
        outer.push_back({std::sin(a) * 1.3f, std::cos(a) * 2.3f});
        inner.push_back({std::sin(a) * 0.95f, std::cos(a) * 1.75f + 0.1f});
    }
    std::vector<Vec2> crescent = outer;
    // The inner edge is added backwards so the outline runs out along one side and home along the
    // other; in forward order the polygon would cross itself.
    crescent.insert(crescent.end(), inner.rbegin(), inner.rend());
    m.Polygon(crescent, Color::Hex(0xFFE890, 0.95f), Color::Hex(0xFF5A10, 0.85f));
    m.Outline(outer, 0.05f, Color::Hex(0xFFFFF0, 0.9f), false);
    HitBox(root, {2.4f, 2.4f}, {0.f, 1.2f});
    auto& t = root.AddComponent<BossTelegraph>();
    t.warn = 0.35f, t.open = 0.25f, t.fade = 0.5f;
    Sounds(root, "Sounds/bossWarn", "Sounds/scythe");
    root.AddComponent<AutoDieAfterSecond>().TimeDie = 1.3f;
    return root;
}

}  // namespace

// The names must be known before anything spawns them; a fireball, for one, asks for its blast
// only when it lands.
void BossEffects::Register() {
    ql::SceneRegistry::RegisterTemplate(ThornBurst, BuildThornBurst);
    ql::SceneRegistry::RegisterTemplate(Fireball, BuildFireball);
    ql::SceneRegistry::RegisterTemplate(FireBlast, BuildFireBlast);
    ql::SceneRegistry::RegisterTemplate(Meteor, BuildMeteor);
    ql::SceneRegistry::RegisterTemplate(Scythe, BuildScythe);
}
