// What reaches monsters from the hero's skills (EnemyGetSkillControll), the red shield against
// the monsters' weapons, arrows, fixed-damage areas and bodies, and the archer's arrows: their arc
// (Projectile) and the attack they carry (SkeletonEventMonsterCung, ColliderMonsterCung).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/monsters/MonsterArrow.h"
#include "enemies/ColliderMonsterCung.h"
#include "enemies/EnemyGetSkillControll.h"
#include "enemies/EnemySkillControl.h"
#include "enemies/EnemyWeaponController.h"
#include "enemies/Projectile.h"
#include "enemies/SkeletonEventMonsterCung.h"
#include "hero/mainSkillControll.h"
#include "platform/core/Contact2D.h"
#include "test_enemy_fixture.h"

namespace {

/// Notes where its object was when it went.
class LastPlace : public ql::Behaviour {
public:
    // Borrowed pointer to the test's own variable, so that variable must live until the object is
    // destroyed. Null records nothing.
    ql::Vec2* out = nullptr;
    // The position is copied out while the object is being destroyed, because afterwards there is
    // no transform left for a test to read.
    void OnDestroy() override {
        if (out) *out = transform().position();
    }
    // Only the destroy callback is needed, so the component opts out of the frame hooks.
    bool WantsFrameHooks() const override { return false; }
};

class EnemySkills : public EnemyTest {
protected:
    // Dereferences the lookup directly, so the hero must carry the skill controller.
    static mainSkillControll& Skills(mainController& h) { return *h.gameObject().GetComponent<mainSkillControll>(); }
    static EnemyGetSkillControll& Receiver(EnemyControll& e) { return *e.gameObject().GetComponent<EnemyGetSkillControll>(); }
    // Fills only the id, damage and duration (in seconds). The slow, stun, take-down, knock and
    // fear fields keep SkillDb's defaults until a case sets them.
    static SkillDb Skill(float damage, float duration) {
        SkillDb s;
        s.IdSkill = 99;
        s.DameSkill = damage;
        s.Duration = duration;
        return s;
    }
    /// The mossling (no dodge, no immunity), a hero-free field unless asked.
    EnemyControll& Mossling(ql::Vec2 at = {4.f, 0.02f}) { return Monster(1, at); }
    // Looks only at the root objects of the loaded scenes, so a child with this name is not found.
    // Objects already marked destroyed are skipped even if the scene still lists them, so null
    // means that no live root has the name.
    ql::GameObject* Named(const char* name) {
        for (ql::Scene* s : engine->LoadedScenes())
            for (ql::GameObject* root : s->RootObjects())
                if (root->name() == name && !root->destroyed()) return root;
        return nullptr;
    }
};

// ---- skills reaching monsters ------------------------------------------------------------------

TEST_F(EnemySkills, ASkillLandsAsACriticalHitAndSlowsOrStunsForItsDuration) {
    // One skill and what it must do. The damage taken is the whole part of the skill's damage,
    // doubled: 12.9 becomes 12, then 24.
    struct Case {
        const char* name;
        float damage;
        float slow;
        int stun;
        float speed;  // while it acts
        bool freeze;
        float taken;
        bool boss = false;  // a boss is slowed by half where others are stunned
    };
    // The animator runs at 1 minus the slow, so a slow of 0.3 gives 0.7. The freeze effect is
    // absent at a slow of 0.3 and present at 0.5. A stun stops an ordinary monster but leaves a
    // boss at 0.5. With a slow of 0.7 as well, the boss drops to 0.3, so the stronger of the two
    // counts and they do not add up.
    for (Case c : {Case{"slow 0.3", 6.f, 0.3f, 0, 0.7f, false, 12.f}, Case{"stun", 6.f, 0.f, 1, 0.f, true, 12.f},
                   Case{"damage 12.9", 12.9f, 0.f, 0, 1.f, false, 24.f}, Case{"half slow", 1.f, 0.5f, 0, 0.5f, true, 2.f},
                   Case{"stun on a boss", 6.f, 0.f, 1, 0.5f, true, 12.f, true},
                   Case{"strong slow on a boss", 6.f, 0.7f, 1, 0.3f, true, 12.f, true}}) {
        SCOPED_TRACE(c.name);
        Field();
        EnemyControll& m = Mossling();
        m.IsBoss = c.boss;
        // The damage checks rely on the hit landing, so the case stops here if this monster could
        // dodge.
        ASSERT_FLOAT_EQ(m.m_fRateDodge, 0.f);
        EnemyGetSkillControll& r = Receiver(m);
        SkillDb s = Skill(c.damage, 2.f);
        s.Slow = c.slow;
        s.Stun = c.stun;
        const float hp = m.m_fCurrentHP;
        // Hands the skill to the receiver and applies it directly, so no hero and no collision are
        // needed.
        r.MCSkill = s;
        r.GetAtOne();
        EXPECT_FLOAT_EQ(hp - m.m_fCurrentHP, c.taken) << "the whole part, doubled";
        EXPECT_TRUE(m.m_bGotHit);
        Steps(3);
        EXPECT_FLOAT_EQ(m.animator()->speed(), c.speed);
        EXPECT_EQ(m.m_bIsAffectedFreeze, c.freeze);
        EXPECT_EQ(m.gameObject().FindChild("Effect Freeze(Clone)") != nullptr, c.freeze);
        // Three frames plus 90 more make 1.86 s, just inside the 2 s duration. The 0.3 s that
        // follow bring it to 2.16 s, just past the end.
        Seconds(1.8f);
        EXPECT_FLOAT_EQ(m.animator()->speed(), c.speed) << "for the skill's 2 s";
        Seconds(0.3f);
        EXPECT_FLOAT_EQ(m.animator()->speed(), 1.f);
        EXPECT_FLOAT_EQ(r.indexSlow, 0.f);
        // The freeze flag is checked one frame after the speed and slow have returned to normal.
        Steps(1);
        EXPECT_FALSE(m.m_bIsAffectedFreeze);
        // The monster is destroyed and a frame run so that it is gone before the next case loads
        // the field again.
        engine->Destroy(m.gameObject());
        Steps(1);
    }
}

TEST_F(EnemySkills, TakeDownKnockAndFearActAtOnce) {
    struct Case {
        const char* name;
        int takeDown, knock, fear;
    };
    // Each case switches on a single effect, so a reaction can come only from that one.
    for (Case c : {Case{"take-down", 1, 0, 0}, Case{"knock", 0, 1, 0}, Case{"fear", 0, 0, 1}}) {
        SCOPED_TRACE(c.name);
        Field();
        EnemyControll& m = Mossling();
        EnemyGetSkillControll& r = Receiver(m);
        SkillDb s = Skill(1.f, 1.f);
        s.TakeDown = c.takeDown;
        s.Knock = c.knock;
        s.Fear = c.fear;
        // Read before the skill is applied, because fear changes the facing and both the knock
        // direction and the fear check are measured against the earlier value.
        const bool turned = r.Turned();
        r.MCSkill = s;
        r.GetAtOne();
        if (c.takeDown) {
            EXPECT_TRUE(m.animator()->GetBool("isFall"));
        }
        if (c.knock) {
            // Pushed along the way it is turned by the world width of one screen pixel.
            EXPECT_FLOAT_EQ(m.body()->velocity().x, PublicClass::dpp * (turned ? 1.f : -1.f));
            EXPECT_FLOAT_EQ(m.body()->velocity().y, 0.f);
        }
        // Take-down and knock must leave the facing alone, so this is checked in all three cases.
        EXPECT_EQ(r.Turned(), c.fear ? !turned : turned);
        if (c.fear) {
            // The skill is not assigned again: the receiver still holds it, and a second call
            // applies the same fear once more.
            r.GetAtOne();
            EXPECT_EQ(r.Turned(), turned) << "a second fear turns it back";
        }
        engine->Destroy(m.gameObject());
        Steps(1);
    }
}

TEST_F(EnemySkills, TheHerosRunningSkillLandsOnceATouchAndAgainAfterTheTouchEnds) {
    Field();
    mainController& h = Hero({0.f, 0.02f});
    EnemyControll& m = Mossling({6.f, 0.02f});
    mainSkillControll& s = Skills(h);
    EnemyGetSkillControll& r = Receiver(m);
    // A value other than 0 marks a skill as running. The test uses 1, then 0, then 2, while
    // EnableSkill stays the same 5-damage skill throughout.
    s.indexSkillEnable = 1;
    s.EnableSkill = Skill(5.f, 0.5f);
    // A skill that runs by itself keeps the controller's after-frame reset away.
    s.SetEnabled(false);
    // The monster stands where it is put (a skill's critical hit would throw it off the hero).
    m.SetEnabled(false);
    // With all motion frozen, neither gravity nor contact with the hero can move the body, so
    // touches begin and end only where the test sets the position.
    m.body()->SetConstraints(ql::BodyConstraints::FreezeAll);
    const float hp = m.m_fCurrentHP;
    // Puts the monster almost on top of the hero, who stands at x = 0. The frames that follow let
    // physics report the touch.
    m.transform().SetPosition({0.1f, 0.02f});
    Steps(2);
    EXPECT_FLOAT_EQ(hp - m.m_fCurrentHP, 10.f);
    // MCSkill stays set for as long as the touch lasts, and the ten further frames must not deal
    // the damage again.
    ASSERT_TRUE(r.MCSkill);
    Steps(10);
    EXPECT_FLOAT_EQ(hp - m.m_fCurrentHP, 10.f) << "once for the whole touch";
    m.transform().SetPosition({6.f, 0.02f});
    Steps(2);
    EXPECT_FALSE(r.MCSkill) << "released when the touch ends";
    // The same touch is repeated with no skill running, so the total must stay at 10.
    s.indexSkillEnable = 0;
    m.transform().SetPosition({0.1f, 0.02f});
    Steps(2);
    EXPECT_FLOAT_EQ(hp - m.m_fCurrentHP, 10.f) << "nothing without a running skill";
    m.transform().SetPosition({6.f, 0.02f});
    Steps(2);
    // The earlier touch has ended and a skill runs again, so a new touch adds another 10 and the
    // total becomes 20.
    s.indexSkillEnable = 2;
    m.transform().SetPosition({0.1f, 0.02f});
    Steps(2);
    EXPECT_FLOAT_EQ(hp - m.m_fCurrentHP, 20.f);
}

TEST_F(EnemySkills, ADeadMonsterTakesNoSkillAndPlaysAtFullSpeed) {
    Field();
    EnemyControll& m = Mossling();
    EnemyGetSkillControll& r = Receiver(m);
    SkillDb s = Skill(5.f, 3.f);
    // A 3 s stun holds the animator at speed 0, so a return to 1 within a few frames can come only
    // from the monster's death and not from the stun running out.
    s.Stun = 1;
    r.MCSkill = s;
    r.GetAtOne();
    Steps(1);
    ql::Animator& anim = *m.animator();  // stays while the dying monster plays out
    ASSERT_FLOAT_EQ(anim.speed(), 0.f);
    // Health is set to zero directly instead of through a hit. The next GetAtOne must then leave
    // it unchanged.
    m.m_fCurrentHP = 0.f;
    const float hp = m.m_fCurrentHP;
    r.GetAtOne();
    EXPECT_FLOAT_EQ(m.m_fCurrentHP, hp);
    Steps(1);  // the monster's controller goes now; the receiver stays with the object
    EXPECT_FLOAT_EQ(anim.speed(), 1.f);
    // A second frame shows that the speed stays at 1 and that the stun, which has most of its 3 s
    // left, does not pull it back to 0.
    Steps(1);
    EXPECT_FLOAT_EQ(anim.speed(), 1.f);
}

// ---- the red shield ----------------------------------------------------------------------------

TEST_F(EnemySkills, TheRedShieldStopsWeaponsAndArrowsButNotFixedDamageOrBodies) {
    Field();
    engine->Spawn("Hero3", {0.f, 0.02f});
    Steps(20);
    mainController& h = *engine->FindWithTag("Player")->GetComponent<mainController>();
    mainSkillControll& s = Skills(h);
    EnemyControll& m = Mossling({8.f, 0.02f});
    m.SetEnabled(false);  // holds its attack as set here
    m.m_bIsAbleToAttack = true;
    m.m_bIsCritical = false;
    m.m_oSelectedAttack.Damage = 20.f;  // 15 at level 1
    const int player = ql::Layers::NameToLayer("Player");

    ql::GameObject& weapon = *m.gameObject().FindDescendant("Weapon1");
    // An area that deals its own fixed 7 points and is tied to no monster, so the attack values
    // set above play no part in its result.
    ql::GameObject& area = engine->CreateObject("TestArea");
    area.AddComponent<ql::BoxCollider2D>().SetTrigger(true);
    auto& fixed = area.AddComponent<EnemySkillControl>();
    fixed.m_nDamage = 7;
    ql::GameObject& arrow = engine->CreateObject("TestArrow");
    auto& shot = arrow.AddComponent<ColliderMonsterCung>();
    // The arrow's strike is taken from the monster after the gate, critical flag and damage have
    // been set. Keep that order.
    shot.strike = m.Strike();

    struct Case {
        const char* source;
        bool shield;
        float taken;
    };
    // Each source is tried without and with the shield. Weapon and arrow drop from 15 to 0, while
    // the fixed area keeps its 7 and the body its 15.
    for (Case c : {Case{"weapon", false, 15.f}, Case{"weapon", true, 0.f}, Case{"arrow", false, 15.f}, Case{"arrow", true, 0.f},
                   Case{"fixed area", false, 7.f}, Case{"fixed area", true, 7.f}, Case{"body", false, 15.f}, Case{"body", true, 15.f}}) {
        SCOPED_TRACE(std::string(c.source) + (c.shield ? " against the red shield" : ""));
        // The flag is written in every case, so a shield from the previous case does not carry
        // over. Health goes back to 400 for the same reason.
        s.isSuDungKhienDo = c.shield;
        h.myMC.HpDefault = 400.f;
        const std::string src = c.source;
        // The contact is built by hand and passed straight to the handler. The 8 units between
        // hero and monster therefore do not matter, and each source gets exactly one hit.
        ql::Contact2D contact;
        contact.otherObject = &h.gameObject();
        contact.otherLayer = player;
        contact.otherCollider = h.bodyCollider();
        if (src == "weapon") {
            contact.collider = weapon.GetComponent<ql::Collider2D>();
            weapon.GetComponent<EnemyWeaponController>()->OnTriggerEnter2D(contact);
        } else if (src == "arrow") {
            shot.OnTriggerEnter2D(contact);
        } else if (src == "fixed area") {
            contact.collider = area.GetComponent<ql::Collider2D>();
            fixed.OnTriggerEnter2D(contact);
        } else {
            // The body strikes through the collision callback, unlike the three trigger sources
            // above.
            contact.collider = m.gameObject().GetComponent<ql::Collider2D>();
            m.OnCollisionEnter2D(contact);
        }
        EXPECT_FLOAT_EQ(400.f - h.myMC.HpDefault, c.taken);
    }
}

// ---- the archer's arrows -----------------------------------------------------------------------

TEST_F(EnemySkills, AnArrowFliesAnArcToWhereTheHeroStoodAndIsGoneThere) {
    // A flight from start to target, a point it must pass and the number of frames it may last.
    struct Case {
        ql::Vec2 from, to;
        float arc;
        float midX, midY;  // a point the flight passes
        int frames;        // frames of 0.02 s until it is gone
    };
    // At speed 10 a 0.02 s frame covers 0.2 units of x, so 4 units take 20 frames and 2 units take
    // 10. The midpoint lies at the average of both heights plus the arc: from 1 to 3 with arc 1
    // gives 3, and from 2 to 0 with arc 0.5 gives 1.5. The last case has no x distance and ends in
    // its first frame.
    for (Case c : {Case{{0.f, 1.f}, {4.f, 1.f}, 1.f, 2.f, 2.f, 20}, Case{{0.f, 1.f}, {-4.f, 3.f}, 1.f, -2.f, 3.f, 20},
                   Case{{0.f, 2.f}, {2.f, 0.f}, 0.5f, 1.f, 1.5f, 10}, Case{{1.f, 1.f}, {1.f, 5.f}, 1.f, 1.f, 1.f, 1}}) {
        SCOPED_TRACE("to " + std::to_string(c.to.x) + ", " + std::to_string(c.to.y));
        Field();
        ql::GameObject& target = engine->CreateObject("TestTarget");
        // A plain object with the hero's tag gives the arrow something to aim at. It is in place
        // before the arrow is spawned.
        target.SetTag("Player");
        target.transform().SetPosition(c.to);
        ql::GameObject* arrow = engine->Spawn(MonsterArrow::Name, c.from);
        ASSERT_NE(arrow, nullptr);
        auto* p = arrow->GetComponent<Projectile>();
        p->arcHeight = c.arc;
        ql::Vec2 gone{-99.f, -99.f};
        arrow->AddComponent<LastPlace>().out = &gone;
        // The arrow can be destroyed inside any frame, so the loop asks this reference and does
        // not touch the raw pointer again.
        ql::Ref<ql::GameObject> alive(arrow);
        bool passed = false;
        float highest = -1e9f;
        int frames = 0;
        ql::Vec2 last = c.from;
        // The limit of 100 frames ends the loop even if an arrow never disappears. The frame count
        // check below then fails.
        while (alive.get() && !alive->destroyed() && frames < 100) {
            engine->Frame(0.02);
            ++frames;
            // Leaves before the position is read, but after the frame was counted, so the frame in
            // which the arrow vanishes is included.
            if (!alive.get() || alive->destroyed()) break;
            last = alive->transform().position();
            // The midpoint falls on a whole number of frames, for example x = 2 after ten steps of
            // 0.2, so one sample must hit it within the tolerance.
            if (std::fabs(last.x - c.midX) < 1e-3f) passed = std::fabs(last.y - c.midY) < 1e-3f;
            highest = std::max(highest, last.y);
            if (c.from.x != c.to.x) {
                EXPECT_TRUE(c.to.x > c.from.x ? last.x <= c.to.x : last.x >= c.to.x) << "never past the target";
            }
        }
        EXPECT_EQ(frames, c.frames) << "speed 10 along x; at once when start and target x coincide";
        if (c.frames > 1) {
            EXPECT_TRUE(passed);
            EXPECT_NEAR(gone.x, c.to.x, 1e-4f);
            EXPECT_NEAR(gone.y, c.to.y, 1e-4f) << "lands where the hero stood";
        }
        engine->Destroy(target);
        Steps(1);
    }
}

// Which monster an arrow speaks for: the archer that shot it, with the attack it shot.
TEST_F(EnemySkills, AnArrowHitsWithItsArchersAttackEvenWhenTheArcherIsDead) {
    Field();
    mainController& h = Hero({0.f, 0.02f});
    EnemyControll& other = Monster(1, {-9.f, 0.02f});  // the first "Enemy" an untied arrow would take
    // With its gate shut this monster would deal nothing, so damage to the hero cannot be credited
    // to it.
    other.m_bIsAbleToAttack = false;
    EnemyControll& archer = Monster(3, {5.f, 0.02f});
    archer.SetEnabled(false);
    archer.m_bIsAbleToAttack = true;
    archer.m_bIsCritical = true;
    archer.m_oSelectedAttack.Damage = 13.f;  // 8 at level 1, 16 as a critical
    auto* bow = archer.gameObject().GetComponentInChildren<SkeletonEventMonsterCung>();
    ASSERT_NE(bow, nullptr);
    h.myMC.HpDefault = 400.f;
    h.maxHp = 400.f;
    bow->HandleEvent("attack_02");
    EXPECT_EQ(Named(MonsterArrow::Name), nullptr) << "only \"attack_01\" shoots";
    bow->HandleEvent("attack_01");
    ql::GameObject* arrow = Named(MonsterArrow::Name);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetComponent<ColliderMonsterCung>()->enemy.get(), &archer.gameObject());
    // The gate is shut and the archer killed while the arrow is still in flight. The 16 points can
    // then come only from the attack as it was at release.
    archer.m_bIsAbleToAttack = false;  // its gate shuts after the release
    archer.Die();
    // At speed 10 the roughly 5 units to the hero take about half a second, so one second covers
    // the flight.
    Seconds(1.f);
    EXPECT_FLOAT_EQ(400.f - h.myMC.HpDefault, 16.f);
    EXPECT_EQ(Named(MonsterArrow::Name), nullptr) << "gone at its target";
}

// An arrow nobody tied to a shooter speaks for the first monster in the scene, as that monster
// stands when the arrow hits, and for nobody once it is gone.
TEST_F(EnemySkills, AnUntiedArrowDeliversTheFirstMonstersAttackWhileThatMonsterLives) {
    Field();
    mainController& h = Hero({0.f, 0.02f});
    EnemyControll& m = Mossling({8.f, 0.02f});
    m.SetEnabled(false);
    m.m_oSelectedAttack.Damage = 20.f;
    m.m_bIsCritical = false;
    ql::GameObject& arrow = engine->CreateObject("TestArrow");
    auto& shot = arrow.AddComponent<ColliderMonsterCung>();
    // A frame is needed for the arrow to pick its monster, which must already be in the scene by
    // then.
    Steps(1);
    ASSERT_EQ(shot.enemy.get(), &m.gameObject());
    ql::Contact2D contact;
    contact.otherObject = &h.gameObject();
    contact.otherLayer = ql::Layers::NameToLayer("Player");
    struct Case {
        bool gate;
        bool dead;
        float taken;
    };
    // The case that destroys the monster has to come last, because the others still use it. Its
    // gate is left open, so the missing damage is due to the monster being gone.
    for (Case c : {Case{true, false, 15.f}, Case{false, false, 0.f}, Case{true, true, 0.f}}) {
        SCOPED_TRACE(std::string(c.gate ? "gate open" : "gate shut") + (c.dead ? ", monster gone" : ""));
        // Changed after the arrow chose its monster, yet it decides the result: an untied arrow
        // reads the gate at the moment it hits.
        m.m_bIsAbleToAttack = c.gate;
        if (c.dead) {
            engine->Destroy(m.gameObject());
            Steps(1);
        }
        h.myMC.HpDefault = 400.f;
        shot.OnTriggerEnter2D(contact);
        EXPECT_FLOAT_EQ(400.f - h.myMC.HpDefault, c.taken);
    }
}

}  // namespace
