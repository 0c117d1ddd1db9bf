/*
 * Runs 2D physics through whole engine frames and checks what game objects get to see of it:
 * contact reports, motion and query results. The typical test builds a small scene, hangs a
 * ContactLog on the objects of interest, advances one step per frame and then compares how many
 * enter, stay and exit reports came in. New objects need a step before the world knows them, so
 * tests step once before they query or set a speed that must count from there. Layer rules live in
 * a matrix shared by the whole process, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// Every contact report an object gets, with the physics step it came in.
class ContactLog : public ql::Behaviour {
public:
    // One report. The name is stored as a copy, so an entry can still be read after the other
    // object has been destroyed.
    struct Entry {
        std::string kind;
        std::string other;
        uint64_t step;
        ql::Vec2 normal;
    };
    std::vector<Entry> entries;

    void OnTriggerEnter2D(const ql::Contact2D& c) override { Add("TriggerEnter", c); }
    void OnTriggerStay2D(const ql::Contact2D& c) override { Add("TriggerStay", c); }
    void OnTriggerExit2D(const ql::Contact2D& c) override { Add("TriggerExit", c); }
    void OnCollisionEnter2D(const ql::Contact2D& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay2D(const ql::Contact2D& c) override { Add("CollisionStay", c); }
    void OnCollisionExit2D(const ql::Contact2D& c) override { Add("CollisionExit", c); }

    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind;
        return n;
    }
    // Null when no such report came. The pointer leads into the vector and may dangle after the
    // next report, so it is used at once and not kept across steps.
    const Entry* First(const std::string& kind) const {
        for (auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

private:
    // Each report is checked before it is stored, so every test with a log also tests that the
    // contact names the right objects.
    void Add(const char* kind, const ql::Contact2D& c) {
        ASSERT_NE(c.otherObject, nullptr);
        ASSERT_EQ(c.otherObject, &c.otherCollider->gameObject());
        // The reporting shape is either on this object or belongs to a body. The second case
        // covers a child's shape, whose contacts are also reported to the object that holds the
        // body.
        ASSERT_EQ(&c.collider->gameObject() == &gameObject() || c.collider->attachedRigidbody(), true);
        entries.push_back({kind, c.otherObject->name(), engine().physicsStepCount(), c.normal});
    }
};

// Adds a ground, a crate and a way to count steps to the engine fixture.
class PhysicsTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        // The matrix is static, so a pair of layers separated in one test would stay separated in
        // the next. It is reset once the engine and its world are down.
        ql::CollisionMatrix::Reset();
    }
    // One physics step per frame.
    void Steps(int n) {
        // A frame of 0.02 seconds carries one step, so 50 steps make a second of motion.
        for (int i = 0; i < n; ++i) engine->Frame(0.02);
    }
    // A box one unit high with its centre at -0.5, so its top lies at height 0 and heights in the
    // tests can be read as heights above the ground. It has no Rigidbody2D and stays where it is.
    ql::GameObject& Ground(const char* name = "Ground") {
        auto& g = engine->CreateObject(name);
        g.AddComponent<ql::BoxCollider2D>().SetSize({20.f, 1.f});
        g.transform().SetPosition({0.f, -0.5f});
        return g;
    }
    // A falling box one unit wide and high, so it rests on the ground with its centre at 0.5.
    ql::GameObject& Crate(const char* name, ql::Vec2 at) {
        auto& o = engine->CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<ql::Rigidbody2D>();
        o.AddComponent<ql::BoxCollider2D>().SetSize({1.f, 1.f});
        return o;
    }
};

TEST_F(PhysicsTest, FallingBodyReportsEnterOnceStayEachStepAndExitWhenLifted) {
    auto& ground = Ground();
    auto& groundLog = ground.AddComponent<ContactLog>();
    auto& crate = Crate("Crate", {0.f, 3.f});
    auto& log = crate.AddComponent<ContactLog>();

    // The crate's underside starts 2.5 above the ground and lands after about 0.7 seconds, or 36
    // steps. 90 steps leave plenty of time at rest for stays to add up.
    Steps(90);
    ASSERT_EQ(log.Count("CollisionEnter"), 1);
    EXPECT_EQ(log.Count("CollisionExit"), 0);
    EXPECT_EQ(log.Count("TriggerEnter"), 0);
    EXPECT_EQ(log.First("CollisionEnter")->other, "Ground");
    EXPECT_LT(log.First("CollisionEnter")->normal.y, -0.9f);  // from the crate towards the ground
    EXPECT_GT(groundLog.First("CollisionEnter")->normal.y, 0.9f);
    // A stay on every step after the first, with nothing skipped (reports come inside step
    // number `step`, counted from 0).
    const uint64_t enterStep = log.First("CollisionEnter")->step;
    // This many steps have run, numbered 0 to now - 1. An enter in step 36 of 90 leaves steps 37
    // to 89, which is 90 - 36 - 1 = 53 stays.
    const uint64_t now = engine->physicsStepCount();
    EXPECT_EQ(log.Count("CollisionStay"), static_cast<int>(now - enterStep - 1));
    EXPECT_EQ(groundLog.Count("CollisionStay"), log.Count("CollisionStay"));
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);  // resting on top, the transform follows the body

    // Moving the transform by hand moves the body away: one exit on both sides.
    crate.transform().SetPosition({0.f, 6.f});
    Steps(1);
    EXPECT_EQ(log.Count("CollisionExit"), 1);
    EXPECT_EQ(groundLog.Count("CollisionExit"), 1);
    // Six steps after the move are only 0.12 seconds, a fall of less than 0.1 from height 6, so
    // the crate is still far above 5 and can't have landed again.
    Steps(5);
    EXPECT_GT(crate.transform().position().y, 5.f);
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
}

TEST_F(PhysicsTest, TriggerPassingThroughReportsEnterAndExitWithoutPush) {
    auto& gate = engine->CreateObject("Gate");
    gate.transform().SetPosition({3.f, 0.f});
    // The gate has no body of its own, yet it must get the same enter and exit as the moving ball.
    gate.AddComponent<ql::BoxCollider2D>().SetTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();

    auto& ball = engine->CreateObject("Ball");
    auto& rb = ball.AddComponent<ql::Rigidbody2D>();
    rb.SetGravityScale(0.f);
    rb.SetVelocity({5.f, 0.f});  // set before the body exists: applied when it joins
    ball.AddComponent<ql::CircleCollider2D>().SetRadius(0.25f);
    auto& log = ball.AddComponent<ContactLog>();

    Steps(100);  // 10 m: well past the gate
    EXPECT_EQ(log.Count("TriggerEnter"), 1);
    EXPECT_EQ(log.Count("TriggerExit"), 1);
    EXPECT_GT(log.Count("TriggerStay"), 5);
    EXPECT_EQ(log.Count("CollisionEnter"), 0);
    EXPECT_EQ(gateLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(gateLog.Count("TriggerExit"), 1);
    // An unchanged speed shows that the trigger reported the ball but never pushed it.
    EXPECT_FLOAT_EQ(rb.velocity().x, 5.f);
    EXPECT_FLOAT_EQ(rb.velocity().y, 0.f);
    // Counts 99 moving steps of 0.1 each, 9.9 in all. The tolerance of 0.2 is two steps' worth, so
    // the exact step in which the ball joins doesn't matter.
    EXPECT_NEAR(ball.transform().position().x, 5.f * 0.02f * 99, 0.2f);
}

TEST_F(PhysicsTest, LayersTheMatrixSeparatesNeverReport) {
    const int a = ql::Layers::Define("PhysA", 20);
    const int b = ql::Layers::Define("PhysB", 21);
    ASSERT_TRUE(ql::CollisionMatrix::SetCollides("PhysA", "PhysB", false));
    struct Case {
        bool trigger;
        int groundLayer;
        bool expectReports;
    };
    // Each row is a floor under a crate on layer a: solid and trigger on the separated layer b,
    // which must stay silent, then solid on layer a and trigger on layer 0, which must report.
    const Case cases[] = {{false, b, false}, {true, b, false}, {false, a, true}, {true, 0, true}};
    float x = -8.f;
    std::vector<std::pair<ContactLog*, const Case*>> logs;
    for (const Case& c : cases) {
        auto& g = engine->CreateObject("Floor");
        g.SetLayer(c.groundLayer);
        g.transform().SetPosition({x, 0.f});
        auto& box = g.AddComponent<ql::BoxCollider2D>();
        box.SetSize({1.5f, 0.5f});
        box.SetTrigger(c.trigger);
        auto& crate = Crate("Crate", {x, 2.f});
        crate.SetLayer(a);
        logs.push_back({&crate.AddComponent<ContactLog>(), &c});
        // Columns stand 4 apart with floors 1.5 and crates 1 wide, so no crate can meet a
        // neighbour's floor.
        x += 4.f;
    }
    // 1.2 seconds of free fall are about 7 units, so a crate with nothing to hold it ends near -5,
    // while one on a solid floor rests at 0.25 + 0.5 = 0.75. The check at -1 lies clearly between
    // the two.
    Steps(60);
    for (auto& [log, c] : logs) {
        SCOPED_TRACE(testing::Message() << "trigger=" << c->trigger << " layer=" << c->groundLayer);
        EXPECT_EQ(!log->entries.empty(), c->expectReports);
        // Separated layers do not even push: the crate falls through the solid floor.
        if (!c->trigger) {
            EXPECT_EQ(log->gameObject().transform().position().y < -1.f, !c->expectReports);
        }
    }

    // Separating two layers while they touch ends the contact with an exit.
    auto* resting = logs[2].first;
    ASSERT_EQ(resting->Count("CollisionEnter"), 1);
    ql::CollisionMatrix::SetCollides(a, a, false);
    Steps(2);
    EXPECT_EQ(resting->Count("CollisionExit"), 1);
}

TEST_F(PhysicsTest, MovingARestingObjectToASeparatedLayerEndsItsContact) {
    const int a = ql::Layers::Define("PhysA", 20);
    const int b = ql::Layers::Define("PhysB", 21);
    ql::CollisionMatrix::SetCollides(a, b, false);
    auto& ground = Ground();
    ground.SetLayer(a);
    // Starts 0.1 above its resting height, so it lands well within the ten steps.
    auto& crate = Crate("Crate", {0.f, 0.6f});
    crate.SetLayer(a);
    auto& log = crate.AddComponent<ContactLog>();
    Steps(10);
    ASSERT_EQ(log.Count("CollisionEnter"), 1);
    // Neither object moves here; the new layer alone must end the contact.
    crate.SetLayer(b);
    Steps(2);
    EXPECT_EQ(log.Count("CollisionExit"), 1);
    // 0.6 seconds of falling are about 1.8 units, enough to sink past the ground it rested on.
    Steps(30);
    EXPECT_LT(crate.transform().position().y, -0.5f) << "nothing holds it up any more";
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
}

TEST_F(PhysicsTest, RemovingAColliderOrItsObjectEndsContactsWithExit) {
    enum class How { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };
    // All four ways run in one world, so each round also shows that the round before left nothing
    // behind.
    for (How how : {How::DisableCollider, How::DeactivateObject, How::DestroyObject, How::DestroyCollider}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto& ground = Ground();
        auto& crate = Crate("Crate", {0.f, 0.6f});
        auto& log = crate.AddComponent<ContactLog>();
        Steps(10);
        ASSERT_EQ(log.Count("CollisionEnter"), 1);
        // Fetched while the ground is still whole, since two of the cases work on the collider
        // itself.
        auto* box = ground.GetComponent<ql::BoxCollider2D>();
        switch (how) {
            case How::DisableCollider: box->SetEnabled(false); break;
            case How::DeactivateObject: ground.SetActive(false); break;
            case How::DestroyObject: engine->Destroy(ground); break;
            case How::DestroyCollider: engine->Destroy(*box); break;
        }
        Steps(1);
        EXPECT_EQ(log.Count("CollisionExit"), 1);
        // The exit report isn't enough: the world must have dropped the contact from its own list
        // as well.
        EXPECT_EQ(engine->GetSystem<ql::PhysicsWorld>().ContactCount(), 0u);
        Steps(30);  // nothing holds the crate up now
        EXPECT_LT(crate.transform().position().y, -0.5f);
        EXPECT_EQ(log.Count("CollisionEnter"), 1);
        engine->Destroy(crate);
        // In the DestroyObject round the ground is already gone, and its reference must not be
        // used again.
        if (how != How::DestroyObject) engine->Destroy(ground);
        // Lets the removals go through before the next round builds a ground and a crate in the
        // same place.
        Steps(1);
    }
}

TEST_F(PhysicsTest, ChildShapesBelongToTheBodyAndFollowItsMirroring) {
    // A hero-like body with a weapon trigger on a child; a target dummy to its right.
    auto& target = engine->CreateObject("Dummy");
    target.transform().SetPosition({1.5f, 0.f});
    target.AddComponent<ql::BoxCollider2D>().SetSize({0.5f, 2.f});

    auto& hero = engine->CreateObject("Hero");
    auto& rb = hero.AddComponent<ql::Rigidbody2D>();
    rb.SetGravityScale(0.f);
    hero.AddComponent<ql::BoxCollider2D>().SetSize({0.5f, 1.f});
    auto& heroLog = hero.AddComponent<ContactLog>();
    auto& weapon = engine->CreateObject("Weapon", &hero);
    auto& blade = weapon.AddComponent<ql::BoxCollider2D>();
    blade.SetTrigger(true);
    blade.SetOffset({1.f, 0.f});
    blade.SetSize({0.6f, 0.3f});
    auto& weaponLog = weapon.AddComponent<ContactLog>();

    Steps(2);
    EXPECT_EQ(blade.attachedRigidbody(), &rb);
    // The weapon has a collider but no Rigidbody2D, so it adds a shape to the hero's body and no
    // third body.
    EXPECT_EQ(engine->GetSystem<ql::PhysicsWorld>().BodyCount(), 2);  // the hero's body and the dummy's
    EXPECT_EQ(weaponLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(heroLog.Count("TriggerEnter"), 1);  // the body's object hears its shapes too

    // Facing the other way mirrors the blade to the left: the contact ends.
    hero.transform().SetLocalScale({-1.f, 1.f});
    // With the x scale at -1 the blade spans -1.3 to -0.7, on the far side from the dummy.
    Steps(1);
    EXPECT_EQ(weaponLog.Count("TriggerExit"), 1);
    EXPECT_LT(blade.bounds().Center().x, 0.f);

    // A longer blade reaches the dummy again from the same side once turned back; no re-enter
    // while a rebuilt shape keeps touching.
    hero.transform().SetLocalScale({1.f, 1.f});
    Steps(1);
    EXPECT_EQ(weaponLog.Count("TriggerEnter"), 2);
    // The blade now spans 0.6 to 1.4. The shape changes while it touches, and the counts must stay
    // the same, with neither an exit nor a new enter.
    blade.SetSize({0.8f, 0.3f});
    Steps(3);
    EXPECT_EQ(weaponLog.Count("TriggerEnter"), 2);
    EXPECT_EQ(weaponLog.Count("TriggerExit"), 1);
    EXPECT_TRUE(blade.IsTouching(*target.GetComponent<ql::BoxCollider2D>()));
}

// However deep in the body's tree a shape sits (the world keeps the transforms of a few levels
// and checks deeper shapes on every step), moving an object between it and the body moves it.
TEST_F(PhysicsTest, ShapesFollowMovesOfAnyObjectBetweenThemAndTheirBody) {
    // The depth is the number of objects from the body down to the one with the blade; at 1 the
    // blade sits on a direct child.
    for (int depth : {1, 3, 7}) {
        SCOPED_TRACE(depth);
        auto& target = engine->CreateObject("Dummy");
        target.transform().SetPosition({1.5f, 0.f});
        target.AddComponent<ql::BoxCollider2D>().SetSize({0.5f, 2.f});
        auto& hero = engine->CreateObject("Hero");
        hero.AddComponent<ql::Rigidbody2D>().SetGravityScale(0.f);
        std::vector<ql::GameObject*> joints{&hero};
        // Every joint is the child of the one before, so joints[0] is the hero, joints[1] the
        // first object below it and the last one holds the blade.
        for (int i = 0; i < depth; ++i) joints.push_back(&engine->CreateObject("Joint", joints.back()));
        auto& blade = joints.back()->AddComponent<ql::BoxCollider2D>();
        blade.SetTrigger(true);
        blade.SetOffset({1.5f, 0.f});
        blade.SetSize({0.6f, 0.3f});
        auto& log = joints.back()->AddComponent<ContactLog>();
        Steps(2);
        ASSERT_EQ(log.Count("TriggerEnter"), 1);
        // Lift the first joint below the body: every shape under it goes up with it.
        ql::GameObject& lifted = *joints[1];
        // Only the local position of the first joint changes. The blade, 0.3 high, goes up to
        // about 3, clear of the dummy, whose top is at 1.
        lifted.transform().SetLocalPosition({0.f, 3.f});
        Steps(1);
        EXPECT_EQ(log.Count("TriggerExit"), 1);
        EXPECT_GT(blade.bounds().Center().y, 2.f);
        lifted.transform().SetLocalPosition({0.f, 0.f});
        Steps(2);
        EXPECT_EQ(log.Count("TriggerEnter"), 2);
        EXPECT_EQ(log.Count("TriggerExit"), 1);
        // Both go before the next depth builds its pair in the same place.
        engine->Destroy(hero);
        engine->Destroy(target);
        Steps(1);
    }
}

TEST_F(PhysicsTest, BodySettingsShapeTheMotion) {
    // One body setting with the shift it should give. The lambdas capture nothing, so they fit a
    // plain function pointer.
    struct Case {
        const char* name;
        void (*setup)(ql::Rigidbody2D&);
        float expectDx, expectDy;  // after 0.5 s, from (0, 5), pushed right at 2 m/s
    };
    const Case cases[] = {
        {"dynamic", [](ql::Rigidbody2D&) {}, 1.0f, -0.5f * 9.81f * 0.25f},
        {"no gravity", [](ql::Rigidbody2D& r) { r.SetGravityScale(0.f); }, 1.0f, 0.f},
        {"freeze x", [](ql::Rigidbody2D& r) { r.SetConstraints(ql::BodyConstraints::FreezePositionX); }, 0.f, -0.5f * 9.81f * 0.25f},
        {"freeze all", [](ql::Rigidbody2D& r) { r.SetConstraints(ql::BodyConstraints::FreezeAll); }, 0.f, 0.f},
        {"kinematic", [](ql::Rigidbody2D& r) { r.SetBodyType(ql::BodyType::Kinematic); }, 1.0f, 0.f},
        {"not simulated", [](ql::Rigidbody2D& r) { r.SetSimulated(false); }, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = engine->CreateObject(c.name);
        o.transform().SetPosition({0.f, 5.f});
        auto& rb = o.AddComponent<ql::Rigidbody2D>();
        o.AddComponent<ql::CircleCollider2D>();
        c.setup(rb);
        Steps(1);  // joins the world
        // Set after the joining step, so it also wipes out the little falling speed gained there
        // and all cases start the measured half second alike.
        rb.SetVelocity({2.f, 0.f});
        // 25 steps are 0.5 seconds: 2 * 0.5 = 1 to the right and 0.5 * 9.81 * 0.25 = 1.23 down.
        Steps(25);
        const ql::Vec2 p = o.transform().position();
        EXPECT_NEAR(p.x, c.expectDx, 0.08f);
        // Stepping adds speed before it moves the body, so the sum over 25 steps comes to about
        // 1.28 and not 1.23. The wider tolerance leaves room for that.
        EXPECT_NEAR(p.y - 5.f, c.expectDy, 0.15f);
        engine->Destroy(o);
        Steps(1);
    }
}

TEST_F(PhysicsTest, APolylineGroundIsOneContactAcrossItsSegments) {
    // A ball rolls down a three-segment slope onto flat ground: one enter, no exits on the way,
    // though Box2D touches segment after segment.
    auto& ground = engine->CreateObject("Slope");
    ground.AddComponent<ql::EdgeCollider2D>().SetPoints({{-6.f, 3.f}, {-3.f, 1.5f}, {0.f, 0.5f}, {8.f, 0.f}});
    auto& ball = engine->CreateObject("Ball");
    ball.transform().SetPosition({-5.5f, 3.6f});
    ball.AddComponent<ql::Rigidbody2D>();
    ball.AddComponent<ql::CircleCollider2D>().SetRadius(0.3f);
    auto& log = ball.AddComponent<ContactLog>();
    // Three seconds. The ball has to pass the joints at x = -3 and x = 0, and the check that it
    // ended beyond 0 makes sure it crossed both.
    Steps(150);
    EXPECT_GT(ball.transform().position().x, 0.f);  // it rolled all the way down
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
    EXPECT_EQ(log.Count("CollisionExit"), 0);
    // Rules out a ball that touched once and then flew: it was in contact for most of the 150
    // steps.
    EXPECT_GT(log.Count("CollisionStay"), 100);
}

TEST_F(PhysicsTest, QueriesFindShapesByLayer) {
    auto& ground = Ground();
    ground.SetLayer(ql::Layers::Define("PhysGround", 22));
    Steps(1);  // started: queries see it from now on
    auto& world = engine->GetSystem<ql::PhysicsWorld>();
    // From height 3 straight down to the ground's top at 0, so the distance is 3 and the normal
    // points up, against the ray.
    auto hit = world.Raycast({0.f, 3.f}, {0.f, -1.f}, 10.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->gameObject(), &ground);
    EXPECT_NEAR(hit.distance, 3.f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-3f);
    // The mask has only the bit of layer 0 set. The ground is on layer 22, so the same ray finds
    // nothing.
    EXPECT_FALSE(world.Raycast({0.f, 3.f}, {0.f, -1.f}, 10.f, 1u << 0));
    EXPECT_EQ(world.OverlapPoint({1.f, -0.5f}), ground.GetComponent<ql::BoxCollider2D>());
    // The circle reaches down to 0.4 - 0.5 = -0.1 and dips into the ground; the one at height 2
    // ends at 1.5 and misses it.
    EXPECT_EQ(world.OverlapCircle({0.f, 0.4f}, 0.5f).size(), 1u);
    EXPECT_TRUE(world.OverlapCircle({0.f, 2.f}, 0.5f).empty());
}

}  // namespace

// A shape on a child object belongs to its parent's body; removing or disabling it must still tell
// the body's object that its contacts ended.
using PhysicsChildShapes = EngineTest;

TEST_F(PhysicsChildShapes, ExitsReachTheBodyWhenAChildShapeGoes) {
    // Sits on the hero while the trigger is on its child, so the counts show only what is passed
    // on to the body's object.
    struct Counter : ql::Behaviour {
        int enters = 0, exits = 0;
        void OnTriggerEnter2D(const ql::Contact2D&) override { ++enters; }
        void OnTriggerExit2D(const ql::Contact2D&) override { ++exits; }
    };
    ql::Engine& engine = *this->engine;
    auto& hero = engine.CreateObject("Hero");
    auto& body = hero.AddComponent<ql::Rigidbody2D>();
    body.SetGravityScale(0.f);
    auto& counter = hero.AddComponent<Counter>();
    auto& hand = engine.CreateObject("Hand", &hero);
    auto& area = hand.AddComponent<ql::BoxCollider2D>();
    area.SetSize({1.f, 1.f});
    area.SetTrigger(true);
    auto& target = engine.CreateObject("Target");
    target.transform().SetPosition({0.2f, 0.f});
    target.AddComponent<ql::BoxCollider2D>().SetSize({1.f, 1.f});
    // Frames of 1/60 second instead of the 0.02 of Steps, so a frame need not carry exactly one
    // step. The checks therefore count events after several frames and not steps.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
    ASSERT_EQ(counter.enters, 1);
    area.SetEnabled(false);
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_EQ(counter.exits, 1) << "disabling the child's shape ends its contact on the body's object too";
    area.SetEnabled(true);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_EQ(counter.enters, 2) << "the re-enabled shape is noticed even by a body that fell asleep";
}
