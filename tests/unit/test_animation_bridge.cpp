// The bridge between the heroes' state machines and their skeletal puppets: the state
// behaviours that start the clips (and ask for "transition" near a one-shot clip's end) and the
// event bridges that turn the clips' named events into attack calls on the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/heroes/HeroKinds.h"
#include "content/heroes/HeroStateMachine.h"
#include "hero/SkeletonEventHeroCung.h"
#include "hero/SkeletonEventHeroSung.h"
#include "hero/SkeletonEventPhep.h"
#include "hero/SkeletonEvents.h"
#include "hero/StateAnimationBehavior.h"
#include "hero/StateAnimationScript.h"
#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetBuilder.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "test_hero_fixture.h"

namespace {

/// Stands in for the bow and magic attack controllers on the hero: records every call by name.
class TestAttackReceiver : public ql::Behaviour {
public:
    // `at` is the game time of the call, which the magic bolt test uses to measure the waits
    // between shots.
    struct Call {
        std::string name;
        int kind;
        double at;
    };
    std::vector<Call> calls;
    void ActionHeroCung(int kind) { calls.push_back({"ActionHeroCung", kind, ql::Time::time()}); }
    void ActionHeroPhep(int kind) { calls.push_back({"ActionHeroPhep", kind, ql::Time::time()}); }
    // Maps the names to the methods so that a bridge can call them without knowing this type. The
    // table is built on the first call and shared by all instances, so the returned pointer stays
    // valid.
    const ql::OperationTable* Operations() const override {
        static const auto table = ql::OperationTable::Of<TestAttackReceiver>(
            {{"ActionHeroCung", &TestAttackReceiver::ActionHeroCung}, {"ActionHeroPhep", &TestAttackReceiver::ActionHeroPhep}});
        return &table;
    }
    // The class has no per-frame work; it just waits to be called.
    bool WantsFrameHooks() const override { return false; }
};

// A one-bone puppet: "Swing" (1 s) and, for every name in `events`, a 0.3 s clip of that name
// that carries the event of that name at 0.05 s.
std::shared_ptr<const ql::PuppetData> TestPuppet(std::vector<std::string> events = {}) {
    // Removes repeated names, so that a clip is not defined twice: the sword test lists
    // "hit_attack_02" and "hit_attack_02_1" twice each. Sorting comes first because std::unique
    // drops only neighbouring duplicates.
    std::sort(events.begin(), events.end());
    events.erase(std::unique(events.begin(), events.end()), events.end());
    ql::PuppetBuilder b("BridgeTest");
    b.Bone("root").Bone("arm", "root", {0.f, 1.f});
    b.Animation("Swing", 1.f).Rotate("arm", 0.f, 0.f).Rotate("arm", 1.f, 90.f);
    for (const std::string& e : events) b.Animation(e, 0.3f).Rotate("arm", 0.f, 10.f).Event(0.05f, e);
    auto d = b.Build();
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(d);
    return d;
}

}  // namespace

class AnimationBridge : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mainController::check_herodao_event1 = false;
    }
    void TearDown() override {
        mainController::check_herodao_event1 = false;
        EngineTest::TearDown();
    }

    // The hero: tagged "Player", with the stand-in attack controllers.
    TestAttackReceiver& PlayerReceiver() {
        ql::GameObject& hero = engine->CreateObject("Hero");
        hero.SetTag("Player");
        return hero.AddComponent<TestAttackReceiver>();
    }
    // An object carrying a puppet that knows a clip per event name, with the bridge T on it.
    template <class T>
    T& Bridge(const std::vector<std::string>& events) {
        // The puppet is not placed under the hero, so the bridge has to find its receiver
        // elsewhere in the scene.
        ql::GameObject& go = engine->CreateObject("Puppet");
        // Remembered for Fire. Once a test destroys this object the pointer is stale until the
        // next Bridge call sets it again.
        puppet = &go.AddComponent<ql::Puppet>();
        // The data goes in before the bridge starts, so the puppet is complete when the bridge
        // first looks at it.
        puppet->SetData(TestPuppet(events));
        T& bridge = go.AddComponent<T>();
        Frames(1);  // starts the bridge
        return bridge;
    }
    // Plays the clip of that name (its event fires 0.05 s in) and lets it run out.
    void Fire(const std::string& event) {
        puppet->SetAnimation(0, event, false);
        // 24 frames are 0.4 s, longer than the 0.3 s clip, so the event at 0.05 s has fired and
        // the clip is over when this returns.
        Frames(24);
    }
    // Not owned; the engine owns the component. Set by Bridge, or by a test that builds its own
    // puppet, and needed before Fire.
    ql::Puppet* puppet = nullptr;
};

// ---- the state behaviours ------------------------------------------------------------------

TEST_F(AnimationBridge, ExitTimeAsksForTheTransitionFromItsShareOfAOneShotClipOnAndALoopNever) {
    struct Case {
        const char* what;
        bool loop;
        float exitTime;
        float timeScale;
        int layer;
    };
    // The third row makes speed and exit share work together: at double speed the 1 s clip reaches
    // 40 % after 0.2 s, which is frame 12. It also plays on track 1 instead of 0.
    for (const Case c : {Case{"default exit time", false, 0.7f, 1.f, 0}, Case{"looping", true, 0.7f, 1.f, 0},
                         Case{"early exit at double speed", false, 0.4f, 2.f, 1}}) {
        SCOPED_TRACE(c.what);
        ql::GameObject& root = engine->CreateObject("Animated");
        // The animator sits on the root and the puppet on its child, so the behaviour has to look
        // below its own object.
        ql::GameObject& child = engine->CreateObject("Puppet", &root);
        auto& p = child.AddComponent<ql::Puppet>();
        p.SetData(TestPuppet());

        // Filled by the factory below and not owned here; valid until the root with its animator
        // is destroyed at the end of the pass.
        StateAnimationBehavior* made = nullptr;
        ql::AnimatorController m;
        m.source = "bridge test";
        // No transition in this machine uses the trigger, so once set it stays readable until the
        // test resets it.
        m.parameters.push_back({"transition", ql::AnimatorParameterType::Trigger, 0.f});
        m.layers.emplace_back();
        auto& state = m.layers[0].states.emplace_back();
        state.name = "Swinging";
        state.loop = c.loop ? 1 : 0;
        ql::StateBehaviourDef def;
        def.type = "StateAnimationBehavior";
        def.params.Set("animationClip", std::string("Swing"));
        // Names the puppet's track, not an animator layer: this machine has a single layer even in
        // the row that uses 1.
        def.params.Set("layer", c.layer);
        def.params.Set("loop", c.loop);
        def.params.Set("exitTime", c.exitTime);
        def.params.Set("timeScale", c.timeScale);
        // Wraps the normal construction just to keep a pointer to the instance, whose
        // normalizedTime the loop below reads. FromParams returns a base pointer, hence the cast.
        def.factory = [&made](const ql::StateBehaviourParams& params) {
            auto b = StateAnimationBehavior::FromParams(params);
            made = static_cast<StateAnimationBehavior*>(b.get());
            return b;
        };
        state.behaviours.push_back(def);
        // An empty string means that no error was found. This has to come before the machine is
        // moved into the shared pointer below.
        ASSERT_EQ(m.Validate(), "");
        auto& anim = root.AddComponent<ql::Animator>();
        anim.SetController(std::make_shared<const ql::AnimatorController>(std::move(m)));
        Frames(1);
        ASSERT_NE(made, nullptr);

        const ql::PuppetTrackEntry* entry = p.GetCurrent(c.layer);
        ASSERT_NE(entry, nullptr) << "the clip starts on the behaviour's track";
        EXPECT_EQ(entry->animationName(), "Swing");
        EXPECT_EQ(entry->loop, c.loop);
        EXPECT_FLOAT_EQ(entry->timeScale, c.timeScale);

        // Every update: the trigger is set exactly when a one-shot clip is at or past its exit
        // share (the test takes it back each frame, so a later update must set it again).
        bool everAsked = false;
        float furthest = 0.f;
        // 150 frames are 2.5 s: the 1 s loop wraps round twice, and the one-shot clips reach their
        // end and stay there for a while.
        for (int f = 0; f < 150; ++f) {
            anim.ResetTrigger("transition");
            Frames(1);
            const bool asked = anim.GetBool("transition");
            // Tested in both directions, so a request that comes too early fails as well as one
            // that is missing. A looping clip must not ask at all, even beyond its exit share.
            EXPECT_EQ(asked, !c.loop && made->normalizedTime >= c.exitTime) << "frame " << f << " at " << made->normalizedTime;
            everAsked = everAsked || asked;
            furthest = std::max(furthest, made->normalizedTime);
        }
        // Guards against a run in which the exit share was never reached and the comparison above
        // held without testing anything.
        EXPECT_EQ(everAsked, !c.loop);
        if (c.loop) EXPECT_LT(furthest, 1.f) << "a looping clip's progress wraps";
        else EXPECT_FLOAT_EQ(furthest, 1.f) << "a one-shot clip holds at its end";
        // The frame after it lets the old animator and puppet go before the next row builds its
        // own.
        engine->Destroy(root);
        Frames(1);
    }
}

TEST_F(AnimationBridge, ATransitionAskedForByOneStateDoesNotCutTheNextShort) {
    // "Swing" asks for "transition" from 70 % on but leaves only at its end; "Settle" leaves on
    // "transition". Settle must play to its own 70 %, not leave on the request Swing left behind.
    ql::GameObject& root = engine->CreateObject("Animated");
    engine->CreateObject("Puppet", &root).AddComponent<ql::Puppet>().SetData(TestPuppet());
    ql::AnimatorController m;
    m.source = "bridge test";
    m.parameters.push_back({"transition", ql::AnimatorParameterType::Trigger, 0.f});
    // Gives the state machine the clip's length of 1 s, against which the exit time of the first
    // state is measured.
    m.clips.push_back({"Swing", 1.f, false, {}});
    m.layers.emplace_back();
    // The three states are built alike, with the same clip and behaviour; they differ only in the
    // transitions added below. No exitTime is set, so the default share of 0.7 applies.
    for (const char* name : {"Swing", "Settle", "Done"}) {
        auto& st = m.layers[0].states.emplace_back();
        st.name = name;
        st.clip = "Swing";
        st.loop = 0;
        ql::StateBehaviourDef def;
        def.type = "StateAnimationBehavior";
        def.params.Set("animationClip", std::string("Swing"));
        def.factory = StateAnimationBehavior::FromParams;
        st.behaviours.push_back(def);
    }
    // Taken after the last state has been added: adding a state can move the vector's elements and
    // would leave an earlier reference dangling.
    auto& atEnd = m.layers[0].states[0].transitions.emplace_back();
    atEnd.to = "Settle";
    // Leaves on time alone, without a condition, so this transition does not use up the trigger
    // that Swing sets from 0.7 s on.
    atEnd.hasExitTime = true;
    atEnd.exitTime = 1.f;
    auto& asked = m.layers[0].states[1].transitions.emplace_back();
    asked.to = "Done";
    asked.conditions.push_back({"transition", ql::ConditionMode::If, 0.f});
    ASSERT_EQ(m.Validate(), "");
    auto& anim = root.AddComponent<ql::Animator>();
    anim.SetController(std::make_shared<const ql::AnimatorController>(std::move(m)));
    for (int f = 0; f < 66; ++f) Frames(1);  // 1.1 s: Swing ended 0.1 s ago
    // Settle is about 0.1 s old here. Had Swing's request survived the change of state, the
    // machine would already be in "Done".
    EXPECT_EQ(anim.GetCurrentAnimatorStateInfo(0).name, "Settle");
    // With the 66 frames before, this makes 108 frames or 1.8 s, so Settle has passed its own 0.7
    // s and its own request has taken effect.
    for (int f = 0; f < 42; ++f) Frames(1);  // 0.8 s into Settle
    EXPECT_EQ(anim.GetCurrentAnimatorStateInfo(0).name, "Done");
}

TEST_F(AnimationBridge, TheScriptPlaysItsClipOnTrackZeroAtItsSpeedOrTheDefault) {
    // A speed of 0 stands for "not set" and has to play at 1, not freeze the clip; 1.5 is taken as
    // it is.
    for (const float speed : {0.f, 1.5f}) {
        SCOPED_TRACE(speed);
        ql::GameObject& root = engine->CreateObject("Animated");
        auto& p = engine->CreateObject("Puppet", &root).AddComponent<ql::Puppet>();
        p.SetData(TestPuppet());
        ql::AnimatorController m;
        m.source = "bridge test";
        m.layers.emplace_back();
        auto& state = m.layers[0].states.emplace_back();
        state.name = "Posing";
        ql::StateBehaviourDef def;
        // No factory is given here, just the type name, so the behaviour has to be registered
        // before the machine is put to use. Its parameters are also named differently from those
        // of StateAnimationBehavior: "animationName" and "IsLoop".
        def.type = "StateAnimationScript";
        def.params.Set("animationName", std::string("Swing"));
        def.params.Set("speed", speed);
        def.params.Set("IsLoop", true);
        state.behaviours.push_back(def);
        StateAnimationScript::Register();
        ASSERT_EQ(m.Validate(), "");
        root.AddComponent<ql::Animator>().SetController(std::make_shared<const ql::AnimatorController>(std::move(m)));
        Frames(1);
        const ql::PuppetTrackEntry* entry = p.GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->animationName(), "Swing");
        EXPECT_TRUE(entry->loop);
        EXPECT_FLOAT_EQ(entry->timeScale, speed == 0.f ? 1.f : speed);
        engine->Destroy(root);
        Frames(1);
    }
}

// ---- the event bridges -----------------------------------------------------------------------

TEST_F(AnimationBridge, BowAndGunBridgesCallTheBowAttackByEventName) {
    struct Case {
        const char* event;
        int kind;  // 0: no call
    };
    // The last three rows show that names are compared whole and by case: a capital letter, a name
    // cut short and a name with something in front lead to no call.
    const std::vector<Case> table{{"attack_01", 1},    {"attack_02_01", 1}, {"attack_02_02", 1}, {"attack_03", 30},
                                  {"attack_04_01", 40}, {"attack_04_02", 40}, {"attack_04_03", 40}, {"Attack_01", 0},
                                  {"attack_04", 0},     {"hit_attack_01", 0}};
    std::vector<std::string> names;
    for (const Case& c : table) names.push_back(c.event);
    TestAttackReceiver& hero = PlayerReceiver();
    // Both bridges must answer alike, so they run through the same table against the same
    // receiver.
    for (bool gun : {false, true}) {
        SCOPED_TRACE(gun ? "gun bridge" : "bow bridge");
        if (gun) Bridge<SkeletonEventHeroSung>(names);
        else Bridge<SkeletonEventHeroCung>(names);
        for (const Case& c : table) {
            SCOPED_TRACE(c.event);
            // The receiver is shared by the whole test, so the calls of the event before have to
            // go first.
            hero.calls.clear();
            Fire(c.event);
            if (c.kind == 0) {
                EXPECT_TRUE(hero.calls.empty());
                continue;
            }
            ASSERT_EQ(hero.calls.size(), 1u);
            EXPECT_EQ(hero.calls[0].name, "ActionHeroCung");
            EXPECT_EQ(hero.calls[0].kind, c.kind);
        }
        // Takes the bridge away with its puppet, so that the next pass listens with one bridge
        // only.
        engine->Destroy(puppet->gameObject());
        Frames(1);
    }
}

TEST_F(AnimationBridge, TheMagicBoltRepeatsAfterTAndShorterWaits) {
    // `secondLoopAction` is the T of the test's name, and `after` lists when the shots are due,
    // counted from the first one.
    struct Case {
        const char* event;
        int kind;
        float secondLoopAction;
        std::vector<double> after;  // seconds after the event
    };
    // The waits between shots are T, T - 0.02 and T - 0.05. For T = 0.1 they are 0.10, 0.08 and
    // 0.05, which add up to 0.10, 0.18 and 0.23; for T = 0.2 they are 0.20, 0.18 and 0.15, which
    // give 0.20, 0.38 and 0.53.
    for (const Case& c : {Case{"attack_04_01", 41, 0.1f, {0.0, 0.10, 0.18, 0.23}}, Case{"attack_04_03", 43, 0.1f, {0.0, 0.10, 0.18, 0.23}},
                          Case{"attack_04_02", 42, 0.2f, {0.0, 0.20, 0.38, 0.53}}}) {
        SCOPED_TRACE(c.event);
        TestAttackReceiver& hero = PlayerReceiver();
        auto& bridge = Bridge<SkeletonEventPhep>({c.event, "attack_03"});
        // Set after the bridge has started but before its event, so the bridge has to read the
        // value when the event comes.
        bridge.secondLoopAction = c.secondLoopAction;
        Fire("attack_03");
        EXPECT_TRUE(hero.calls.empty()) << "not a magic event";

        // Played by hand instead of through Fire, because the shots need finer steps: frames of
        // 0.01 s for one second. The last shot is due at most 0.05 + 0.53 = 0.58 s in, so a
        // surplus shot would have time to appear and break the count.
        puppet->SetAnimation(0, c.event, false);
        for (int f = 0; f < 100; ++f) engine->Frame(0.01);
        ASSERT_EQ(hero.calls.size(), c.after.size());
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(hero.calls[i].name, "ActionHeroPhep");
            EXPECT_EQ(hero.calls[i].kind, c.kind);
            // Timed calls land on the first frame at or after their time.
            const double after = hero.calls[i].at - hero.calls[0].at;
            // The small allowance below covers rounding in the summed times; the one above is a
            // single 0.01 s frame. A shot due at 0.18 may thus land up to about 0.19.
            EXPECT_GE(after, c.after[i] - 1e-4) << "shot " << i;
            EXPECT_LT(after, c.after[i] + 0.0101) << "shot " << i;
        }
        // PlayerReceiver makes a new hero in each pass, and a leftover one with the same tag could
        // receive the calls instead.
        engine->Destroy(hero.gameObject());
        engine->Destroy(puppet->gameObject());
        Frames(1);
    }
}

TEST_F(AnimationBridge, TheSwordFlagFollowsTheLastEventExactly) {
    struct Step {
        const char* event;
        bool flag;
    };
    // Three names set the flag: "hit_attack_01", "hit_attack_02" and "hit_attack_02_1". Another
    // event clears it, even an unrelated one such as "footstep". The capital letter and the ending
    // "_10" show that a similar name is not enough.
    const std::vector<Step> steps{{"hit_attack_01", true},  {"footstep", false},          {"hit_attack_02", true},
                                  {"Hit_attack_02", false}, {"hit_attack_02_1", true},    {"hit_attack_02_10", false},
                                  {"hit_attack_02", true},  {"hit_attack_02_1", true}};
    std::vector<std::string> names;
    for (const Step& s : steps) names.push_back(s.event);
    Bridge<SkeletonEvents>(names);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.event);
        Fire(s.event);
        // The steps build on each other: the flag is not reset in between, so a false after a true
        // proves that the event cleared it.
        EXPECT_EQ(mainController::check_herodao_event1, s.flag);
    }
}

TEST_F(AnimationBridge, ABridgeWithoutAPuppetOnItsOwnObjectStaysDeaf) {
    TestAttackReceiver& hero = PlayerReceiver();
    // The puppet is on a child of the bridges' object: the bridges must not take it.
    ql::GameObject& root = engine->CreateObject("Bridges");
    auto& cung = root.AddComponent<SkeletonEventHeroCung>();
    auto& phep = root.AddComponent<SkeletonEventPhep>();
    auto& dao = root.AddComponent<SkeletonEvents>();
    // Stored in the fixture's member so that Fire plays on this puppet, although Bridge was not
    // used.
    puppet = &engine->CreateObject("Puppet", &root).AddComponent<ql::Puppet>();
    puppet->SetData(TestPuppet({"attack_01", "attack_04_01", "hit_attack_01"}));
    Frames(1);
    EXPECT_EQ(cung.skeletonAnimation.get(), nullptr);
    EXPECT_EQ(phep.skeletonAnimation.get(), nullptr);
    EXPECT_EQ(dao.skeletonAnimation.get(), nullptr);
    // One event for each of the three bridges; a bridge that had taken the child's puppet would
    // show up as a call or as a set flag.
    for (const char* e : {"attack_01", "attack_04_01", "hit_attack_01"}) Fire(e);
    EXPECT_TRUE(hero.calls.empty());
    EXPECT_FALSE(mainController::check_herodao_event1);
}

// ---- wired on the heroes ---------------------------------------------------------------------

class AnimationBridgeHeroes : public HeroTest {};

TEST_F(AnimationBridgeHeroes, EveryHeroStateStartsItsOwnClipAndTimesItByThePuppetsLength) {
    // Hero ids start at 1 and include kCount.
    for (int id = 1; id <= HeroKinds::kCount; ++id) {
        const HeroKind kind = HeroKinds::FromId(id);
        SCOPED_TRACE(HeroKinds::PuppetName(kind));
        auto machine = HeroStateMachine::For(kind);
        ASSERT_NE(machine, nullptr);
        EXPECT_FALSE(machine->drivesPuppet) << "the states start the clips, not the state machine";
        ql::GameObject& go = engine->CreateObject("Lengths");
        auto& p = go.AddComponent<ql::Puppet>();
        ASSERT_TRUE(p.SetData(HeroKinds::PuppetName(kind)));
        for (const auto& s : machine->layers[0].states) {
            SCOPED_TRACE(s.name);
            // Has to hold before the cast below, which would turn a negative index into a huge
            // one.
            ASSERT_GE(s.clipIndex, 0);
            // The machine times its states by its own clip lengths while the puppet plays the real
            // animation; if the two differed, exits would come too early or too late. The state's
            // name doubles as the name of the puppet's animation.
            EXPECT_FLOAT_EQ(machine->clips[static_cast<size_t>(s.clipIndex)].length, p.AnimationDuration(s.name));
            // Either of the two behaviour types may start the clip, and a state may carry other
            // behaviours as well, so the list is searched.
            auto starts = std::find_if(s.behaviours.begin(), s.behaviours.end(), [](const ql::StateBehaviourDef& b) {
                return b.type == "StateAnimationBehavior" || b.type == "StateAnimationScript";
            });
            ASSERT_NE(starts, s.behaviours.end()) << "no behaviour starts the clip";
            const auto& b = *starts;
            // The two types name the same settings differently, so the key depends on the type
            // found.
            const std::string clip = b.params.GetString(b.type == "StateAnimationScript" ? "animationName" : "animationClip");
            EXPECT_EQ(clip, s.name);
            EXPECT_EQ(b.params.GetBool(b.type == "StateAnimationScript" ? "IsLoop" : "loop"), s.loop == 1);
        }
        engine->Destroy(go);
    }
}

TEST_F(AnimationBridgeHeroes, TheSwordHerosFirstSwingSetsTheFlagAndHoldsItsHitAreaOpen) {
    Field();
    auto& h = Hero(1);
    auto* circle = h.gameObject().FindChild("HitCircle")->GetComponent<ql::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    // The flag has to be down before the swing, or the check after it would prove nothing.
    ASSERT_FALSE(mainController::check_herodao_event1);
    Tap("Attack");
    Seconds(0.5f);
    EXPECT_TRUE(mainController::check_herodao_event1) << "the swing's puppet event \"hit_attack_01\"";
    // One second after the tap, the area is still open although the clip has closed it by then.
    Seconds(0.5f);
    EXPECT_TRUE(circle->enabled()) << "the flag keeps the area open after the clip closed it";
}

TEST_F(AnimationBridgeHeroes, TheBowHerosShotsReachItsAttackControllerByName) {
    Field();
    auto& h = Hero(2, {0.f, 0.02f}, 3.6f);  // past the entrance show and the fresh copy
    // Added to the hero itself, so its own bridge, not one made by the test, has to deliver the
    // call by name.
    auto& receiver = h.gameObject().AddComponent<TestAttackReceiver>();
    Tap("Attack");
    Seconds(0.6f);
    // Stops the test before the first element of an empty list is read. Later calls are not
    // checked, so further shots within the 0.6 s do no harm.
    ASSERT_FALSE(receiver.calls.empty());
    EXPECT_EQ(receiver.calls[0].name, "ActionHeroCung");
    EXPECT_EQ(receiver.calls[0].kind, 1) << "the first step's \"attack_01\"";
}
