/*
 * Checks what the hero's projectile detectors do on touching a monster, another object on the
 * layer "Enemy" or the ground, and what a landing hero raises. Projectiles are built out of the
 * way and then moved onto a target, so that the next physics step reports a fresh trigger entry.
 * Damage is read as the drop in the monster's health, and it depends on the hero's attack,
 * critical and blinded flags at that moment. Those flags therefore have to be set before the
 * throw.
 */
#include <functional>
#include <string>

#include "hero/CharacterToGroundEffect.h"
#include "hero/ColliderHeroCung.h"
#include "hero/ColliderHeroPhep.h"
#include "hero/ColliderHeroSung.h"
#include "hero/HeroHitReceiver.h"
#include "hero/mainSkillControll.h"
#include "platform/ui/Text.h"
#include "stage/CameraShakeControl.h"
#include "test_enemy_fixture.h"

namespace {

/// A small arrow-like trigger carrying one of the hero's hit detectors, parked out of the way
/// until it is thrown at something.
class HitDetection : public EnemyTest {
public:
    // The detector is the template parameter, so the three kinds share one body and box and differ
    // just in how they react. Without gravity the projectile stays where it is put.
    template <class Detector>
    ql::GameObject& Projectile(ql::Vec2 at = {-20.f, 8.f}) {
        ql::GameObject& go = engine->CreateObject("TestProjectile");
        go.transform().SetPosition(at);
        auto& body = go.AddComponent<ql::Rigidbody2D>();
        body.SetGravityScale(0.f);
        auto& box = go.AddComponent<ql::BoxCollider2D>();
        box.SetSize({0.4f, 0.15f});
        box.SetTrigger(true);
        go.AddComponent<Detector>();
        return go;
    }
    // Moves the projectile in one jump and runs one step, in which the overlap is found. A hit
    // needs a new entry, so a projectile already inside its target must be thrown elsewhere first.
    void Throw(ql::GameObject& projectile, ql::Vec2 at) {
        projectile.transform().SetPosition(at);
        Steps(1);
    }
};

/// A target on the layer "Enemy" that the hero could hit but that is not a monster.
class Bystander : public ql::Behaviour, public HeroHitReceiver {
public:
    // Stays 0 as long as the detectors pass this object over, although it implements the same
    // receiver interface as a monster.
    int hits = 0;
    void TakeDamage(int, ql::GameObject&, bool, int) override { ++hits; }
    bool WantsFrameHooks() const override { return false; }
};

TEST_F(HitDetection, ProjectilesHitMonstersWithTheHerosAttackAsItIsWhenTheyLand) {
    struct Case {
        const char* detector;
        std::function<ql::GameObject&(HitDetection&)> make;
    };
    Field();
    mainController& h = Hero({-6.f, 0.02f});
    for (const Case& c : {Case{"ColliderHeroCung", [](HitDetection& t) -> ql::GameObject& { return t.Projectile<ColliderHeroCung>(); }},
                          Case{"ColliderHeroPhep", [](HitDetection& t) -> ql::GameObject& { return t.Projectile<ColliderHeroPhep>(); }},
                          Case{"ColliderHeroSung", [](HitDetection& t) -> ql::GameObject& { return t.Projectile<ColliderHeroSung>(); }}}) {
        SCOPED_TRACE(c.detector);
        EnemyControll& e = Monster(1, {6.f, 0.02f});
        // Keeps the monster from walking or attacking during the test; it still takes damage while
        // disabled.
        e.SetEnabled(false);
        // No dodging, so each hit counts and the exact damage can be checked.
        e.m_fRateDodge = 0.f;
        // A little above the feet, well inside the monster's body.
        const ql::Vec2 body = e.transform().position() + ql::Vec2{0.f, 0.4f};
        ql::GameObject& shot = c.make(*this);
        Steps(1);
        h.damgeAttack = 7;

        // Fired while the roll was plain, landing after a critical roll: the landing counts.
        h.HCrist = false;
        h.ZeroDame = false;
        Steps(1);
        h.HCrist = true;
        // Taken right before the throw, so the difference is the damage of this one hit.
        float hp = e.m_fCurrentHP;
        Throw(shot, body);
        EXPECT_FLOAT_EQ(hp - e.m_fCurrentHP, 28.f) << "7 doubled by the hero, doubled again by the monster";
        EXPECT_EQ(e.damageLabel()->text, "28");

        // Staying inside hits no more; a new entry hits again.
        hp = e.m_fCurrentHP;
        Steps(3);
        EXPECT_FLOAT_EQ(e.m_fCurrentHP, hp);
        h.HCrist = false;
        // Out to the parking place and back in: the step spent outside ends the contact, and the
        // second throw is a new entry. With the critical flag off, the plain 7 arrives.
        Throw(shot, {-20.f, 8.f});
        Throw(shot, body);
        EXPECT_FLOAT_EQ(hp - e.m_fCurrentHP, 7.f);

        // A blinded hero's projectile lands for nothing.
        h.ZeroDame = true;
        hp = e.m_fCurrentHP;
        // The label still shows the previous hit. Emptied first, it proves by staying empty that
        // the blinded hit wrote nothing.
        e.damageLabel()->text.clear();
        Throw(shot, {-20.f, 8.f});
        Throw(shot, body);
        EXPECT_FLOAT_EQ(e.m_fCurrentHP, hp);
        EXPECT_TRUE(e.damageLabel()->text.empty());
        h.ZeroDame = false;
        engine->Destroy(shot);
        engine->Destroy(e.gameObject());
        Steps(1);
    }
}

TEST_F(HitDetection, AnEnemyLayerObjectWithoutAMonsterControllerTakesNothing) {
    Field();
    mainController& h = Hero({-6.f, 0.02f});
    h.damgeAttack = 7;
    ql::GameObject& target = engine->CreateObject("Bystander");
    target.SetLayer(ql::Layers::NameToLayer("Enemy"));
    // The box spans y from 0.2 to 1.8, so a projectile thrown at its centre meets the target and
    // not the ground.
    target.transform().SetPosition({4.f, 1.f});
    target.AddComponent<ql::Rigidbody2D>().SetGravityScale(0.f);
    target.AddComponent<ql::BoxCollider2D>().SetSize({0.8f, 1.6f});
    auto& bystander = target.AddComponent<Bystander>();
    ql::GameObject& arrow = Projectile<ColliderHeroCung>();
    ql::GameObject& bolt = Projectile<ColliderHeroPhep>();
    ql::GameObject& bullet = Projectile<ColliderHeroSung>();
    Steps(1);
    // All three are thrown at the same spot, so one detector hitting the bystander would be enough
    // to raise the count.
    for (ql::GameObject* p : {&arrow, &bolt, &bullet}) Throw(*p, {4.f, 1.f});
    EXPECT_EQ(bystander.hits, 0);
}

TEST_F(HitDetection, AnArrowInTheGroundShakesTheCameraAndHurtsNobody) {
    Field();
    ql::GameObject* cam = engine->FindWithTag("MainCamera");
    auto& shake = cam->AddComponent<CameraShakeControl>();
    Hero({-6.f, 0.02f});
    EnemyControll& e = Monster(1, {6.f, 0.02f});
    const float hp = e.m_fCurrentHP;
    ql::GameObject& arrow = Projectile<ColliderHeroCung>();
    // Parked 2 units from the arrow, so that the two boxes do not overlap while they wait.
    ql::GameObject& bolt = Projectile<ColliderHeroPhep>({-22.f, 8.f});
    Steps(1);
    // A box 0.15 high centred at -0.05 reaches from -0.125 to 0.025, so it dips into the ground.
    // The bolt goes first, while the intensity is still 0; after the arrow its lack of effect
    // could not be seen.
    Throw(bolt, {2.f, -0.05f});
    EXPECT_EQ(shake.shake_intensity, 0.f) << "only arrows shake on the ground";
    Throw(arrow, {0.f, -0.05f});
    EXPECT_GT(shake.shake_intensity, 0.f);
    EXPECT_FLOAT_EQ(e.m_fCurrentHP, hp);
}

TEST_F(HitDetection, LandingRaisesTwoPuffsSizedByTheSkillState) {
    Field();
    int puffs = 0;
    ql::SceneRegistry::RegisterTemplate("TestLandingDust", [&puffs](ql::Engine& en) -> ql::GameObject& {
        ++puffs;
        return en.CreateObject("TestLandingDust");
    });
    ql::GameObject& pad = engine->CreateObject("LandingPad");
    // Centred at 0.5 with a height of 1, so its top is at y = 1. The hero waits at x = 5, well off
    // the pad.
    pad.transform().SetPosition({-10.f, 0.5f});
    pad.AddComponent<ql::BoxCollider2D>().SetSize({3.f, 1.f});
    pad.AddComponent<CharacterToGroundEffect>().ToGroundEffect = "TestLandingDust";
    mainController& h = Hero({5.f, 0.02f});
    // The skill controller writes useSkill every frame from the skill it runs; switched off, the
    // flag set here stays.
    h.gameObject().GetComponent<mainSkillControll>()->SetEnabled(false);
    for (bool skill : {false, true}) {
        SCOPED_TRACE(skill ? "using a skill" : "plain landing");
        puffs = 0;
        h.useSkill = skill;
        // Dropped from above the pad with some downward speed, so that each round ends in a real
        // landing.
        h.myRg->SetPosition({-10.f, 2.6f});
        h.myRg->SetVelocity({0.f, -2.f});
        // Stops at the first frame with a puff, so the count below shows that both come from the
        // same frame. The limit of 60 keeps a missed landing from looping forever.
        for (int i = 0; i < 60 && puffs == 0; ++i) Steps(1);
        ASSERT_EQ(puffs, 2);
        const float want = skill ? 3.f : 1.5f;
        int sized = 0;
        for (ql::Scene* s : engine->LoadedScenes())
            for (ql::GameObject* root : s->RootObjects())
                if (root->name() == "TestLandingDust" && !root->destroyed()) {
                    EXPECT_FLOAT_EQ(root->transform().localScale().x, want);
                    EXPECT_FLOAT_EQ(root->transform().localScale().y, want);
                    ++sized;
                    engine->Destroy(*root);
                }
        EXPECT_EQ(sized, 2);
        // Takes the hero off the pad and lets it settle, so that the next round's drop is a new
        // contact.
        h.myRg->SetPosition({5.f, 0.5f});
        Steps(20);
    }
}

}  // namespace
