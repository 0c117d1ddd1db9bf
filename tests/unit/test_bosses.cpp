/*
 * Plays short scenes with two bosses and an ordinary monster on a flat field, and checks their
 * health, damage, knockback, staggers, special attacks and the visual and sound effects around
 * them. The fixture spawns monsters from records that a test may edit first, then steps the engine
 * and reads the state that results. Several values the game uses are static or stored preferences,
 * so tests set them before the action they influence. Effects are counted by name among the root
 * objects, which is why leftovers are removed before counting.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "content/monsters/BossEffects.h"
#include "data/PrefKeys.h"
#include "enemies/AlphaFlashing.h"
#include "enemies/AttackBoss02.h"
#include "enemies/Boss1SkillController.h"
#include "enemies/BossController.h"
#include "enemies/BossGetSkillControll.h"
#include "enemies/ChangeColorEnemy.h"
#include "enemies/EffectFadingImage.h"
#include "enemies/EnemySkillControl.h"
#include "enemies/soundEnemyControll.h"
#include "hero/ColliderHeroCung.h"
#include "hero/ColliderHeroPhep.h"
#include "hero/ColliderHeroSung.h"
#include "platform/anim/Puppet.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/PreferenceStore.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Text.h"
#include "test_enemy_fixture.h"

namespace {

// The numbers select both the monster's record and its spawn name, as in "Monster15".
constexpr int kThornmother = 15;
constexpr int kCinderWyrm = 16;

/// The bosses on the flat test field: the Thornmother is a BossController, the Cinder Wyrm an
/// EnemyControll boss; both carry their special attacks.
class BossFightTest : public EnemyTest {
protected:
    // The sword-hit flag is static, so one left set would change how bosses are pushed in later
    // tests.
    void TearDown() override {
        mainController::check_herodao_event1 = false;
        EnemyTest::TearDown();
    }

    /// A boss that neither dodges nor shrugs hits off, standing at `at`, with the hero at the origin.
    EnemyControll& Boss(int id, ql::Vec2 at = {4.f, 0.02f}) {
        // The record is edited before the monster is spawned from it, and the edit applies to
        // every monster later made from that row in the same test.
        Row(id).RateDodge = 0.f;
        for (ATK& a : Row(id).ATKList) a.DamageInfu = 0;
        return Monster(id, at);
    }

    // Looks only at root objects, so a child of the same name is not counted. Destroyed objects
    // can stay listed until the engine removes them and are skipped.
    std::vector<ql::GameObject*> Named(const char* name) {
        std::vector<ql::GameObject*> out;
        for (ql::Scene* s : engine->LoadedScenes())
            for (ql::GameObject* root : s->RootObjects())
                if (root->name() == name && !root->destroyed()) out.push_back(root);
        return out;
    }
};

TEST_F(BossFightTest, ABossHasItsRecordHealthAtEveryLevelAndInHardMode) {
    Field();
    for (int level : {1, 12, 17, 30})
        for (int mode : {1, 2}) {
            SCOPED_TRACE("level " + std::to_string(level) + " mode " + std::to_string(mode));
            PublicClass::level = level;
            ql::PreferenceStore::SetInt(PrefKeys::ModePlay, mode);
            // A round value set in the record: any scaling by level or by mode would show as a
            // maximum other than 500.
            Row(kThornmother).HpDefault = 500;
            ql::GameObject* go = engine->Spawn("Monster15", {4.f, 0.02f});
            auto* boss = dynamic_cast<BossController*>(go->GetComponent<EnemyControll>());
            ASSERT_NE(boss, nullptr);
            // The order matters: after one step the record is not in yet and the entrance flag is
            // still set, and only after six more are the health values read.
            Steps(1);
            EXPECT_TRUE(boss->animator()->GetBool("isAppeared")) << "the entrance plays until the record has loaded";
            Steps(6);
            EXPECT_FLOAT_EQ(boss->m_fMaxHP, 500.f);
            EXPECT_FLOAT_EQ(boss->m_fCurrentHP, 500.f);
            engine->Destroy(*go);
        }
}

TEST_F(BossFightTest, ABossStrikesWithoutTheLevelAdjustment) {
    Field();
    Hero();
    PublicClass::level = 3;
    EnemyControll& boss = Boss(kThornmother);
    EnemyControll& foe = Monster(1, {6.f, 0.02f});
    for (EnemyControll* e : {&boss, &foe}) {
        // Both get the same raw damage at level 3. The ordinary monster's blow comes out as 4,
        // while the boss keeps its 9, and a critical hit doubles that to 18.
        e->m_oSelectedAttack.Damage = 9.f;
        e->m_bIsCritical = false;
    }
    EXPECT_EQ(boss.Strike().damage, 9);
    EXPECT_EQ(foe.Strike().damage, 4);
    boss.m_bIsCritical = true;
    EXPECT_EQ(boss.Strike().damage, 18);
}

TEST_F(BossFightTest, EveryKindOfHeroAttackReachesAWholeBodyBoss) {
    Field();
    mainController& hero = Hero({-6.f, 0.02f});
    EnemyControll& boss = Boss(kThornmother, {6.f, 0.02f});
    // Switched off so that the boss does nothing of its own while the four attacks are measured.
    boss.SetEnabled(false);
    // With the critical and zero-damage flags cleared, each attack should take exactly these 7
    // points.
    hero.damgeAttack = 7;
    hero.HCrist = hero.ZeroDame = false;
    const ql::Vec2 body = boss.transform().position() + ql::Vec2{0.f, 1.f};
    // The argument serves only to name the detector type, and the object in the scene gets a
    // component of its own. The shot starts far away and is moved onto the body one step later, so
    // the trigger sees a fresh contact.
    const auto shot = [&](auto detector) {
        ql::GameObject& go = engine->CreateObject("TestShot");
        go.transform().SetPosition({-20.f, 8.f});
        go.AddComponent<ql::Rigidbody2D>().SetGravityScale(0.f);
        auto& box = go.AddComponent<ql::BoxCollider2D>();
        box.SetSize({0.4f, 0.15f});
        box.SetTrigger(true);
        go.AddComponent<decltype(detector)>();
        Steps(1);
        go.transform().SetPosition(body);
        Steps(1);
        engine->Destroy(go);
    };
    struct Case {
        const char* attack;
        std::function<void()> land;
    };
    for (const Case& c : {Case{"sword", [&] { hero.DealDamage(boss.gameObject()); }}, Case{"arrow", [&] { shot(ColliderHeroCung{}); }},
                          Case{"bolt", [&] { shot(ColliderHeroPhep{}); }}, Case{"bullet", [&] { shot(ColliderHeroSung{}); }}}) {
        SCOPED_TRACE(c.attack);
        // Read again for each attack, so the damage of earlier ones does not add up in the check.
        const float hp = boss.m_fCurrentHP;
        c.land();
        EXPECT_FLOAT_EQ(hp - boss.m_fCurrentHP, 7.f);
    }
}

TEST_F(BossFightTest, ABossIsPushedBackOnlyDuringASwordHit) {
    Field();
    Hero();
    auto& boss = dynamic_cast<BossController&>(Boss(kThornmother));
    Steps(2);
    // The boss stands at +4 and faces the hero at the origin, so the pushes checked below, away
    // from the hero, go toward +x.
    ASSERT_EQ(boss.m_nDirection, -1);
    struct Case {
        bool swordHit, critical;
        float shift;
    };
    // Only the sword flag moves the position, by 0.4. The critical case leaves it off, showing
    // that a critical hit gives speed instead of an immediate shift.
    for (Case c : {Case{false, false, 0.f}, Case{true, false, 0.4f}, Case{false, true, 0.f}}) {
        SCOPED_TRACE(std::string(c.swordHit ? "sword hit" : "no sword hit") + (c.critical ? ", critical" : ""));
        mainController::check_herodao_event1 = c.swordHit;
        // Stops the boss, so speed left from the previous blow cannot pass for an effect of this
        // one.
        boss.body()->SetVelocity({0.f, 0.f});
        const ql::Vec2 before = boss.transform().position();
        const float hp = boss.m_fCurrentHP;
        boss.TakeDamage(10, nullptr, c.critical);
        EXPECT_NEAR(boss.transform().position().x - before.x, c.shift, 1e-4f);
        EXPECT_FLOAT_EQ(boss.transform().position().y, before.y) << "no bump";
        EXPECT_FLOAT_EQ(hp - boss.m_fCurrentHP, c.critical ? 20.f : 10.f);
        EXPECT_TRUE(boss.m_bGotHit);
        if (c.critical) {
            EXPECT_GE(boss.body()->velocity().x, 1.f) << "a critical hit still throws it away from the hero";
        }
    }
}

TEST_F(BossFightTest, ABossIsStaggeredAgainOnlyTwoSecondsAfterAStagger) {
    // Blows every half second for four seconds: an ordinary monster staggers at each, either boss
    // at the first and the first after each two seconds, so it gets to attack between them.
    Field();
    Hero();
    struct Case {
        int id;
        int staggers;
    };
    // The nine blows land at 0, 0.5 and so on up to 4 s. A boss staggers at 0, 2 and 4 s, which
    // makes 3, and the ordinary monster at all 9.
    for (Case c : {Case{1, 9}, Case{kThornmother, 3}, Case{kCinderWyrm, 3}}) {
        SCOPED_TRACE("monster " + std::to_string(c.id));
        EnemyControll& m = Boss(c.id, {5.f, 0.02f});
        // Enough health to outlast nine blows, yet small enough for a float to still show a loss
        // of 5.
        m.m_fCurrentHP = m.m_fMaxHP = 1e6f;
        int staggers = 0;
        for (int blow = 0; blow < 9; ++blow) {
            // Cleared before each blow, so a set flag afterwards means that this very blow
            // staggered the monster.
            m.m_bGotHit = false;
            const float hp = m.m_fCurrentHP;
            m.TakeDamage(5, nullptr, false, 1);
            EXPECT_LT(m.m_fCurrentHP, hp) << "every blow still hurts";
            staggers += m.m_bGotHit;
            Seconds(0.5f);
        }
        EXPECT_EQ(staggers, c.staggers);
        engine->Destroy(m.gameObject());
        Steps(1);
    }
}

TEST_F(BossFightTest, AHeroSkillLandsOnAWholeBodyBossAsACriticalHit) {
    Field();
    // The hero stands far off, so the skill's damage is the only thing to touch the boss's health.
    Hero({-20.f, 0.02f});
    EnemyControll& boss = Boss(kThornmother);
    auto* receiver = boss.gameObject().GetComponent<BossGetSkillControll>();
    ASSERT_NE(receiver, nullptr);
    ASSERT_EQ(receiver->myPro.get(), &boss);
    SkillDb skill;
    // The fraction is cut off, not rounded: 12.9 counts as 12 before the doubling.
    skill.DameSkill = 12.9f;
    skill.Duration = 2.f;
    skill.Slow = 0.3f;
    receiver->MCSkill = skill;
    const float hp = boss.m_fCurrentHP;
    receiver->GetAtOne();
    EXPECT_FLOAT_EQ(hp - boss.m_fCurrentHP, 24.f) << "12, doubled as a critical hit";
    Steps(1);
    // A slow of 0.3 leaves 1 - 0.3 = 0.7 of the animation speed. It lasts the skill's 2 s, so 2.1
    // s later the speed is back to 1.
    EXPECT_FLOAT_EQ(boss.animator()->speed(), 0.7f);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(boss.animator()->speed(), 1.f);
}

TEST_F(BossFightTest, OnlyAnEnemyControllBossDeathCountsForTheQuests) {
    Field();
    Hero();
    struct Case {
        int id;
        int monstersAfter, bossesAfter;
    };
    // Both counters are reset for each boss. The Cinder Wyrm raises them from 5 to 6 and from 0 to
    // 1, and the Thornmother leaves both alone.
    for (Case c : {Case{kThornmother, 5, 0}, Case{kCinderWyrm, 6, 1}}) {
        SCOPED_TRACE("boss " + std::to_string(c.id));
        ql::PreferenceStore::SetInt(PrefKeys::CountMonsterDie, 5);
        ql::PreferenceStore::SetInt(PrefKeys::CountBOSSDie, 0);
        EnemyControll& boss = Boss(c.id);
        // Health is set to zero directly, without a blow, so the boss has to notice its death in
        // its own update during the next steps.
        boss.m_fCurrentHP = 0.f;
        Steps(3);
        EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::CountMonsterDie, 0), c.monstersAfter);
        EXPECT_EQ(ql::PreferenceStore::GetInt(PrefKeys::CountBOSSDie, 0), c.bossesAfter);
        Seconds(2.5f);
    }
}

TEST_F(BossFightTest, TheThornBurstsTakeTheSelectedAttacksWholeDamageAndFaceAsTold) {
    Field();
    Hero({-30.f, 0.02f});  // out of reach: the boss's own swings spawn no bursts meanwhile
    PublicClass::level = 12;
    EnemyControll& boss = Boss(kThornmother);
    Steps(2);
    auto* thorns = boss.gameObject().GetComponent<Boss1SkillController>();
    ASSERT_NE(thorns, nullptr);
    boss.m_oSelectedAttack.Damage = 30.7f;
    // A sample burst gives the unscaled size. The sign of the x scale holds the facing, so only
    // its absolute value is compared. The sample is then removed so that it is not counted with
    // the others.
    const float base = std::fabs(engine->Spawn(BossEffects::ThornBurst, {50.f, 0.f})->transform().localScale().x);
    for (ql::GameObject* fx : Named(BossEffects::ThornBurst)) engine->Destroy(*fx);
    Steps(1);

    struct Case {
        // A pointer to the method, so that the three attacks can share the same checks.
        void (Boss1SkillController::*show)();
        float scale;
        int effects;
    };
    for (Case c : {Case{&Boss1SkillController::ShowEffectOnAttack1, 1.f, 1}, Case{&Boss1SkillController::ShowEffectOnAttack2, 1.6f, 1},
                   Case{&Boss1SkillController::ShowEffectOnAttack3, 1.2f, 2}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        // Set again in each case, because a boss that is not allowed to attack leaves no burst.
        boss.m_bIsAbleToAttack = true;
        (thorns->*c.show)();
        const std::vector<ql::GameObject*> fx = Named(BossEffects::ThornBurst);
        ASSERT_EQ(static_cast<int>(fx.size()), c.effects);
        for (ql::GameObject* e : fx) {
            EXPECT_NEAR(std::fabs(e->transform().localScale().x), base * c.scale, 1e-4f);
            // The damage 30.7 is cut to 30, and level 12 changes nothing. Every hit area inside
            // the effect carries the whole amount, so it is not shared out among them.
            for (EnemySkillControl* area : e->GetComponentsInChildren<EnemySkillControl>(true)) EXPECT_EQ(area->m_nDamage, 30);
        }
        // The hero is toward −x: the first effect is turned to it, a second one away from it.
        EXPECT_LT(fx[0]->transform().localScale().x, 0.f);
        if (c.effects == 2) {
            EXPECT_GT(fx[1]->transform().localScale().x, 0.f);
        }
        Seconds(2.1f);
        EXPECT_TRUE(Named(BossEffects::ThornBurst).empty()) << "removed 2 s later";
    }

    boss.m_bIsAbleToAttack = false;
    thorns->ShowEffectOnAttack1();
    EXPECT_TRUE(Named(BossEffects::ThornBurst).empty()) << "a swing held back by the attack pause leaves nothing";
    // Allowed again, so that the empty effect name is the only reason left for nothing to appear.
    boss.m_bIsAbleToAttack = true;
    thorns->m_goEffectSkill2.clear();
    thorns->ShowEffectOnAttack2();
    EXPECT_TRUE(Named(BossEffects::ThornBurst).empty()) << "an unset effect does nothing";
}

TEST_F(BossFightTest, FallingStrikesLandAroundTheBossTowardTheFieldsMiddle) {
    Field();
    Hero();
    struct Case {
        float bossX, low, high, delay;
        int byHalfSecond;
    };
    // Strikes reach 10 units toward the middle of the field and 8 away from it: a boss at 5 covers
    // -5 to 13, and one at -5 covers -13 to 5. The last value is the number of strikes after half
    // a second, so the smaller divisor, 5, spaces them further apart.
    for (Case c : {Case{5.f, -5.f, 13.f, 10.f, 5}, Case{-5.f, -13.f, 5.f, 10.f, 5}, Case{5.f, -5.f, 13.f, 5.f, 3}}) {
        SCOPED_TRACE("boss at " + std::to_string(c.bossX) + ", delay divisor " + std::to_string(c.delay));
        EnemyControll& boss = Boss(kCinderWyrm, {c.bossX, 0.02f});
        auto* fire = boss.gameObject().GetComponent<AttackBoss02>();
        ASSERT_NE(fire, nullptr);
        // A plain effect that stays (the ice block) in place of the stone, so the spawn place stays
        // as it was given and every strike can be counted.
        fire->fireNoSkill03 = "Effect Freeze";
        fire->timeDelayNoSkill03 = c.delay;
        for (ql::GameObject* b : Named("Effect Freeze")) engine->Destroy(*b);
        Steps(1);
        // The allowed range is worked out from the boss's place, so it must not have drifted
        // before the attack.
        ASSERT_NEAR(boss.transform().position().x, c.bossX, 0.05f);
        boss.m_bIsAbleToAttack = true;
        fire->ActionBoss02(3);
        Seconds(0.5f);
        std::vector<ql::GameObject*> strikes = Named("Effect Freeze");
        EXPECT_EQ(static_cast<int>(strikes.size()), c.byHalfSecond);
        // At 0.9 s all five strikes have fallen with either divisor.
        Seconds(0.4f);
        strikes = Named("Effect Freeze");
        EXPECT_EQ(strikes.size(), 5u);
        for (ql::GameObject* s : strikes) {
            EXPECT_GE(s->transform().position().x, c.low - 0.01f);
            EXPECT_LE(s->transform().position().x, c.high + 0.01f);
            EXPECT_FLOAT_EQ(s->transform().position().y, AttackBoss02::StrikeHeight);
            EXPECT_GE(s->transform().localScale().x, 1.5f);
            EXPECT_LE(s->transform().localScale().x, 2.f);
        }
        fire->ActionBoss02(7);
        Steps(2);
        EXPECT_EQ(Named("Effect Freeze").size(), 5u) << "other numbers do nothing";
        engine->Destroy(boss.gameObject());
        Steps(1);
    }
}

TEST_F(BossFightTest, TheFireballDivesAtFiftyFiveDegreesTowardTheHero) {
    Field();
    Hero();
    for (float bossX : {4.f, -4.f}) {
        SCOPED_TRACE("boss at " + std::to_string(bossX));
        EnemyControll& boss = Boss(kCinderWyrm, {bossX, 0.02f});
        Steps(3);
        auto* fire = boss.gameObject().GetComponent<AttackBoss02>();
        boss.m_bIsAbleToAttack = true;
        fire->ActionBoss02(2);
        // Read at once, with no step in between, so gravity and collisions have not yet changed
        // the launch speed.
        const std::vector<ql::GameObject*> balls = Named(BossEffects::Fireball);
        ASSERT_EQ(balls.size(), 1u);
        const ql::Vec2 v = balls[0]->GetComponent<ql::Rigidbody2D>()->velocity();
        const float toward = bossX > 0.f ? -1.f : 1.f;
        // The speed is 24, split by the angle into about 13.77 sideways and 19.66 downward. Only
        // the sideways part changes sign with the side the hero is on.
        EXPECT_NEAR(v.x, toward * 24.f * std::cos(55.f * 3.14159265f / 180.f), 1e-3f);
        EXPECT_NEAR(v.y, -24.f * std::sin(55.f * 3.14159265f / 180.f), 1e-3f);
        EXPECT_GT(balls[0]->GetComponent<EnemySkillControl>()->m_nDamage, 0) << "armed with the boss's strike";
        engine->Destroy(*balls[0]);
        engine->Destroy(boss.gameObject());
        Steps(1);
    }
}

TEST_F(BossFightTest, TwoFlashesCloseTogetherEndBlack) {
    Field();
    EnemyControll& foe = Monster(1);
    ql::Puppet* mesh = foe.skeleton();
    ASSERT_NE(ChangeColorEnemy::instance, nullptr);
    // Black is also the fallback, so a drawing whose colour was never set reads the same as one
    // whose flash is over.
    const auto black = [mesh] { return mesh->properties().GetColor("_Black", ql::Colors::Black); };
    // The flashes start 0.05 s apart. The colour is read 0.15 s after the first, when it has to be
    // white still, and again at 0.27 s, when it has to be black. The end of the first flash must
    // therefore not leave the drawing white for good.
    ChangeColorEnemy::AttackChangeColorEnemy(mesh);
    for (int i = 0; i < 5; ++i) engine->Frame(0.01);
    ChangeColorEnemy::AttackChangeColorEnemy(mesh);
    for (int i = 0; i < 10; ++i) engine->Frame(0.01);
    EXPECT_EQ(black(), ql::Colors::White) << "the first flash has ended while the second is white";
    for (int i = 0; i < 12; ++i) engine->Frame(0.01);
    EXPECT_EQ(black(), ql::Colors::Black);
    ChangeColorEnemy::AttackChangeColorEnemy(nullptr);  // no drawing: nothing happens
}

TEST_F(BossFightTest, MonsterSoundsFollowTheEffectVolumeInTheNextFrame) {
    Field();
    EnemyControll& foe = Monster(1);
    auto* source = foe.gameObject().GetComponent<ql::AudioSource>();
    PublicClass::sound = 0.3f;
    Steps(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    // The volume is static and would otherwise stay low for later tests.
    PublicClass::sound = 1.f;
}

TEST_F(BossFightTest, APulsingLabelRisesFallsAndWaitsOnAnEmptyText) {
    Field();
    ql::GameObject& go = engine->CreateObject("Pulse");
    auto& text = go.AddComponent<ql::Text>();
    text.text = "Tap";
    text.color = ql::Color(0.2f, 0.4f, 0.6f, 1.f);
    auto& pulse = go.AddComponent<AlphaFlashing>();
    Steps(1);  // starts
    // 0.8 alpha a second: from 0.1 up to 0.9 in 1 s, then down again.
    Seconds(0.5f);
    // 0.1 + 0.5 * 0.8 = 0.5, with a margin because the steps need not meet the half second
    // exactly.
    EXPECT_NEAR(text.color.a, 0.5f, 0.03f);
    Seconds(0.75f);
    // 1.25 s in, the label has been falling for 0.25 s: 0.9 - 0.25 * 0.8 = 0.7.
    EXPECT_NEAR(text.color.a, 0.7f, 0.05f) << "falling after the top";
    EXPECT_FLOAT_EQ(text.color.r, 0.2f);
    const float kept = text.color.a;
    text.text.clear();
    Seconds(0.3f);
    // An empty text holds the pulse where it is, without resetting the alpha.
    EXPECT_FLOAT_EQ(text.color.a, kept);
    (void)pulse;
}

TEST_F(BossFightTest, ASpriteFadeGoesFromOpaqueToClearInThreeSeconds) {
    Field();
    ql::GameObject& go = engine->CreateObject("Fading");
    auto& sprite = go.AddComponent<ql::ShapeRenderer>();
    // Starts at 0.8 to show that the fade ignores the alpha it finds: halfway through the 3 s it
    // is at 0.5, counted down from 1.
    sprite.color = ql::Color(1.f, 0.5f, 0.25f, 0.8f);
    auto& fade = go.AddComponent<EffectFadingImage>();
    Steps(1);
    fade.OnButtonClick();
    Seconds(1.5f);
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(sprite.color.g, 0.5f);
    Seconds(2.f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.f);
    // Raised by hand after the end, since a fade still running would pull it back to 0.
    sprite.color.a = 0.6f;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.6f) << "one shot: it has stopped";
}

}  // namespace
