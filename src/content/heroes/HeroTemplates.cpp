/*
 * Makes every hero kind spawnable by name. RegisterHeroTemplates stores two callbacks per kind:
 * BuildPuppet, which makes the drawn skeleton with its art and clips, and BuildHero, which makes
 * the game object with its body, hit areas, controllers, sounds and skills. The two meet through
 * the puppet's name, and both take their per-kind numbers from SettingsOf. Layers, state
 * behaviours and skill effects are registered ahead of the kinds; the run dust, the red screen
 * edge and the arena scene follow.
 */
#include "content/heroes/HeroTemplates.h"

#include "campaign/mainItemControll.h"
#include "content/heroes/EffectFade.h"
#include "content/heroes/HeroArenaScene.h"
#include "content/heroes/HeroClips.h"
#include "content/heroes/HeroIcons.h"
#include "content/heroes/HeroKinds.h"
#include "content/heroes/HeroPuppetArt.h"
#include "content/heroes/HeroPuppetMoves.h"
#include "content/heroes/HeroRig.h"
#include "content/heroes/HeroSkillEffects.h"
#include "content/heroes/HeroStateMachine.h"
#include "content/heroes/SkipShowWhenRespawned.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "hero/ChangeColorHero.h"
#include "hero/SkeletonEventHeroCung.h"
#include "hero/SkeletonEventHeroSung.h"
#include "hero/SkeletonEventPhep.h"
#include "hero/SkeletonEvents.h"
#include "hero/StateAnimationBehavior.h"
#include "hero/StateAnimationScript.h"
#include "hero/mainController.h"
#include "hero/soundMainController.h"
#include "hero/mainSkillControll.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetBuilder.h"
#include "platform/anim/PuppetLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"

namespace {

// Per kind: how the template is set.
struct HeroSettings {
    float jumpHeight;
    int indexMCSpeedMove;
    float stance;
    // Degrees, counter-clockwise, about the front hand. The weapon's length runs along its +y, so
    // -90 turns it to the hand's +x.
    float weaponTurn;
    float reach;
};

HeroSettings SettingsOf(HeroKind k) {
    switch (k) {
        case HeroKind::Sword: return {11.f, 1, 1.f, -60.f, 1.02f};
        case HeroKind::Bow: return {11.5f, 2, 1.f, -90.f, 0.15f};
        case HeroKind::Shield: return {10.5f, 3, 1.15f, -90.f, 0.2f};
        case HeroKind::Gun: return {11.f, 4, 1.f, -150.f, 0.86f};
        case HeroKind::Magic: return {11.f, 5, 1.f, -30.f, 0.98f};
    }
    // For a value with no case above: the sword hero's numbers, but with a reach of 1.
    return {11.f, 1, 1.f, -60.f, 1.f};
}

constexpr int kHeroSortingOrder = 20;
constexpr float kGravityScale = 2.6f;
const ql::Vec2 kBodySize{0.7f, 1.8f};

std::shared_ptr<const ql::PuppetData> BuildPuppet(HeroKind k) {
    const HeroSettings s = SettingsOf(k);
    ql::PuppetBuilder b(HeroKinds::PuppetName(k));
    // The bones come first, because the art and the moves added next are attached to them.
    HeroRig::Skeleton(b, s.stance, s.weaponTurn, s.reach);
    HeroPuppetArt::Dress(b, k);
    HeroPuppetMoves::Animate(b, k);
    return b.Build();
}

ql::GameObject& Child(ql::GameObject& parent, const char* name, ql::Vec2 at) {
    // The layer is read from the parent once, on creation. BuildHero therefore sets "Player" on
    // the root before it makes its first child.
    ql::GameObject& go = parent.engine().CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.SetLayer(parent.layer());
    return go;
}

ql::BoxCollider2D& TriggerBox(ql::GameObject& go, ql::Vec2 size, ql::Vec2 offset) {
    auto& box = go.AddComponent<ql::BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    box.SetTrigger(true);
    return box;
}

// The kind's sounds: blades swing, the bow twangs, the gun cracks, the mage's spells shimmer.
SoundATKs SoundsOf(HeroKind k) {
    SoundATKs s;
    auto steps = [](const char* a, const char* b, const char* c, const char* d) { return SoundATK{a, b, c, d}; };
    switch (k) {
        case HeroKind::Bow: s.soundATKGround = s.soundATKAir = steps("Sounds/arrow", "Sounds/arrow", "Sounds/arrow", "Sounds/arrow"); break;
        case HeroKind::Gun: s.soundATKGround = s.soundATKAir = steps("Sounds/shot", "Sounds/shot", "Sounds/shot", "Sounds/shot"); break;
        case HeroKind::Magic: s.soundATKGround = s.soundATKAir = steps("Sounds/magic", "Sounds/magic", "Sounds/magic", "Sounds/magic"); break;
        case HeroKind::Sword:
        case HeroKind::Shield:
            // Neighbouring steps differ in sound, and the air set starts on the other swing than
            // the ground set. The fourth step has the hit sound in both.
            s.soundATKGround = steps("Sounds/swing1", "Sounds/swing2", "Sounds/swing1", "Sounds/hit3");
            s.soundATKAir = steps("Sounds/swing2", "Sounds/swing1", "Sounds/swing2", "Sounds/hit3");
            break;
    }
    s.soundSkill = {"Sounds/magic", "Sounds/explosion", "Sounds/magic", "Sounds/explosion"};
    s.soundDDeath = "Sounds/die";
    s.soundDGetHit = "Sounds/hurt";
    s.soundDJump = "Sounds/jump";
    s.soundStart = "Sounds/appear";
    s.soundDRun = "Sounds/step";
    return s;
}

ql::GameObject& BuildHero(ql::Engine& engine, HeroKind k) {
    const HeroSettings s = SettingsOf(k);
    ql::GameObject& root = engine.CreateObject(HeroKinds::TemplateName(k));
    root.SetTag("Player");
    root.SetLayer(ql::Layers::Define("Player"));

    auto& body = root.AddComponent<ql::Rigidbody2D>();
    body.SetGravityScale(kGravityScale);
    // Without this, a contact at the edge of the tall box could tip the hero over.
    body.SetConstraints(ql::BodyConstraints::FreezeRotation);
    auto& box = root.AddComponent<ql::BoxCollider2D>();
    box.SetSize(kBodySize);
    // The hero's origin is at its feet: raising the 1.8 tall box by half its height, 0.9, puts its
    // lower edge at y 0.
    box.SetOffset({0.f, kBodySize.y * 0.5f});
    // With friction the box could hang on a wall while the stick pushes the hero against it.
    box.SetFriction(0.f);

    ql::GameObject& puppetGo = Child(root, "Puppet", {});
    auto& puppet = puppetGo.AddComponent<ql::Puppet>();
    // Only a name is given here, so it has to be the one RegisterHeroTemplates registers the
    // puppet under.
    puppet.SetData(HeroKinds::PuppetName(k));
    puppet.sortingOrder = kHeroSortingOrder;
    // The bridge that turns the kind's puppet events into attacks (the shield hero's blows are
    // opened by its state machine's clip calls alone).
    switch (k) {
        case HeroKind::Sword: puppetGo.AddComponent<SkeletonEvents>(); break;
        case HeroKind::Bow: puppetGo.AddComponent<SkeletonEventHeroCung>(); break;
        case HeroKind::Gun: puppetGo.AddComponent<SkeletonEventHeroSung>(); break;
        case HeroKind::Magic: puppetGo.AddComponent<SkeletonEventPhep>(); break;
        case HeroKind::Shield: break;
    }

    ql::GameObject& circleGo = Child(root, "HitCircle", {});
    auto& circle = circleGo.AddComponent<ql::CircleCollider2D>();
    circle.SetTrigger(true);
    circle.SetRadius(0.9f);
    circle.SetOffset({0.75f, 0.95f});
    // Off until a clip opens it for a blow. At these starting values it covers x -0.15 to 1.65 and
    // y 0.05 to 1.85, mostly in front of the hero.
    circle.SetEnabled(false);

    ql::GameObject& footer = Child(root, "Footer", {0.1f, 0.02f});

    root.AddComponent<mc>();
    root.AddComponent<player>();
    root.AddComponent<skill>();
    root.AddComponent<ChangeColorHero>();
    root.AddComponent<mainItemControll>();  // equipped items apply 0.8 s after start
    auto& anim = root.AddComponent<ql::Animator>();
    anim.SetController(HeroStateMachine::For(k));

    auto& hero = root.AddComponent<mainController>();
    hero.MyID = HeroKinds::Id(k);
    hero.jumpHeight = s.jumpHeight;
    hero.IndexMCSpeedMove = s.indexMCSpeedMove;
    hero.ImageSkill = HeroIcons::Skills(k);
    hero.ImageLockSkill = HeroIcons::Lock();
    hero.ImageAvata = HeroIcons::Avatar(k);
    hero.Footer = &footer;
    hero.EffectRun = "HeroRunDust";
    hero.BloodScreenEffect = "HeroBloodScreen";
    // The mark lies kShowTravel along x from the feet, level with them. Kinds without an entrance
    // show leave the pointer at its default.
    if (HeroKinds::HasEntranceShow(k)) hero.pointMoveXuatHien = &Child(root, "pointMoveXuatHien", {HeroClips::kShowTravel, 0.f});
    // Among the kinds in SettingsOf only the sword hero has index 1, so the others get no weapon
    // boxes. Renumbering the indices would move the boxes to another hero.
    if (s.indexMCSpeedMove == 1) {
        // Light swings reach a short box in front; from the third step on a long one.
        ql::GameObject& light = Child(root, "boxcollider2d_weapon_1", {});
        TriggerBox(light, {0.9f, 1.0f}, {0.75f, 1.0f});
        ql::GameObject& heavy = Child(root, "boxcollider2d_weapon", {});
        // Covers x 0.15 to 1.85, against 0.3 to 1.2 for the light box. It starts inactive so that
        // the first swings have the light box alone.
        TriggerBox(heavy, {1.7f, 1.4f}, {1.0f, 0.9f});
        heavy.SetActive(false);
        hero.boxcollider2d_weapon_1 = &light;
        hero.boxcollider2d_weapon = &heavy;
    }
    root.AddComponent<ql::AudioSource>();
    auto& sounds = root.AddComponent<soundMainController>();
    sounds.mySound = SoundsOf(k);
    sounds.AudioEffectNoHeroDao = "Sounds/explosion";
    sounds.AudioMuaTenCung = "Sounds/arrow";

    auto& skills = root.AddComponent<mainSkillControll>();
    // The same machine the animator was given above, beside the sets worn while a skill runs.
    skills.LocalSkill = HeroStateMachine::For(k);
    for (int slot = 0; slot < 3; ++slot) {
        MCSkill& entry = skills.MCSkills[static_cast<size_t>(slot)];
        // Slots 0, 1 and 2 are skill 1, skill 2 and the dash; for kind id 3 they get the records
        // 10, 11 and 12.
        entry.IDSkill = HeroStateMachine::SkillId(k, slot);
        // Null for the shield bearer's slots 0 and 1: its two skills are the whirlwind and the red
        // shield built below.
        entry.Skill = HeroStateMachine::SkillSet(k, slot);
    }
    skills.isHeroKhien = k == HeroKind::Shield;
    skills.isHeroCung = k == HeroKind::Bow;
    skills.isHeroSung = k == HeroKind::Gun;
    if (k == HeroKind::Sword) skills.EffectNoHeroDao = HeroSkillEffects::Explosion;
    if (k == HeroKind::Shield) {
        // Both pointers lead to children of this root, so each shield bearer has its own pair and
        // they go with it.
        skills.LocXoayKhien = &HeroSkillEffects::BuildWhirlwind(root);
        skills.SkeletonKhienDo = &HeroSkillEffects::BuildRedShield(root);
    }
    return root;
}

// A puff of dust kicked up by a foot: a few soft dots that swell and fade.
ql::GameObject& BuildRunDust(ql::Engine& engine) {
    ql::GameObject& go = engine.CreateObject("HeroRunDust");
    auto& ps = go.AddComponent<ql::ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.5f;
    ps.rateOverTime = 0.f;
    ps.bursts = {{0.f, 6}};
    ps.startLifetime = 0.45f;
    ps.lifetimeVariation = 0.25f;
    ps.startSpeedMin = 0.4f, ps.startSpeedMax = 1.3f;
    ps.startSizeMin = 0.12f, ps.startSizeMax = 0.26f;
    ps.startColorA = ql::Color::Hex(0xD8C3A0, 0.75f);
    ps.startColorB = ql::Color::Hex(0xB59A78, 0.6f);
    ps.direction = 90.f;
    ps.spread = 140.f;
    ps.drag = 2.5f;
    ps.shape = ql::ParticleSystem::Shape::Circle;
    ps.shapeRadius = 0.12f;
    ps.sizeOverLife = {{0.f, 1.f}, {1.f, 2.4f}};
    ps.colorOverLife = {{0.f, ql::Colors::White}, {1.f, ql::Color{1, 1, 1, 0}}};
    // One step behind the hero, so the dust does not cover the feet that raise it.
    ps.sortingOrder = kHeroSortingOrder - 1;
    // The dots all start at time 0 and are given 0.45 s, so 0.8 s leaves room for the variation
    // before the object goes.
    engine.Destroy(go, 0.8f);
    return go;
}

// The red edge of the screen after a hit: a vignette over the whole view, fading out.
ql::GameObject& BuildBloodScreen(ql::Engine& engine) {
    ql::GameObject& go = engine.CreateObject("HeroBloodScreen");
    // Used when there is no main camera; half the view is then about 8.36 by 4.7. With a camera,
    // its size is read once, on building, so a zoom during the fade is not followed.
    float halfH = 4.7f, aspect = 16.f / 9.f;
    if (const ql::Camera* cam = ql::Camera::main()) halfH = cam->orthographicSize, aspect = cam->aspect();
    const ql::Vec2 half{halfH * aspect, halfH};
    auto& shape = go.AddComponent<ql::ShapeRenderer>();
    ql::WorldMesh& mesh = shape.Edit();
    // An ellipse has to be at least 1.414 (the root of 2) times the half view to hold its corners.
    // 1.45 is just above that, which puts the full red near the corners and leaves the middle
    // clear.
    mesh.RadialEllipse({}, half * 1.45f, ql::Color::Hex(0xC0101A, 0.f), ql::Color::Hex(0xC0101A, 1.f), 48);
    // A thin even film over the whole view, so that the clear middle of the vignette turns
    // slightly red as well.
    mesh.Rect({-half.x, -half.y, half.x * 2.f, half.y * 2.f}, ql::Color::Hex(0xFF2020, 0.12f), ql::Color::Hex(0xFF2020, 0.12f));
    // Far above the orders of the hero, the monsters and the health bars, so the red lies over
    // them all.
    shape.sortingOrder = 900;
    auto& fade = go.AddComponent<EffectFade>();
    fade.lifetime = 0.45f;
    fade.startAlpha = 0.55f;
    return go;
}
}  // namespace

void RegisterHeroTemplates() {
    ql::Layers::Define("Ground");
    ql::Layers::Define("Player");
    ql::Layers::Define("Enemy");
    // State machine data may name the clip-starting state behaviours too.
    StateAnimationBehavior::Register();
    StateAnimationScript::Register();
    SkipShowWhenRespawned::Register();
    HeroSkillEffects::Register();
    // Ids start at 1, and HeroStateMachine::For accepts the same range.
    for (int id = 1; id <= HeroKinds::kCount; ++id) {
        const HeroKind k = HeroKinds::FromId(id);
        // The callback is kept and called after this loop has ended, so k has to be captured by
        // value; a reference would be left dangling.
        ql::PuppetLibrary::Register(HeroKinds::PuppetName(k), [k] { return BuildPuppet(k); }, "Heroes");
        ql::SceneRegistry::RegisterTemplate(HeroKinds::TemplateName(k), [k](ql::Engine& e) -> ql::GameObject& { return BuildHero(e, k); });
    }
    ql::SceneRegistry::RegisterTemplate("HeroRunDust", BuildRunDust);
    ql::SceneRegistry::RegisterTemplate("HeroBloodScreen", BuildBloodScreen);
    ql::SceneRegistry::RegisterScene("HeroArena", BuildHeroArenaScene);
}
