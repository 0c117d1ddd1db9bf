// The ranged heroes' attack components on their real templates: the pattern tables of the gun,
// bow and magic heroes facing both ways, the cool-down, the volley that turns with the hero, the
// rhythms of the rains and storms, the spread of the blasts and strikes, and how the shots and
// area effects land and end.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/heroes/HeroProjectiles.h"
#include "hero/AttackHeroCung.h"
#include "hero/AttackPhep.h"
#include "hero/HeroShotLife.h"
#include "hero/LoopMuiTen.h"
#include "hero/WeaponManager.h"
#include "test_hero_fixture.h"

namespace {

/// A monster stand-in the hero's projectiles and areas land on.
class RangedTarget : public TestHitReceiver {
public:
    // Lets shots and area effects treat this receiver as a monster. The hits it takes are read
    // back from the `hits` list of its base class.
    bool IsMonster() const override { return true; }
};

/// Counts copies of a stand-in template and when (game time) and where they were made.
struct SpawnLog {
    // One copy as it stood at the end of the frame it appeared in, which is why the time checks
    // below allow at least one 0.02 s frame of slack.
    struct Entry {
        double at;
        ql::Vec2 position;
        ql::Vec2 scale;
    };
    std::vector<Entry> entries;
};

class RangedAttackTest : public HeroTest {
protected:
    /// The shots of template `name` alive now.
    std::vector<ql::GameObject*> Shots(const char* name) const {
        std::vector<ql::GameObject*> out;
        for (HeroShotLife* s : engine->FindObjectsOfType<HeroShotLife>())
            if (s->gameObject().name() == name && !s->gameObject().destroyed()) out.push_back(&s->gameObject());
        return out;
    }
    // Removes shots of any template, so the next count sees just what the next attack fired. The
    // step it ends with also moves game time on by one frame, and with it any running cool-down.
    void ClearShots() {
        for (HeroShotLife* s : engine->FindObjectsOfType<HeroShotLife>()) engine->Destroy(s->gameObject());
        Steps(1);
    }
    static ql::Vec2 Velocity(const ql::GameObject& go) { return go.GetComponent<ql::Rigidbody2D>()->velocity(); }
    /// Turns the hero to face right (+1) or left (−1) at horizontal scale `scale`.
    static void Face(mainController& h, float sign, float scale = 1.f) { h.transform().SetLocalScale({sign * scale, scale}); }
    /// A stand-in template whose every copy is written to `log` (its position is set after it is
    /// built, so the entry is read at the end of the frame it was made in).
    void LogTemplate(const char* name, SpawnLog& log) {
        // The copy is an empty object that carries the template's name, which is how Run finds it.
        // The lambda keeps the bare pointer, so `name` has to be a string that lives as long as
        // the registration, such as a literal.
        ql::SceneRegistry::RegisterTemplate(name, [name](ql::Engine& e) -> ql::GameObject& { return e.CreateObject(name); });
        logged_.push_back({name, &log});
    }
    /// Runs `seconds`, writing the stand-ins made in each frame to their logs.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole number of 0.02 s frames, as the cast alone would
        // cut off a quotient that falls just short: 1.2 s is 60 steps, 0.5 s is 25.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            Steps(1);
            for (auto& [name, log] : logged_) {
                // Several copies may appear in one frame, so the search repeats until no object
                // has the name.
                while (ql::GameObject* go = engine->Find(name)) {
                    log->entries.push_back({ql::Time::time(), go->transform().position(), go->transform().localScale()});
                    // Renaming takes the copy out of the next search. Without it the loop would
                    // keep finding the same object and never end.
                    go->SetName(std::string(name) + "Seen");
                }
            }
        }
    }
    // The two axes are compared separately, each within 0.001. `what` names the check, because the
    // failure is reported on a line of this helper.
    static void ExpectNear(ql::Vec2 got, ql::Vec2 want, const char* what) {
        EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    }

private:
    std::vector<std::pair<const char*, SpawnLog*>> logged_;
};

constexpr float kRoot2 = 1.41421356f;

TEST_F(RangedAttackTest, GunPatternsFacingRightAndLeft) {
    Field();
    mainController& h = Hero(4, {0.f, 0.02f}, 3.2f);
    auto* w = h.gameObject().GetComponent<WeaponManager>();
    ASSERT_NE(w, nullptr);
    struct Case {
        int pattern;
        const char* bullet;
        float rotRight, rotLeft;
        ql::Vec2 velRight;  // facing right at scale 1; facing left mirrors x
        bool scaled;        // the horizontal scale multiplies the speed
    };
    // Pattern 41 climbs at 10 degrees with speed 4, so its components are about 3.94 and 0.69.
    const float c10 = std::cos(10.f * 3.14159265f / 180.f) * 4.f, s10 = std::sin(10.f * 3.14159265f / 180.f) * 4.f;
    // The left rotation is 180 minus the right one, brought into 0 to 360: 225 gives -45, which is
    // 315. Pattern 100 is the odd one, as its rotation points the way the hero faces while it
    // flies the other way.
    const Case cases[] = {
        {1, HeroProjectiles::Bullet, 0.f, 180.f, {4.f, 0.f}, true},         {2, HeroProjectiles::Bullet, 0.f, 180.f, {4.f, 0.f}, true},
        {3, HeroProjectiles::BulletHeavy, 0.f, 180.f, {1.f, 0.f}, true},    {41, HeroProjectiles::Bullet, 10.f, 170.f, {c10, s10}, false},
        {42, HeroProjectiles::Bullet, 45.f, 135.f, {4.f, 4.f}, false},      {43, HeroProjectiles::Bullet, 90.f, 90.f, {0.f, 4.f}, false},
        {44, HeroProjectiles::Bullet, 135.f, 45.f, {-4.f, 4.f}, false},     {45, HeroProjectiles::Bullet, 180.f, 0.f, {-4.f, 0.f}, true},
        {46, HeroProjectiles::Bullet, 225.f, 315.f, {-4.f, -4.f}, false},   {47, HeroProjectiles::Bullet, 270.f, 270.f, {0.f, -4.f}, false},
        {48, HeroProjectiles::Bullet, 315.f, 225.f, {4.f, -4.f}, false},    {100, HeroProjectiles::Bullet, 0.f, 180.f, {-4.f, 0.f}, true},
    };
    for (float scale : {1.f, 2.f}) {
        for (float side : {1.f, -1.f}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(c.pattern) + (side > 0 ? " facing right" : " facing left") + " at scale " + std::to_string(scale));
                ClearShots();
                Face(h, side, scale);
                // No wait for the cool-down is needed between cases, because calls by number fire
                // regardless of it.
                w->ActionBanVienDan(c.pattern);
                const auto shots = Shots(c.bullet);
                ASSERT_EQ(shots.size(), 1u);
                EXPECT_NEAR(shots[0]->transform().rotation(), side > 0 ? c.rotRight : c.rotLeft, 1e-3f);
                // At scale 2 facing left, pattern 1 must fly at (4 × -1 × 2, 0) = (-8, 0), while
                // pattern 42 keeps (-4, 4), as it takes just the side from the hero.
                const float k = c.scaled ? scale : 1.f;
                ExpectNear(Velocity(*shots[0]), {c.velRight.x * side * k, c.velRight.y * k}, "velocity");
            }
        }
    }
    // The diagonals are not normalised: √2 times as fast as the level shots.
    ClearShots();
    Face(h, 1.f);
    w->ActionBanVienDan(42);
    const ql::Vec2 v = Velocity(*Shots(HeroProjectiles::Bullet).at(0));
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 4.f * kRoot2, 1e-3f);
}

TEST_F(RangedAttackTest, GunThirdStepLeavesOneUnitTowardsMinusXWhateverTheFacing) {
    Field();
    mainController& h = Hero(4, {0.f, 0.02f}, 3.2f);
    auto* w = h.gameObject().GetComponent<WeaponManager>();
    for (float side : {1.f, -1.f}) {
        SCOPED_TRACE(side > 0 ? "facing right" : "facing left");
        ClearShots();
        Face(h, side);
        // Taken after the turn, so it is the muzzle of the facing under test.
        const ql::Vec2 muzzle = w->pointVienDanAttack3->transform().position();
        w->ActionBanVienDan(3);
        // The shot is read before any step moves it, so this is where it was made. The offset is
        // the same (-1, 0) on both passes: ahead of the muzzle when the hero faces left, behind it
        // when he faces right.
        ExpectNear(Shots(HeroProjectiles::BulletHeavy).at(0)->transform().position(), muzzle + ql::Vec2{-1.f, 0.f}, "spawn point");
    }
    // The shell swells to 1.5 once it has flown 0.3 s.
    ql::GameObject* shell = Shots(HeroProjectiles::BulletHeavy).at(0);
    // The shell left from the last pass has now flown 0.2 s, short of the 0.3 s at which it grows,
    // and the next wait brings it to 0.4 s. Checking well to either side keeps the result from
    // hanging on a single frame.
    Seconds(0.2f);
    ExpectNear(shell->transform().localScale(), {1.f, 1.f}, "before");
    Seconds(0.2f);
    ExpectNear(shell->transform().localScale(), {1.5f, 1.5f}, "after");
}

TEST_F(RangedAttackTest, LoopMuiTenRepeatsItsArrowEffectEveryTwoSecondsWhereItStands) {
    Field();
    SpawnLog log;
    LogTemplate("TestArrowFx", log);
    ql::GameObject& spawner = engine->CreateObject("Spawner");
    spawner.transform().SetPosition({2.f, 1.f});
    spawner.AddComponent<LoopMuiTen>().fireball = "TestArrowFx";
    const double t0 = ql::Time::time();
    // The spawner moves at 1 s, before the first copy is due at 2 s. A first copy at x = 5
    // therefore shows that the position is read when the copy is made, not when the loop starts.
    Run(1.f);
    spawner.transform().SetPosition({5.f, 1.f});
    // Ends 4.2 s after the start, past the second copy and before a third could come at 6 s.
    Run(3.2f);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_NEAR(log.entries[0].at - t0, 2.0, 0.041);
    // The slack goes from two frames to three, which leaves room for each further wait to end a
    // frame late.
    EXPECT_NEAR(log.entries[1].at - t0, 4.0, 0.061);
    ExpectNear(log.entries[0].position, {5.f, 1.f}, "first copy");
    engine->Destroy(spawner);
    // Runs on to 6.7 s, past the moment at which a third copy would have come.
    Run(2.5f);
    EXPECT_EQ(log.entries.size(), 2u) << "the loop ends with its spawner";
}

TEST_F(RangedAttackTest, AnUnknownPatternFiresNothingButStartsTheCoolDown) {
    Field();
    mainController& h = Hero(4, {0.f, 0.02f}, 3.2f);
    auto* w = h.gameObject().GetComponent<WeaponManager>();
    ClearShots();
    ASSERT_TRUE(w->canShoot);
    // The numbers lie right next to known ones: 4 follows 3, 49 sits between 48 and the volley's
    // 50, and 99 comes just before 100.
    for (int pattern : {0, 4, 49, 99}) {
        SCOPED_TRACE(pattern);
        w->ActionBanVienDan(pattern);
        EXPECT_TRUE(Shots(HeroProjectiles::Bullet).empty() && Shots(HeroProjectiles::BulletHeavy).empty());
        EXPECT_FALSE(w->canShoot);
        Steps(6);  // past timeCanShoot
        EXPECT_TRUE(w->canShoot);
    }
    // Clip calls fire whatever the cool-down.
    w->ActionBanVienDan(1);
    // No step passes between the two calls, so the second comes while the cool-down of the first
    // is still running.
    w->ActionBanVienDan(1);
    EXPECT_EQ(Shots(HeroProjectiles::Bullet).size(), 2u);

    // The keyboard shortcut waits for it: Q right after a shot does nothing, Q later fires one
    // bullet from the hero, along the way it faces.
    ClearShots();
    Face(h, -1.f);
    // Holds Q for one frame and lets go, so the next call is a fresh press and not a key held
    // down.
    auto q = [this] {
        engine->input().SetKey('q', true);
        Steps(1);
        engine->input().SetKey('q', false);
    };
    // Pattern 7 is not in the table, so it starts the cool-down without a bullet. Any bullet found
    // after the key press would then have to come from the shortcut.
    w->ActionBanVienDan(7);
    q();
    EXPECT_TRUE(Shots(HeroProjectiles::Bullet).empty());
    // Six frames are 0.12 s, enough for the cool-down to run out, as in the loop above.
    Steps(6);
    q();
    const auto shots = Shots(HeroProjectiles::Bullet);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0]->transform().rotation(), 180.f, 1e-3f);
    ExpectNear(Velocity(*shots[0]), {-4.f, 0.f}, "shortcut shot");
}

TEST_F(RangedAttackTest, TheVolleyTakesTheFacingAtEachShot) {
    Field();
    mainController& h = Hero(4, {0.f, 0.02f}, 3.2f);
    auto* w = h.gameObject().GetComponent<WeaponManager>();
    ClearShots();
    Face(h, 1.f);
    w->ActionBanVienDan(50);
    Seconds(0.6f);  // shots at 0, 0.25 and 0.5 s
    Face(h, -1.f);
    // Brings the volley to 1.55 s, just past its seventh shot at 1.5 s. By then the first bullet
    // has flown about 4 × 1.55 = 6.2 units, and it must still be alive to be counted.
    Seconds(0.95f);  // the other four
    std::vector<float> vx;
    for (ql::GameObject* s : Shots(HeroProjectiles::Bullet)) {
        vx.push_back(Velocity(*s).x);
        ExpectNear(s->transform().localScale(), {0.9f, 0.65f}, "volley scale");
    }
    std::sort(vx.begin(), vx.end());
    ASSERT_EQ(vx.size(), 7u);
    EXPECT_FLOAT_EQ(vx.front(), -4.f);
    // The shots at 0.75, 1, 1.25 and 1.5 s go left, and the three made before the turn keep flying
    // right, so turning does not steer bullets already in the air.
    EXPECT_EQ(std::count(vx.begin(), vx.end(), -4.f), 4);
    EXPECT_EQ(std::count(vx.begin(), vx.end(), 4.f), 3);
    ASSERT_NE(w->bulletSkill1.get(), nullptr);
    EXPECT_LT(Velocity(*w->bulletSkill1.get()).x, 0.f) << "the last shot is remembered";
}

TEST_F(RangedAttackTest, RainsAndStormsKeepTheirRhythmAndRunIndependently) {
    Field();
    struct Case {
        int kind;
        std::vector<double> times;  // after the start
        std::function<void(mainController&, const char*)> start;
    };
    const Case cases[] = {
        {4, {0.1, 1.0, 1.9, 2.8, 3.7},
         [](mainController& h, const char* t) {
             auto* w = h.gameObject().GetComponent<WeaponManager>();
             w->FireMuaDanSkill2 = t;
             w->ShowSkillMuaDan();
         }},
        {2, {0.1, 0.5, 1.2, 2.2, 3.5},
         [](mainController& h, const char* t) {
             auto* a = h.gameObject().GetComponent<AttackHeroCung>();
             a->fireballMuaTenSkill2 = t;
             a->ActionHeroCung(2);
         }},
        {5, {0.1, 1.0, 1.9, 2.8, 3.7},
         [](mainController& h, const char* t) {
             auto* a = h.gameObject().GetComponent<AttackPhep>();
             a->fireballBaoSet = t;
             a->ActionHeroPhep(5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The hero of the case before is removed before one of another kind is made. There may be
        // none on the first pass, hence the null check.
        if (mainController* old = Current()) engine->Destroy(old->gameObject());
        mainController& h = Hero(c.kind, {0.f, 0.02f}, 3.2f);
        SpawnLog log;
        LogTemplate("TestRainFx", log);
        const double t0 = ql::Time::time();
        c.start(h, "TestRainFx");
        Run(0.5f);
        c.start(h, "TestRainFx");  // a second one, 0.5 s later
        // Ends 5 s after the first start, past the latest copy of the second run, due at 3.7 + 0.5
        // = 4.2 s.
        Run(4.5f);
        ASSERT_EQ(log.entries.size(), 10u);
        std::vector<double> want;
        // Merges the times of both runs. Kind 2 gives 0.1, 0.6, 0.5, 1.0 and so on, out of order
        // because its second drop comes just 0.4 s after its first, so the list has to be sorted
        // before it is matched with the log.
        for (double t : c.times) want.push_back(t), want.push_back(t + 0.5);
        std::sort(want.begin(), want.end());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(log.entries[i].at - t0, want[i], 0.021) << i;
    }
}

TEST_F(RangedAttackTest, BowPatternsFacingRightAndLeft) {
    Field();
    mainController& h = Hero(2, {0.f, 0.02f}, 3.6f);
    auto* a = h.gameObject().GetComponent<AttackHeroCung>();
    ASSERT_NE(a, nullptr);
    struct Arrow {
        float rotRight, rotLeft;
        ql::Vec2 velRight;  // facing left mirrors single shots; the fan has its own angles
    };
    for (float scale : {1.f, 2.f}) {
        for (float side : {1.f, -1.f}) {
            SCOPED_TRACE(std::string(side > 0 ? "facing right" : "facing left") + " at scale " + std::to_string(scale));
            // Pattern 30 flies just like pattern 1 and differs in its vertical scale of 0.9. Both
            // have their speed multiplied by the hero's scale, which gives 8 at scale 2.
            for (int pattern : {1, 30}) {
                ClearShots();
                Face(h, side, scale);
                a->ActionHeroCung(pattern);
                const auto shots = Shots(HeroProjectiles::Arrow);
                ASSERT_EQ(shots.size(), 1u) << pattern;
                EXPECT_NEAR(shots[0]->transform().rotation(), side > 0 ? 0.f : 180.f, 1e-3f);
                ExpectNear(Velocity(*shots[0]), {4.f * side * scale, 0.f}, "single arrow");
                ExpectNear(shots[0]->transform().localScale(), pattern == 30 ? ql::Vec2{1.f, 0.9f} : ql::Vec2{1.f, 1.f}, "scale");
            }
            ClearShots();
            a->ActionHeroCung(3);
            ASSERT_EQ(Shots(HeroProjectiles::ArrowSkill).size(), 1u);
            ExpectNear(Velocity(*Shots(HeroProjectiles::ArrowSkill)[0]), {4.f * side * scale, 0.f}, "skill arrow");

            // The fan ignores the scale and is not mirror-symmetric.
            ClearShots();
            a->ActionHeroCung(40);
            std::vector<float> angles;
            for (ql::GameObject* s : Shots(HeroProjectiles::Arrow)) {
                const float r = s->transform().rotation();
                angles.push_back(r);
                const float rad = r * 3.14159265f / 180.f;
                // The flight has to follow the arrow's own rotation at speed 40, whatever the
                // angle: at -25 degrees that is about (36.25, -16.90).
                ExpectNear(Velocity(*s), ql::Vec2{std::cos(rad), std::sin(rad)} * 40.f, "fan arrow");
                ExpectNear(s->transform().localScale(), {0.5f, 0.1f}, "fan scale");
            }
            std::sort(angles.begin(), angles.end());
            // A mirror image of -55, -25 and 3 would be 235, 205 and 177. The left fan has 183
            // instead, so its top arrow dips by 3 degrees where the right one rises by 3. Angles
            // are compared as stored, so -55 must not come back as 305.
            const std::vector<float> want = side > 0 ? std::vector<float>{-55.f, -25.f, 3.f} : std::vector<float>{183.f, 205.f, 235.f};
            ASSERT_EQ(angles.size(), 3u);
            for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(angles[i], want[i], 1e-3f);
        }
    }
    ClearShots();
    // These again sit next to known numbers, as 31 follows 30 and 41 follows 40. The search below
    // takes in shots of any template, so a wrong kind of arrow would be noticed too.
    for (int pattern : {0, 4, 31, 41}) a->ActionHeroCung(pattern);
    Steps(1);
    EXPECT_TRUE(engine->FindObjectsOfType<HeroShotLife>().empty()) << "numbers outside the table spawn nothing";
}

TEST_F(RangedAttackTest, MagicBoltsIgnoreTheScaleAndTheBallUsesIt) {
    Field();
    mainController& h = Hero(5, {0.f, 0.02f}, 1.4f);
    auto* a = h.gameObject().GetComponent<AttackPhep>();
    ASSERT_NE(a, nullptr);
    struct Case {
        int pattern;
        std::vector<float> right, left;
    };
    // Patterns 41 to 43 are mirror images, such as 180 + 10 = 190, while pattern 40 pairs 3 with
    // 183 and not 177, like the bow's fan.
    const Case cases[] = {{40, {-25.f, 3.f}, {183.f, 205.f}}, {41, {-10.f}, {190.f}}, {42, {-25.f}, {205.f}}, {43, {-40.f}, {220.f}}};
    for (float scale : {1.f, 2.f}) {
        for (float side : {1.f, -1.f}) {
            SCOPED_TRACE(std::string(side > 0 ? "facing right" : "facing left") + " at scale " + std::to_string(scale));
            for (const Case& c : cases) {
                ClearShots();
                Face(h, side, scale);
                a->ActionHeroPhep(c.pattern);
                std::vector<float> angles;
                for (ql::GameObject* s : Shots(HeroProjectiles::Bolt)) {
                    const float r = s->transform().rotation();
                    angles.push_back(r);
                    const float rad = r * 3.14159265f / 180.f;
                    // Bolts must keep speed 70 at both scales, so the hero's scale gives them
                    // nothing but their side.
                    ExpectNear(Velocity(*s), ql::Vec2{std::cos(rad), std::sin(rad)} * 70.f, "bolt");
                }
                std::sort(angles.begin(), angles.end());
                const auto& want = side > 0 ? c.right : c.left;
                ASSERT_EQ(angles.size(), want.size()) << c.pattern;
                for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(angles[i], want[i], 1e-3f) << c.pattern;
            }
            ClearShots();
            // The hero still has the side and scale set for the last bolt pattern, so no new turn
            // is needed. At scale 2 facing left the ball must fly at (-8, 0).
            a->ActionHeroPhep(1);
            const auto balls = Shots(HeroProjectiles::MagicBall);
            ASSERT_EQ(balls.size(), 1u);
            EXPECT_NEAR(balls[0]->transform().rotation(), side > 0 ? 0.f : 180.f, 1e-3f);
            ExpectNear(Velocity(*balls[0]), {4.f * side * scale, 0.f}, "ball");
        }
    }
}

TEST_F(RangedAttackTest, BlastsAndStrikesSpreadByWhichSideOfZeroTheHeroStands) {
    struct Case {
        bool strike;
        float heroX;
        float lo, hi;  // offsets from the hero
    };
    // Zero counts with the negative side, so heroes at 0 and -5 share their offsets. With the hero
    // at 5, a blast can fall from -5 to 13 and a strike from -1 to 14.
    for (const Case& c : {Case{false, 5.f, -10.f, 8.f}, Case{false, 0.f, -8.f, 10.f}, Case{false, -5.f, -8.f, 10.f},
                          Case{true, 5.f, -6.f, 9.f}, Case{true, 0.f, -9.f, 6.f}, Case{true, -5.f, -9.f, 6.f}}) {
        SCOPED_TRACE(std::string(c.strike ? "strike" : "blast") + " with the hero at " + std::to_string(c.heroX));
        // The last argument is the place within the range: 0 gives its low end and 1 its high end.
        EXPECT_FLOAT_EQ(AttackPhep::SpreadX(c.strike, c.heroX, 0.f), c.heroX + c.lo);
        EXPECT_FLOAT_EQ(AttackPhep::SpreadX(c.strike, c.heroX, 1.f), c.heroX + c.hi);
    }

    // On the hero: ten blasts 0.1 s apart on the ground line, seven strikes near height 0.
    Field();
    mainController& h = Hero(5, {0.f, 0.02f}, 1.4f);
    auto* a = h.gameObject().GetComponent<AttackPhep>();
    h.transform().SetPosition({0.f, 3.f});  // in the air: the blasts stay on the ground line
    // Without gravity the hero stays at height 3 while the effects run, so a height copied from
    // him would show.
    h.gameObject().GetComponent<ql::Rigidbody2D>()->SetGravityScale(0.f);
    // The two effects run at the same time, so each gets a template name and a log of its own.
    SpawnLog blasts, strikes;
    LogTemplate("TestBlast", blasts);
    LogTemplate("TestStrike", strikes);
    a->fireballVongBay = "TestBlast";
    a->fireballKill4 = "TestStrike";
    const double t0 = ql::Time::time();
    a->ActionHeroPhep(2);
    a->ActionHeroPhep(6);
    // The first blast comes at once and the tenth at 0.9 s, so this covers them with time to spare
    // for an unwanted eleventh.
    Run(1.2f);
    ASSERT_EQ(blasts.entries.size(), 10u);
    ASSERT_EQ(strikes.entries.size(), 7u);
    for (size_t i = 0; i < blasts.entries.size(); ++i) {
        const auto& b = blasts.entries[i];
        EXPECT_NEAR(b.at - t0, 0.1 * static_cast<double>(i), 0.021) << i;
        EXPECT_FLOAT_EQ(b.position.y, -2.64f);
        // The hero stands at x = 0, so the limits are the offsets -8 and 10 from the table above.
        EXPECT_GE(b.position.x, -8.f);
        EXPECT_LE(b.position.x, 10.f);
        EXPECT_GE(b.scale.x, 0.2f);
        EXPECT_LE(b.scale.x, 2.5f);
        EXPECT_FLOAT_EQ(b.scale.x, b.scale.y);
    }
    for (const auto& s : strikes.entries) {
        EXPECT_GE(s.position.x, -9.f);
        EXPECT_LE(s.position.x, 6.f);
        // Measured from height 0 and not from the hero, who hangs at 3.
        EXPECT_LE(std::fabs(s.position.y), 0.1f);
    }
}

TEST_F(RangedAttackTest, ShotsLandOnMonstersAndEndWithinTheirLimits) {
    Field();
    mainController& h = Hero(4, {0.f, 0.02f}, 3.2f);
    h.damgeAttack = 9;
    // With these two values set by hand, a plain hit must carry exactly 9.
    h.HCrist = false;
    auto* w = h.gameObject().GetComponent<WeaponManager>();
    ClearShots();
    Face(h, 1.f);
    // Two short monsters in a row: the bullet stops at the first, the heavy shell goes through both.
    ql::GameObject& a = engine->CreateObject("TargetA");
    ql::GameObject& b = engine->CreateObject("TargetB");
    RangedTarget* targets[2];
    int i = 0;
    for (ql::GameObject* go : {&a, &b}) {
        go->SetLayer(ql::Layers::Define("Enemy"));
        // The boxes are 0.8 wide, so the monsters cover 2.2 to 3.0 and 3.4 to 4.2 units ahead of
        // the hero, with a gap between them.
        go->transform().SetPosition({h.transform().position().x + 2.6f + 1.2f * static_cast<float>(i), 0.02f});
        go->AddComponent<ql::Rigidbody2D>().SetGravityScale(0.f);
        auto& box = go->AddComponent<ql::BoxCollider2D>();
        box.SetSize({0.8f, 0.8f});
        // Lifts the box by half its height so that it stands on the object's position, from 0.02
        // up to 0.82.
        box.SetOffset({0.f, 0.4f});
        box.SetTrigger(true);
        targets[i++] = &go->AddComponent<RangedTarget>();
    }
    Steps(1);
    w->ActionBanVienDan(1);
    // At speed 4 the bullet could cover 6 units, enough to reach the second monster, so an unhit
    // second target means that the first one stopped it.
    Seconds(1.5f);
    EXPECT_EQ(targets[0]->hits.size(), 1u) << "a level shot from the chest meets a short monster";
    EXPECT_TRUE(targets[1]->hits.empty());
    EXPECT_TRUE(Shots(HeroProjectiles::Bullet).empty());
    EXPECT_EQ(targets[0]->hits.at(0).damage, 9);
    EXPECT_EQ(targets[0]->hits.at(0).hitCount, 0);

    w->ActionBanVienDan(3);
    // The shell flies at 1 unit per second, a quarter of the bullet's speed, so it needs the
    // longer wait to get through both boxes. The first target's count of 2 is the earlier bullet
    // plus one hit from the shell.
    Seconds(4.f);
    EXPECT_EQ(targets[0]->hits.size(), 2u);
    EXPECT_EQ(targets[1]->hits.size(), 1u);

    // Whatever flies off misses everything and is gone once out of view, or at its lifetime.
    engine->Destroy(a);
    engine->Destroy(b);
    // Fires ten shots within one frame. The targets are gone by now, so none of these shots can
    // end by landing on them.
    for (int p : {41, 42, 43, 44, 45, 46, 47, 48, 100, 3}) w->ActionBanVienDan(p);
    Seconds(4.2f);
    EXPECT_TRUE(engine->FindObjectsOfType<HeroShotLife>().empty());
}

TEST_F(RangedAttackTest, AreaEffectsHitEachMonsterInsideOnce) {
    Field();
    mainController& h = Hero(5, {0.f, 0.02f}, 1.4f);
    h.damgeAttack = 6;
    h.HCrist = false;
    ql::GameObject& go = engine->CreateObject("Target");
    go.SetLayer(ql::Layers::Define("Enemy"));
    go.transform().SetPosition({3.f, 0.02f});
    go.AddComponent<ql::Rigidbody2D>().SetGravityScale(0.f);
    auto& box = go.AddComponent<ql::BoxCollider2D>();
    box.SetSize({0.8f, 1.2f});
    box.SetOffset({0.f, 0.6f});
    box.SetTrigger(true);
    auto& target = go.AddComponent<RangedTarget>();
    Steps(1);
    // The strike stands 2.6 above the ground it hits.
    for (auto [name, at] : {std::pair{HeroProjectiles::BulletRain, ql::Vec2{3.f, 0.f}}, std::pair{HeroProjectiles::ArrowRain, ql::Vec2{3.5f, 0.f}},
                            std::pair{HeroProjectiles::Storm, ql::Vec2{2.f, 0.f}}, std::pair{HeroProjectiles::Blast, ql::Vec2{3.f, 0.f}},
                            std::pair{HeroProjectiles::Strike, ql::Vec2{3.f, 2.6f}}}) {
        SCOPED_TRACE(name);
        // The same monster serves for the five effects, so its record has to start empty for each.
        target.hits.clear();
        ql::GameObject* fx = engine->Spawn(name, at);
        ASSERT_NE(fx, nullptr);
        // Long enough for an effect to run its course. The monster stays in place throughout, so a
        // single hit at the end shows that it is not struck again while it stands there.
        Seconds(3.f);
        EXPECT_EQ(target.hits.size(), 1u);
        EXPECT_EQ(engine->Find(name), nullptr) << "the effect is gone";
    }
}

}  // namespace
