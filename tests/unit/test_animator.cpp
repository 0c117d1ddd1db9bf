/*
 * Drives an animator through real engine frames and checks which state it is in, which clip events
 * it fires and which state hooks it calls. The fixture puts an event receiver and an animator on
 * one object and gives the animator a machine parsed from JSON. Tests then set parameters or play
 * states, step the engine by chosen amounts, and read back the state info, the receiver's recorded
 * calls and the global hook log. Behaviour types must be registered before a machine that names
 * them is parsed, since the loader rejects unknown ones. Later tests also cover loader errors,
 * puppets and machine swaps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "content/gallery/SamplePuppets.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/anim/Puppet.h"
#include "platform/anim/PuppetBuilder.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"

namespace {

// Global because LogState objects are made by a registered factory and no test holds one. A single
// list also keeps the order of hooks across states. SetUp empties it, and tests that care about
// only part of a run clear it again themselves.
std::vector<std::string> g_calls;

// The operations clips call by name; records each call with the game time of its frame.
class EventSink : public ql::Behaviour {
public:
    // One received event. The time is that of the frame that delivered it, which can be later than
    // the event's own time in the clip. arg stays 0 for operations without a parameter.
    struct Call {
        std::string name;
        double time;
        int arg;
    };
    std::vector<Call> calls;
    void Hit(int power) { calls.push_back({"Hit", ql::Time::time(), power}); }
    void Zero() { calls.push_back({"Zero", ql::Time::time(), 0}); }
    void Late() { calls.push_back({"Late", ql::Time::time(), 0}); }
    // The call is recorded before the handler runs, so it is counted whatever the handler does to
    // the animator.
    void Swap() { calls.push_back({"Swap", ql::Time::time(), 0}); onSwap(); }
    // Starts as a function that does nothing, because calling an empty std::function throws. Tests
    // install lambdas that capture their locals by reference, so a handler must not fire after
    // those locals are gone.
    std::function<void()> onSwap = [] {};
    int Count(const std::string& n) const {
        int c = 0;
        for (auto& x : calls) c += x.name == n;
        return c;
    }
    // Maps the "function" strings of clip events to member functions. A name used in a test's JSON
    // must have an entry here to reach the sink. The table is built on the first call and shared
    // by every sink.
    const ql::OperationTable* Operations() const override {
        static const auto t = ql::OperationTable::Of<EventSink>(
            {{"Hit", &EventSink::Hit}, {"Zero", &EventSink::Zero}, {"Late", &EventSink::Late}, {"Swap", &EventSink::Swap}});
        return &t;
    }
};

// A state behaviour that logs its hooks as "tag:Hook:State".
class LogState : public ql::StateMachineBehaviour {
public:
    // The tag comes from the machine's JSON, so hooks logged by two different machines can be told
    // apart: kFighter uses "A" and the skill machine "B".
    explicit LogState(std::string tag) : tag_(std::move(tag)) {}
    void OnStateEnter(ql::Animator&, const ql::AnimatorStateInfo& s, int) override { g_calls.push_back(tag_ + ":Enter:" + s.name); }
    void OnStateUpdate(ql::Animator&, const ql::AnimatorStateInfo& s, int) override { g_calls.push_back(tag_ + ":Update:" + s.name); }
    void OnStateExit(ql::Animator&, const ql::AnimatorStateInfo& s, int) override { g_calls.push_back(tag_ + ":Exit:" + s.name); }

private:
    std::string tag_;
};

// Parses a machine and turns a parse failure into a test failure that carries the loader's
// message. It uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns
// a value, so after a failure the caller goes on with a null controller.
std::shared_ptr<ql::AnimatorController> Machine(const std::string& json) {
    std::string error;
    auto c = ql::AnimatorControllerLoader::Parse(json, "test.json", &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Attack (one-shot, 1 s) leaves for Idle at 70 %; Idle loops (1 s) with events; "hit" from
// any state; "hurt" switches Idle → Hurt when set.
const char* kFighter = R"({
  "parameters": [ {"name": "hit", "type": "trigger"}, {"name": "hurt", "type": "bool"},
                  {"name": "speed", "type": "int", "default": 3}, {"name": "blend", "type": "float"} ],
  "clips": [ {"name": "Attack", "length": 1.0},
             {"name": "Idle", "length": 1.0, "loop": true,
              "events": [ {"time": 0.25, "function": "Hit", "int": 7}, {"time": 0.0, "function": "Zero"},
                          {"time": 0.75, "function": "Late"} ]},
             {"name": "Hurt", "length": 0.5} ],
  "default": "Idle",
  "states": [
    {"name": "Idle", "behaviours": [ {"type": "LogState", "params": {"tag": "A"}} ],
     "transitions": [ {"to": "Hurt", "when": [["hurt", "if"]]} ]},
    {"name": "Attack", "behaviours": [ {"type": "LogState", "params": {"tag": "A"}} ],
     "transitions": [ {"to": "Idle", "exitTime": 0.7} ]},
    {"name": "Hurt", "clip": "Hurt", "speed": 2, "transitions": [ {"to": "Idle", "exitTime": 1.0} ]}
  ],
  "anyState": [ {"to": "Attack", "when": [["hit", "if"]]} ]
})";

// Gives each test a fresh "Fighter" object that runs the kFighter machine, starting in Idle.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        // Must come before Machine(kFighter) below, whose states name "LogState". The factory
        // passes the "tag" parameter of the JSON on to the new behaviour.
        ql::StateMachineBehaviour::Register("LogState", [](const ql::StateBehaviourParams& p) {
            return std::make_unique<LogState>(p.GetString("tag"));
        });
        auto& o = engine->CreateObject("Fighter");
        // The sink sits on the same object as the animator, where clip events look for the
        // operations they call by name.
        sink = &o.AddComponent<EventSink>();
        animator = &o.AddComponent<ql::Animator>();
        animator->SetController(Machine(kFighter));
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    // Both pointers refer to components that belong to the engine's object. The fixture does not
    // own them and must not delete them.
    EventSink* sink = nullptr;
    ql::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, OneShotWithExitTimeLeavesAtSeventyPercent) {
    // Frame steps that land on, straddle and jump far over the exit point.
    for (double step : {0.1, 0.25, 1.0 / 60.0, 1.5}) {
        SCOPED_TRACE(step);
        // Each round plays Attack anew, since the round before ended in Idle.
        ASSERT_TRUE(animator->Play("Attack"));
        double t = 0.0;
        // Counts the time spent until the state changes. With a step of 0.25 the loop ends at t =
        // 0.75, and with 1.5 it ends after one frame, leaving 0.8 s to be played in Idle. The
        // limit of 3 s stops the loop if the exit never happens.
        while (State() == "Attack") {
            engine->Frame(step);
            t += step;
            ASSERT_LT(t, 3.0);
        }
        // The small tolerance is for steps such as 0.1, whose repeated sum need not come to
        // exactly 0.7.
        EXPECT_GE(t + 1e-6, 0.7);
        EXPECT_LT(t - step, 0.7 - 1e-6);  // the frame before had not reached 70 %
        // The rest of the frame plays in Idle.
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, t - 0.7, 1e-4);
    }
}

// Splits the same 3.1 s into 200, 10, 2 and 1 frames and expects the same number of events each
// time, so neither a long frame nor a loop's wrap may lose or repeat one.
TEST_F(AnimatorTest, ClipEventsFireOncePerPassAtTheirTimes) {
    struct Case {
        double step;
        int frames;
    };
    // 3.1 s of a 1 s loop: "Zero" at 0, 1, 2, 3; "Hit" at .25, 1.25, 2.25; "Late" at .75, 1.75, 2.75.
    for (Case c : {Case{3.1 / 200.0, 200}, Case{0.31, 10}, Case{1.55, 2}, Case{3.1, 1}}) {
        SCOPED_TRACE(c.step);
        // Cleared before Play, so that the "Zero" at time 0 of the new pass is counted.
        sink->calls.clear();
        // Idle may already be playing here. Play has to rewind it, or the events would not line up
        // with the start of the case.
        animator->Play("Idle");
        // Game time runs on from one case to the next, so due times are measured from here.
        const double start = ql::Time::time();
        for (int i = 0; i < c.frames; ++i) engine->Frame(c.step);
        // Makes sure that the game time really moved by the full 3.1 s, even in a single frame. If
        // a long step were cut short, the counts below would mean nothing.
        EXPECT_NEAR(ql::Time::time() - start, 3.1, 1e-3);
        EXPECT_EQ(sink->Count("Zero"), 4);
        EXPECT_EQ(sink->Count("Hit"), 3);
        EXPECT_EQ(sink->Count("Late"), 3);
        for (auto& call : sink->calls) {
            if (call.name == "Hit") {
                EXPECT_EQ(call.arg, 7);
            }
        }
        // With long frames several events share one frame's time, so only the case of 200 frames
        // can check the times closely.
        if (c.frames > 100) {
            // With small frames each call comes in the frame that reaches its time.
            int pass = 0;
            for (auto& call : sink->calls) {
                if (call.name != "Hit") continue;
                // The passes are due at 0.25, 1.25 and 2.25 s after the start. With a step of
                // 0.0155, frame 16 reaches 0.248 and frame 17 reaches 0.2635, so the first "Hit"
                // is recorded at 0.2635, less than one step late.
                const double due = start + 0.25 + pass++;
                EXPECT_GE(call.time + 1e-6, due);
                EXPECT_LT(call.time, due + c.step + 1e-6);
            }
        }
    }
}

// At speed 0 the whole machine stands still, not just its clock: a trigger set meanwhile must
// neither be used nor be lost.
TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsTransitionsAndUpdates) {
    engine->Frame(0.1);
    const float before = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    animator->SetSpeed(0.f);
    animator->SetTrigger("hit");
    sink->calls.clear();
    // The first frame has already logged hooks and fired the event at time 0, so both logs are
    // emptied to show only what happens while frozen.
    g_calls.clear();
    // 120 frames of 0.05 s make 6 s, enough for six passes of Idle and its events if time were
    // still running.
    for (int i = 0; i < 120; ++i) engine->Frame(0.05);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
    EXPECT_TRUE(sink->calls.empty());
    EXPECT_TRUE(g_calls.empty());
    // GetBool also reads triggers: true while one is set, false once a transition has used it up.
    EXPECT_TRUE(animator->GetBool("hit"));  // still waiting for its transition
    animator->SetSpeed(1.f);
    engine->Frame(0.05);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FALSE(animator->GetBool("hit"));  // the transition that used it consumed it
}

// The "hit" transition from any state leads to Attack. While Attack is playing it must not fire,
// yet the trigger has to stay set for the next state.
TEST_F(AnimatorTest, AnyStateTriggerDoesNotRestartItsOwnStateButWaits) {
    animator->SetTrigger("hit");
    engine->Frame(0.1);
    ASSERT_EQ(State(), "Attack");
    engine->Frame(0.3);
    animator->SetTrigger("hit");  // while already attacking: no restart...
    engine->Frame(0.1);
    EXPECT_EQ(State(), "Attack");
    // The frames add up to 0.1 + 0.3 + 0.1 = 0.5 s, so the frame that took the transition counts
    // in full for Attack. A restart by the second trigger would give a smaller value.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5, 1e-4);
    engine->Frame(0.3);  // ...leaves for Idle at 70 %, where the waiting trigger takes it back
    // One more frame is allowed, so the test holds whether the waiting trigger is used in the
    // frame that reaches Idle or in the next one.
    engine->Frame(0.05);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FALSE(animator->GetBool("hit"));
}

// Checks the exact order of hooks over three frames, then bool conditions together with a state's
// own speed.
TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExit) {
    engine->Frame(0.1);
    engine->Frame(0.1);
    animator->SetTrigger("hit");
    engine->Frame(0.1);
    // The first frame enters and updates Idle, and the second only updates it. The third leaves
    // Idle without another update of it, then enters and updates Attack at once.
    const std::vector<std::string> expected = {"A:Enter:Idle", "A:Update:Idle", "A:Update:Idle",
                                               "A:Exit:Idle",  "A:Enter:Attack", "A:Update:Attack"};
    EXPECT_EQ(g_calls, expected);
    // Bool conditions and state speed: Hurt plays its 0.5 s clip at speed 2, so it lasts 0.25 s.
    animator->Play("Idle");
    animator->SetBool("hurt", true);
    engine->Frame(0.01);
    ASSERT_EQ(State(), "Hurt");
    // The reported length takes the state's speed into account: 0.5 s / 2 = 0.25 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 0.25f);
    // Cleared before Hurt ends, or the condition would still hold in Idle and send the animator
    // straight back.
    animator->SetBool("hurt", false);
    // Hurt has now run for 0.01 + 0.2 = 0.21 s, just short of 0.25 s. The next frame brings it to
    // 0.27 s and past its exit time.
    engine->Frame(0.2);
    EXPECT_EQ(State(), "Hurt");
    engine->Frame(0.06);
    EXPECT_EQ(State(), "Idle");
}

// Covers a swap between frames, a swap asked for inside a clip event, and a Play call made right
// after such a swap.
TEST_F(AnimatorTest, SwappedMachineStartsInItsDefaultState) {
    const char* skills = R"({
      "parameters": [ {"name": "speed", "type": "int", "default": 1} ],
      "default": "Ready",
      "states": [ {"name": "Ready", "behaviours": [ {"type": "LogState", "params": {"tag": "B"}} ]}, {"name": "Cast"} ] })";
    animator->Play("Attack");
    engine->Frame(0.2);
    // Both machines have an int named "speed". Setting 9 here shows that the value is not carried
    // over to the new machine.
    animator->SetInteger("speed", 9);
    g_calls.clear();
    animator->SetController(Machine(skills));
    // Read before any frame runs: a swap made between frames shows its default state at once, at
    // time 0.
    auto info = animator->GetCurrentAnimatorStateInfo();
    // IsName accepts the plain state name as well as the one prefixed with "Base.".
    EXPECT_TRUE(info.IsName("Ready"));
    EXPECT_TRUE(info.IsName("Base.Ready"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.f);
    EXPECT_EQ(animator->GetInteger("speed"), 1);  // the new machine's default
    engine->Frame(0.1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B:Enter:Ready", "B:Update:Ready"}));  // no exit from the old one

    // A swap asked for inside a clip event takes effect once the animation phase is over.
    animator->SetController(Machine(kFighter));
    const char* swapper = R"({ "clips": [ {"name": "S", "length": 1, "loop": true, "events": [ {"time": 0.5, "function": "Swap"} ]} ],
                               "states": [ {"name": "S"} ] })";
    // Both machines are kept in shared pointers, so that they can be set more than once and
    // compared by address with controller().
    auto swapMachine = Machine(swapper);
    auto back = Machine(kFighter);
    animator->SetController(swapMachine);
    sink->onSwap = [&] { animator->SetController(back); };
    // One frame of 0.6 s passes the "Swap" event at 0.5 s, so the handler runs while the animator
    // is still working through its clip.
    engine->Frame(0.6);
    EXPECT_EQ(sink->Count("Swap"), 1);
    EXPECT_EQ(animator->controller(), back.get());
    EXPECT_EQ(State(), "Idle");

    // A state played after such a swap is the coming machine's, played as it takes over (a skill
    // set's last event puts the hero's own set back on and plays its "Idle").
    animator->SetController(swapMachine);
    // The running machine has only the state "S", so Play("Hurt") can succeed only if the name is
    // looked up in the machine about to take over. The failed Play after it must not undo the
    // choice of Hurt.
    sink->onSwap = [&] {
        animator->SetController(back);
        EXPECT_TRUE(animator->Play("Hurt"));
        EXPECT_FALSE(animator->Play("Nowhere"));
    };
    engine->Frame(0.6);
    EXPECT_EQ(animator->controller(), back.get());
    EXPECT_EQ(State(), "Hurt");
}

// Each broken machine must be refused with a message that starts with the file name and points at
// the faulty place, for instance by its path in the JSON.
TEST_F(AnimatorTest, LoaderNamesTheFileAndTheFault) {
    struct Case {
        const char* json;
        // Part of the message to look for, not the whole text, so the wording around it may
        // change.
        const char* expected;
    };
    // Each entry is meant to hold a single fault, so that the message checked is the one for that
    // fault. For example, an event at time 2 lies outside its clip of length 1.
    const Case cases[] = {
        {R"({"states": [ {"name": "A"} ], )", "test.json: parse error at line 1"},
        {R"({"states": [ {"name": "A", "exittime": 0.7} ]})", "states[0].exittime: unknown key"},
        {R"({"states": [ {"name": "A", "transitions": [ {"to": "Rnu", "exitTime": 1} ]} ]})",
         "states[0].transitions[0].to: no state named \"Rnu\""},
        {R"({"parameters": [ {"name": "p", "type": "trigger"} ],
             "states": [ {"name": "A", "transitions": [ {"to": "A", "when": [["p", "greater", 1]]} ]} ]})",
         "can only be tested with \"if\""},
        {R"({"parameters": [ {"name": "n", "type": "int"} ],
             "states": [ {"name": "A", "transitions": [ {"to": "A", "when": [["n", "if"]]} ]} ]})",
         "does not apply to the int parameter \"n\""},
        {R"({"states": [ {"name": "A", "transitions": [ {"to": "A"} ]} ]})", "needs conditions or an exit time"},
        {R"({"clips": [ {"name": "C", "length": 1, "events": [ {"time": 2, "function": "F"} ]} ], "states": [ {"name": "A"} ]})",
         "clips[0].events[0].time"},
        {R"({"states": [ {"name": "A", "behaviours": [ {"type": "NoSuchBehaviour"} ]} ]})",
         "no state behaviour type named \"NoSuchBehaviour\""},
        {R"({"parameters": [ {"name": "p", "type": "vector"} ], "states": [ {"name": "A"} ]})", "unknown parameter type"},
        {R"({"default": "B", "states": [ {"name": "A"} ]})", "default: no state named \"B\""},
        {R"({"states": [ {"name": "A"}, {"name": "A"} ]})", "state \"A\" is defined twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ql::AnimatorControllerLoader::Parse(c.json, "test.json", &error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
        // With a start position of 0, rfind can match only at the very beginning, which makes this
        // a prefix test.
        EXPECT_EQ(error.rfind("test.json: ", 0), 0u) << error;
    }
    // A missing resource: null, and the animator keeps the machine it had.
    EXPECT_FALSE(animator->SetController(std::string_view("anim/no_such_machine.json")));
    // The failed load leaves the fixture's machine running, and an unknown state name makes Play
    // return false.
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->Play("NoSuchState"));
}

// The machine here lists no clips of its own. With "puppet" set, its states use the puppet's
// animations of the same name, and the lengths come from there: 2 s for Idle and 0.5 s for Run.
TEST_F(AnimatorTest, DrivesThePuppetClipOfTheStateAndItsLength) {
    ql::PuppetBuilder b("Blob");
    b.Bone("root");
    b.Animation("Idle", 2.f).Rotate("root", 0, 0).Rotate("root", 2, 10);
    b.Animation("Run", 0.5f).Rotate("root", 0, 0).Rotate("root", 0.5f, 30);
    auto& o = engine->CreateObject("Blob");
    auto& puppet = o.AddComponent<ql::Puppet>();
    puppet.SetData(b.Build());
    auto& anim = o.AddComponent<ql::Animator>();
    anim.SetController(Machine(R"({ "puppet": true,
        "parameters": [ {"name": "run", "type": "bool"} ],
        "states": [ {"name": "Idle", "loop": true, "transitions": [ {"to": "Run", "when": [["run", "if"]]} ]},
                    {"name": "Run", "loop": true} ] })"));
    engine->Frame(0.1);
    // Stops the test here if track 0 is empty, because the lines below read through this pointer.
    ASSERT_NE(puppet.GetCurrent(0), nullptr);
    EXPECT_EQ(puppet.GetCurrent(0)->animationName(), "Idle");
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo().length, 2.f);
    EXPECT_FLOAT_EQ(anim.GetClipLength("Run"), 0.5f);
    anim.SetBool("run", true);
    engine->Frame(0.1);
    EXPECT_EQ(puppet.GetCurrent(0)->animationName(), "Run");
    EXPECT_TRUE(puppet.GetCurrent(0)->loop);
    // The puppet follows the animator's speed: frozen together.
    anim.SetSpeed(0.f);
    const float t = puppet.GetCurrent(0)->trackTime;
    engine->Frame(0.2);
    EXPECT_FLOAT_EQ(puppet.GetCurrent(0)->trackTime, t);
    anim.SetSpeed(2.f);
    engine->Frame(0.1);
    // One frame of 0.1 s at speed 2 moves the track by 0.2 s.
    EXPECT_NEAR(puppet.GetCurrent(0)->trackTime, t + 0.2f, 1e-5);
}

}  // namespace

namespace {

// Every state machine the game ships must load: the game's behaviour types registered as at
// start-up, every file under assets/anim validated.
TEST_F(AnimatorTest, EveryShippedMachineLoads) {
    // The loader refuses behaviour types it does not know, so the game's own have to be registered
    // before the files are read.
    RegisterContent();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ql::Paths::ResourcesDirectory() / "anim")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string error;
        // EXPECT rather than ASSERT, so that one run reports every file that fails.
        EXPECT_TRUE(ql::AnimatorControllerLoader::LoadFile(entry.path(), &error)) << error;
    }
    // Without this an empty folder would pass with nothing checked.
    EXPECT_GE(files, 1);
}

// The sample knight's machine, driving the sample knight: clips of the puppet play by state,
// their events call the knight's operations, one-shots return to Idle when they end.
TEST_F(AnimatorTest, SampleKnightMachineDrivesItsPuppet) {
    auto& o = engine->CreateObject("Knight");
    auto& puppet = o.AddComponent<ql::Puppet>();
    puppet.SetData(SamplePuppets::Knight());
    // Receives the events of the knight's clips. The names in its table have to match those the
    // clips call.
    struct Hits : ql::Behaviour {
        int hits = 0, steps = 0, power = 0;
        void OnSwordHit(int p) { ++hits, power = p; }
        void OnFootstep() { ++steps; }
        const ql::OperationTable* Operations() const override {
            static const auto t = ql::OperationTable::Of<Hits>({{"OnSwordHit", &Hits::OnSwordHit}, {"OnFootstep", &Hits::OnFootstep}});
            return &t;
        }
    };
    auto& hits = o.AddComponent<Hits>();
    auto& anim = o.AddComponent<ql::Animator>();
    // This overload takes a resource path and reports whether the machine could be loaded.
    ASSERT_TRUE(anim.SetController(std::string_view("anim/samples/SampleKnight.json")));
    Frames(3);
    EXPECT_EQ(puppet.GetCurrent(0)->animationName(), "Idle");
    anim.SetFloat("speed", 2.f);
    Frames(75);  // 1.25 s of running: footsteps at 0.3, 0.6, 0.9 and 1.2 s
    EXPECT_EQ(puppet.GetCurrent(0)->animationName(), "Run");
    // At 60 frames a second, 75 frames are 1.25 s. The fourth footstep, at 1.2 s, is inside that
    // span and a fifth at 1.5 s would not be.
    EXPECT_EQ(hits.steps, 4);
    anim.SetFloat("speed", 0.f);
    anim.SetTrigger("attack");
    // Half a second into the attack the blow has landed once, with the power given in the event.
    Frames(30);
    EXPECT_EQ(hits.hits, 1);
    EXPECT_EQ(hits.power, 10);
    EXPECT_FLOAT_EQ(anim.GetClipLength("Attack"), puppet.AnimationDuration("Attack"));
    // Brings the total to 45 frames, or 0.75 s, just past the end of the attack.
    Frames(15);  // the 0.7 s attack is over
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Idle"));
    anim.SetBool("dead", true);
    anim.SetTrigger("hurt");  // the dead feel nothing
    // Two seconds on, the knight must still be in Die: the "hurt" trigger set along with "dead"
    // must not win or pull him out.
    Frames(120);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Die"));
    EXPECT_EQ(puppet.GetCurrent(0)->animationName(), "Die");
}

}  // namespace
namespace {

// A skill set put on the hero (a machine swap) plays its first state's clip from the start:
// an event at time 0 (the dash's opening sound) fires once, as do the later ones, however the
// swap comes about.
TEST_F(AnimatorTest, SwappedInMachineFiresItsEventAtTimeZero) {
    // "Late" at 0.02 s lies between the first frame (0.0167 s) and the second (0.0333 s), so the
    // two events normally come in different frames.
    auto dash = Machine(R"({ "clips": [ {"name": "D", "length": 0.5,
                                          "events": [ {"time": 0, "function": "Zero"}, {"time": 0.02, "function": "Late"} ]} ],
                            "default": "Run", "states": [ {"name": "Run", "clip": "D", "loop": false} ] })");
    auto swapper = Machine(R"({ "clips": [ {"name": "S", "length": 1, "loop": true, "events": [ {"time": 0.5, "function": "Swap"} ]} ],
                                "states": [ {"name": "S"} ] })");
    const double frame = 1.0 / 60.0;
    struct Case {
        const char* how;
        // The way of swapping. It may run frames itself, but it has to leave dash as the machine
        // in use.
        std::function<void()> swap;
    };
    const std::vector<Case> cases = {
        {"between frames", [&] { animator->SetController(dash); }},
        {"between frames, its state played at once", [&] { animator->SetController(dash), animator->Play("Run", 0); }},
        {"inside a clip event", [&] {
             sink->onSwap = [&] { animator->SetController(dash); };
             // The loop below has already played 0.1 s, so this frame reaches 0.55 s and passes
             // the "Swap" event at 0.5 s.
             engine->Frame(0.45);
         }},
        {"inside a clip event, then played", [&] {
             sink->onSwap = [&] { animator->SetController(dash), animator->Play("Run", 0); };
             engine->Frame(0.45);
         }},
        {"while frozen", [&] {
             animator->SetController(dash);
             animator->SetSpeed(0.f);
             // A frame at speed 0 must neither fire the opening event nor use it up. It is still
             // due once the speed is back.
             engine->Frame(frame);
             animator->SetSpeed(1.f);
         }},
        {"while the object is inactive", [&] {
             animator->gameObject().SetActive(false);
             animator->SetController(dash);
             engine->Frame(frame);
             animator->gameObject().SetActive(true);
         }},
        {"twice in one frame", [&] {
             // Only the last of the three swaps counts. The opening event must not fire once for
             // each time dash was set.
             animator->SetController(dash);
             animator->SetController(swapper);
             animator->SetController(dash);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Every case starts from the same machine, 0.1 s into its loop and well before its "Swap"
        // event, so the handler left by the case before cannot run.
        animator->SetController(swapper);
        engine->Frame(0.1);
        sink->onSwap = [] {};
        sink->calls.clear();
        c.swap();
        // Six frames make 0.1 s, enough to pass both events but not the end of the 0.5 s clip. A
        // count of exactly 1 catches a lost event as well as a repeated one.
        for (int i = 0; i < 6; ++i) engine->Frame(frame);
        EXPECT_EQ(animator->controller(), dash.get());
        EXPECT_EQ(sink->Count("Zero"), 1);
        EXPECT_EQ(sink->Count("Late"), 1);
    }
}

}  // namespace
