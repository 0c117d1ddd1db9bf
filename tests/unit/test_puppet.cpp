#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetBuilder.h"

namespace {

// A two-bone arm: "shoulder" at (0, 1), "hand" one unit to the right of it; a box on the hand.
// "Swing" (loop, 1 s) turns the shoulder and fires "hit" at 0.4; "Attack" (one-shot, 0.5 s)
// fires "strike" at 0.25 and 0.5; "Raise" on track 1 lifts the hand.
std::shared_ptr<const ql::PuppetData> Arm() {
    ql::PuppetBuilder b("Arm");
    b.Bone("root").Bone("shoulder", "root", {0.f, 1.f}).Bone("hand", "shoulder", {1.f, 0.f});
    b.Slot("upper", "shoulder").Attachment("upper").Capsule({0, 0}, {1, 0}, 0.1f, ql::PuppetFill::Solid(ql::Colors::White));
    b.Slot("fist", "hand", ql::Color::Hex(0xFF0000)).Attachment("box")
        .RoundedRect({0.f, -0.2f, 0.4f, 0.4f}, 0.05f, ql::PuppetFill::Solid(ql::Colors::White), {ql::Colors::Black, 0.02f})
        .Attachment("open").Ellipse({0.2f, 0.f}, {0.2f, 0.2f}, ql::PuppetFill::Solid(ql::Colors::White));
    b.Animation("Swing", 1.f).Rotate("shoulder", 0, 0).Rotate("shoulder", 0.5f, 90, ql::PuppetCurve::Smooth)
        .Rotate("shoulder", 1.f, 0).Event(0.4f, "hit", 3);
    b.Animation("Attack", 0.5f).Rotate("shoulder", 0, -45).Event(0.25f, "strike").Event(0.5f, "strike")
        .Attach("fist", 0.25f, "open").SlotColor("fist", 0.f, ql::Colors::White).SlotColor("fist", 0.5f, ql::Color::Hex(0x0000FF));
    b.Animation("Raise", 0.f).Translate("hand", 0, {0.f, 0.5f});
    auto d = b.Build();
    EXPECT_TRUE(d);
    return d;
}

class PuppetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& o = engine->CreateObject("Puppet");
        puppet = &o.AddComponent<ql::Puppet>();
        puppet->SetData(Arm());
        puppet->SubscribeEvent([this](ql::PuppetTrackEntry& e, const ql::PuppetEvent& ev) {
            log.push_back(ev.name + "@" + e.animationName());
            if (ev.name == "hit") {
                EXPECT_EQ(ev.intValue, 3);
            }
        });
        puppet->SubscribeComplete([this](ql::PuppetTrackEntry& e) { log.push_back("end@" + e.animationName()); });
    }
    int Count(const std::string& s) const {
        int n = 0;
        for (auto& x : log) n += x == s;
        return n;
    }
    ql::Puppet* puppet = nullptr;
    std::vector<std::string> log;
};

TEST_F(PuppetTest, EventsFireAtTheirTimesAndTheEndOncePerPass) {
    struct Case {
        double step;
        int frames;
    };
    // 2.5 s of the 1 s loop: "hit" at 0.4, 1.4, 2.4; ends of passes at 1 and 2.
    for (Case c : {Case{2.5 / 150, 150}, Case{0.5, 5}, Case{1.25, 2}, Case{2.5, 1}}) {
        SCOPED_TRACE(c.step);
        log.clear();
        puppet->SetAnimation(0, "Swing", true);
        for (int i = 0; i < c.frames; ++i) engine->Frame(c.step);
        EXPECT_EQ(Count("hit@Swing"), 3);
        EXPECT_EQ(Count("end@Swing"), 2);
        // Order within passes: hit, end, hit, end, hit.
        EXPECT_EQ(log, (std::vector<std::string>{"hit@Swing", "end@Swing", "hit@Swing", "end@Swing", "hit@Swing"}));
    }
    // A one-shot ends once, however long it is left on its track.
    log.clear();
    puppet->SetAnimation(0, "Attack", false);
    for (int i = 0; i < 30; ++i) engine->Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"strike@Attack", "strike@Attack", "end@Attack"}));
    EXPECT_TRUE(puppet->GetCurrent(0)->IsComplete());
    EXPECT_FLOAT_EQ(puppet->GetCurrent(0)->AnimationTime(), 0.5f);
}

TEST_F(PuppetTest, HandlersMayReplaceTheEntryAndTheReplacedOneFallsSilent) {
    // On the first strike, play Swing: the second strike and Attack's end never come.
    const int id = puppet->SubscribeEvent([this](ql::PuppetTrackEntry& e, const ql::PuppetEvent& ev) {
        if (ev.name == "strike") puppet->SetAnimation(0, "Swing", true);
    });
    auto attack = puppet->SetAnimation(0, "Attack", false);
    engine->Frame(1.0);  // one long frame over both strikes and the end
    EXPECT_EQ(Count("strike@Attack"), 1);
    EXPECT_EQ(Count("end@Attack"), 0);
    EXPECT_FALSE(attack->IsCurrent());
    EXPECT_EQ(puppet->GetCurrent(0)->animationName(), "Swing");
    puppet->Unsubscribe(id);
    // Queued after a one-shot: starts when it ends, with the time left over.
    puppet->SetAnimation(0, "Attack", false)->timeScale = 2.f;  // 0.25 s at double speed
    puppet->AddAnimation(0, "Swing", true);
    engine->Frame(0.2);
    EXPECT_EQ(puppet->GetCurrent(0)->animationName(), "Attack");
    engine->Frame(0.1);
    EXPECT_EQ(puppet->GetCurrent(0)->animationName(), "Swing");
    EXPECT_NEAR(puppet->GetCurrent(0)->trackTime, 0.1f, 1e-4);
}

TEST_F(PuppetTest, TracksPoseFromTheSetupPoseAndHigherTracksOverride) {
    const ql::Vec2 handSetup = puppet->BoneToSkeleton("hand").Apply({0, 0});
    EXPECT_NEAR(handSetup.x, 1.f, 1e-5);
    EXPECT_NEAR(handSetup.y, 1.f, 1e-5);
    puppet->SetAnimation(0, "Swing", true);
    engine->Frame(0.5);  // shoulder at +90°: the hand is straight above it
    ql::Vec2 hand = puppet->BoneToSkeleton("hand").Apply({0, 0});
    EXPECT_NEAR(hand.x, 0.f, 1e-4);
    EXPECT_NEAR(hand.y, 2.f, 1e-4);
    puppet->SetAnimation(1, "Raise", false);  // the hand's position is track 1's, the rotation still track 0's
    engine->Frame(0.0);
    hand = puppet->BoneToSkeleton("hand").Apply({0, 0});
    EXPECT_NEAR(hand.x, -0.5f, 1e-4);
    EXPECT_NEAR(hand.y, 2.f, 1e-4);
    puppet->ClearTracks();
    puppet->SetToSetupPose();
    hand = puppet->BoneToSkeleton("hand").Apply({0, 0});
    EXPECT_NEAR(hand.x, 1.f, 1e-5);
    // Attachments and slot colours key in and return to their setup values.
    puppet->SetAnimation(0, "Attack", false);
    engine->Frame(0.3);
    EXPECT_EQ(puppet->pose().slotAttachments[1], 1);
    EXPECT_NEAR(puppet->pose().slotColors[1].r, 0.4f, 1e-4);  // white to blue, 60 % of the way
    puppet->ClearTracks();
    engine->Frame(0.0);
    EXPECT_EQ(puppet->pose().slotAttachments[1], 0);
    EXPECT_EQ(puppet->pose().slotColors[1], ql::Color::Hex(0xFF0000));
}

TEST_F(PuppetTest, MirroringFlipsTheDrawingNotTheBones) {
    auto& t = puppet->transform();
    t.SetPosition({3.f, 0.f});
    engine->Frame(0.0);
    const ql::Rect normal = puppet->bounds();
    const ql::Affine bones = puppet->BoneToSkeleton("hand");
    const ql::Vec2 handWorld = puppet->BoneWorldPosition("hand");
    t.SetLocalScale({-1.f, 1.f});
    engine->Frame(0.0);
    const ql::Rect mirrored = puppet->bounds();
    const ql::Affine bonesMirrored = puppet->BoneToSkeleton("hand");
    EXPECT_FLOAT_EQ(bones.tx, bonesMirrored.tx);  // skeleton-space pose untouched
    EXPECT_FLOAT_EQ(bones.a, bonesMirrored.a);
    EXPECT_NEAR(puppet->BoneWorldPosition("hand").x, 3.f - (handWorld.x - 3.f), 1e-5);
    EXPECT_NEAR(mirrored.x, 3.f - (normal.x + normal.w - 3.f), 1e-4);
    EXPECT_NEAR(mirrored.w, normal.w, 1e-4);
    EXPECT_NEAR(mirrored.y, normal.y, 1e-4);
}

TEST_F(PuppetTest, BuilderNamesWhatIsWrong) {
    struct Case {
        void (*build)(ql::PuppetBuilder&);
        const char* expected;
    };
    const Case cases[] = {
        {[](ql::PuppetBuilder& b) { b.Bone("a", "nope"); }, "bone \"a\": no bone named \"nope\""},
        {[](ql::PuppetBuilder& b) { b.Bone("a").Slot("s", "b"); }, "slot \"s\": no bone named \"b\""},
        {[](ql::PuppetBuilder& b) { b.Bone("a").Animation("Run", 1).Rotate("leg", 0, 1); }, "animation \"Run\": no bone named \"leg\""},
        {[](ql::PuppetBuilder& b) { b.Bone("a").Animation("Run", 1).Rotate("a", 2, 1); }, "outside the animation"},
        {[](ql::PuppetBuilder& b) { b.Bone("a").Slot("s", "a").Attachment("x").Animation("R", 1).Attach("s", 0, "y"); },
         "slot \"s\" has no attachment named \"y\""},
        {[](ql::PuppetBuilder& b) { b.Bone("a").Polygon({{0, 0}, {1, 0}, {0, 1}}, {}); }, "a shape comes before any attachment"},
    };
    for (const Case& c : cases) {
        ql::PuppetBuilder b("Broken");
        c.build(b);
        std::string error;
        EXPECT_FALSE(b.Build(&error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    EXPECT_EQ(puppet->SetAnimation(0, "NoSuchClip", true), nullptr);
}

}  // namespace
