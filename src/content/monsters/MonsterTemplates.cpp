/*
 * Builds the monsters' game objects and registers one template per kind. RegisterMonsterTemplates
 * prepares layers, effects, behaviours and puppets, then stores a function that calls BuildMonster
 * with the kind. The root carries the body, the logic and the Animator, while the scaled
 * "Skeleton" child carries the drawing and what has to move with it. Object and layer names tie
 * this code to the state machine and the collision rules, so both sides have to change together.
 */
#include "content/monsters/MonsterTemplates.h"

#include <cmath>

#include "content/monsters/DamageLabelRise.h"
#include "content/monsters/MonsterArrow.h"
#include "content/monsters/MonsterBarRenderer.h"
#include "content/monsters/MonsterEffects.h"
#include "content/monsters/MonsterGalleryScene.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterLabelRenderer.h"
#include "content/monsters/MonsterStateMachine.h"
#include "content/monsters/MonsterWeaponSwing.h"
#include "enemies/ChangeColorEnemy.h"
#include "enemies/EnemyControll.h"
#include "enemies/EnemyGetSkillControll.h"
#include "enemies/EnemyWeaponController.h"
#include "enemies/soundEnemyControll.h"
#include "enemies/EventAttackEnemy.h"
#include "enemies/SkeletonEventMonsterCung.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using ql::Color;
using ql::Vec2;

namespace {

constexpr float kGravityScale = 2.6f;
constexpr int kMonsterOrder = 15;
// Well above kMonsterOrder, so bars show over the monsters. The fill uses 41 and the damage number
// 42, which keeps them in front of the frame.
constexpr int kBarOrder = 40;

// `at` is relative to the parent, so a child of the scaled skeleton needs its position divided by
// that scale first.
ql::GameObject& Child(ql::GameObject& parent, const char* name, Vec2 at, int layer) {
    ql::GameObject& go = parent.engine().CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.SetLayer(layer);
    return go;
}

// Hangs from the root and not the skeleton, so barWidth and barHeight are world sizes untouched by
// the kind's scale. Needs `enemy` to exist already, because it hands over a pointer to the fill
// image.
void HealthBar(ql::GameObject& root, const MonsterKind& kind, EnemyControll& enemy) {
    ql::GameObject& frame = Child(root, "HealthBarFrame", {0.f, kind.barHeight}, root.layer());
    auto& back = frame.AddComponent<ql::ShapeRenderer>();
    const float w = kind.barWidth, h = 0.13f;
    back.Edit().RoundedRect({-w * 0.5f, -h * 0.5f, w, h}, 0.05f, Color::Hex(0x1A1220, 0.85f), Color::Hex(0x0C0810, 0.85f));
    back.Edit().Outline(ql::WorldMesh::RoundedRectPoints({-w * 0.5f, -h * 0.5f, w, h}, 0.05f), 0.018f, Color::Hex(0xF2E6D0, 0.7f));
    back.sortingOrder = kBarOrder;
    ql::GameObject& fill = Child(frame, "HealthBar", {}, root.layer());
    auto& image = fill.AddComponent<ql::Image>();
    image.raycastTarget = false;
    image.fillMethod = ql::Image::FillMethod::Horizontal;
    image.color = kind.boss ? Color::Hex(0xF2A93B) : Color::Hex(0xE0384A);
    auto& bar = fill.AddComponent<MonsterBarRenderer>();
    // Leaves a rim of 0.025 on each side: a bar 1.2 wide gets a fill of 1.15 by 0.08.
    bar.size = {w - 0.05f, h - 0.05f};
    bar.sortingOrder = kBarOrder + 1;
    enemy.m_imgHPBar = &image;
}

void DamageLabel(ql::GameObject& root, const MonsterKind& kind) {
    ql::GameObject& go = Child(root, "DamageLabel", {0.f, kind.barHeight + 0.45f}, root.layer());
    auto& text = go.AddComponent<ql::Text>();
    text.bold = true;
    text.fontSize = 25.f;
    auto& label = go.AddComponent<MonsterLabelRenderer>();
    label.sortingOrder = kBarOrder + 2;
    // Starts fully transparent, so nothing shows above the bar before the first hit.
    label.color.a = 0.f;
    auto& rise = go.AddComponent<ql::Animator>();
    rise.SetController(MonsterStateMachine::DamageLabel());
    rise.SetEnabled(false);  // switched on by the first number
}

void Weapons(ql::GameObject& skeleton, const MonsterKind& kind, int reachLayer) {
    // The weapons hang under the drawing so that they turn with it; the drawing's scale is taken
    // out so the areas keep their world sizes.
    const float s = kind.scale;
    // For a scale of 1.5, a centre 0.9 ahead is stored as 0.6 and comes out at 0.9 again once the
    // skeleton scales it. The scale must not be zero.
    for (const MonsterWeaponDef& w : kind.weapons) {
        const std::string name = "Weapon" + std::to_string(w.rank);
        ql::GameObject& go = Child(skeleton, name.c_str(), w.center / s, reachLayer);
        auto& box = go.AddComponent<ql::BoxCollider2D>();
        box.SetSize(w.size / s);
        box.SetTrigger(true);
        // Closed from the start, so a monster that is merely standing near the hero doesn't
        // strike; the swing behaviour finds the area by its name and opens it.
        box.SetEnabled(false);
        go.AddComponent<EnemyWeaponController>();
    }
}

ql::GameObject& BuildMonster(ql::Engine& e, const MonsterKind& kind) {
    // Comes first because the NameToLayer calls below need the layers to be defined.
    MonsterTemplates::SetUpLayers();
    const int enemyLayer = ql::Layers::NameToLayer("Enemy");
    ql::GameObject& root = e.CreateObject(MonsterTemplateName(kind.id));
    root.SetTag("Enemy");
    root.SetLayer(enemyLayer);

    auto& body = root.AddComponent<ql::Rigidbody2D>();
    body.SetGravityScale(kGravityScale);
    // Keeps physics from tipping the monster over; falls are turned by the animation on the "root"
    // bone instead.
    body.SetConstraints(ql::BodyConstraints::FreezeRotation);
    auto& box = root.AddComponent<ql::BoxCollider2D>();
    box.SetSize(kind.body);
    // Raises the box by half its height so that its bottom edge is at the feet: a body 1.6 tall is
    // centred at 0.8 and spans 0 to 1.6.
    box.SetOffset({0.f, kind.body.y * 0.5f});
    // A trigger reports overlaps without pushing, so standing on the ground is left to the "Feet"
    // box.
    box.SetTrigger(true);

    ql::GameObject& skeleton = Child(root, "Skeleton", {}, enemyLayer);
    // The scale is put on the drawing alone, which keeps the colliders on the root, feet and
    // bumper in world units.
    skeleton.transform().SetLocalScale({kind.scale, kind.scale});
    auto& puppet = skeleton.AddComponent<ql::Puppet>();
    puppet.SetData(kind.puppet);
    puppet.sortingOrder = kMonsterOrder;
    puppet.defaultMix = 0.06f;
    Weapons(skeleton, kind, ql::Layers::NameToLayer("EnemyReach"));
    Child(skeleton, "Attack2Effect", kind.strikePoint / kind.scale, enemyLayer);
    skeleton.AddComponent<EventAttackEnemy>();
    // Kinds without an arrow point get no bow component. The point is divided by the scale like
    // the weapon areas, since it is also a child of the skeleton.
    if (kind.arrowPoint) {
        auto& bow = skeleton.AddComponent<SkeletonEventMonsterCung>();
        bow.arrow = MonsterArrow::Name;
        bow.pointMuiTen = &Child(skeleton, "pointMuiTen", *kind.arrowPoint / kind.scale, enemyLayer);
    }

    ql::GameObject& feet = Child(root, "Feet", {}, ql::Layers::NameToLayer("EnemyFeet"));
    auto& stand = feet.AddComponent<ql::BoxCollider2D>();
    // Solid, 60 percent of the body's width, and with its lower edge on the root's origin: 0.3
    // tall, raised by 0.15. Zero friction lets the monster slide along ground and walls instead of
    // catching on them.
    stand.SetSize({kind.body.x * 0.6f, 0.3f});
    stand.SetOffset({0.f, 0.15f});
    stand.SetFriction(0.f);
    ql::GameObject& bumperGo = Child(root, "Bumper", {0.f, kind.body.y * 0.55f}, ql::Layers::NameToLayer("EnemyReach"));
    // Sized by the smaller side so that it fits inside the body: 1 by 1.6 gives a radius of 0.4,
    // centred 0.88 above the feet.
    bumperGo.AddComponent<ql::CircleCollider2D>().SetRadius(std::min(kind.body.x, kind.body.y) * 0.4f);
    Child(root, "Foot", {0.f, 0.02f}, enemyLayer);

    auto& anim = root.AddComponent<ql::Animator>();
    // The first monster of a kind builds the controller and later ones share it, so state kept per
    // monster must not go in there.
    anim.SetController(MonsterStateMachine::For(kind));
    root.AddComponent<ChangeColorEnemy>();
    auto& enemy = root.AddComponent<EnemyControll>();
    root.AddComponent<EnemyGetSkillControll>();
    enemy.m_nID = kind.id;
    enemy.IsBoss = kind.boss;
    enemy.m_goBloodEffect = MonsterEffects::Blood;
    enemy.m_goEffectDust = MonsterEffects::Dust;
    enemy.m_goEffectFreeze = MonsterEffects::Freeze;
    enemy.m_goExplosionEffect = MonsterEffects::Explosion;
    HealthBar(root, kind, enemy);
    DamageLabel(root, kind);
    root.AddComponent<ql::AudioSource>();
    auto& sounds = root.AddComponent<soundEnemyControll>();
    sounds.soundATK1 = "Sounds/monsterAttack";
    sounds.soundDeath = kind.boss ? "Sounds/explosion" : "Sounds/monsterDeath";
    sounds.soundGetHit = "Sounds/monsterHit";
    sounds.soundStart = "Sounds/monsterAppear";
    return root;
}

}  // namespace

namespace MonsterTemplates {

void SetUpLayers() {
    // Defining comes before the lookups below, which depend on these names.
    for (const char* name : {"Ground", "Player", "Enemy", "EnemyFeet", "EnemyReach"}) ql::Layers::Define(name);
    const int ground = ql::Layers::NameToLayer("Ground"), player = ql::Layers::NameToLayer("Player");
    const int enemy = ql::Layers::NameToLayer("Enemy"), feet = ql::Layers::NameToLayer("EnemyFeet");
    const int reach = ql::Layers::NameToLayer("EnemyReach");
    // Monsters pass through one another; their hit boxes leave the ground alone (the feet stand
    // on it); weapons and bumpers only meet the hero. SetCollides changes nothing when a pair is
    // already set, so this is cheap to repeat.
    ql::CollisionMatrix::SetCollides(enemy, enemy, false);
    ql::CollisionMatrix::SetCollides(enemy, ground, false);
    // Goes through the full range of layers, so the feet and reach layers are also cut off from
    // themselves and from each other, whatever numbers the names were given.
    for (int l = 0; l < ql::Layers::Count; ++l) {
        ql::CollisionMatrix::SetCollides(feet, l, l == ground);
        ql::CollisionMatrix::SetCollides(reach, l, l == player);
    }
}

}  // namespace MonsterTemplates

// Run once at start-up, before a monster is created. Puppets are registered ahead of the templates
// that use them, because building a monster reads its puppet data for the state machine.
void RegisterMonsterTemplates() {
    MonsterTemplates::SetUpLayers();
    MonsterEffects::Register();
    MonsterArrow::Register();
    // The state behaviours the monsters' state machines (assets/anim/monsters) name.
    MonsterWeaponSwing::Register();
    DamageLabelRise::Register();
    ql::SceneRegistry::RegisterScene("MonsterGallery", BuildMonsterGalleryScene);
    for (const MonsterKind& kind : MonsterKinds()) {
        ql::PuppetLibrary::Register(kind.puppet, MonsterPuppets::BuilderFor(kind.id), "Monsters");
        // The function keeps a reference to `kind` and uses it whenever a monster is created, so
        // the list from MonsterKinds() has to outlive the registry.
        ql::SceneRegistry::RegisterTemplate(MonsterTemplateName(kind.id),
                                            [&kind](ql::Engine& e) -> ql::GameObject& { return BuildMonster(e, kind); });
    }
}
