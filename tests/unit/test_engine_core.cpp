/*
 * Drives a headless engine frame by frame and checks what its objects, components and timers do,
 * mostly through the hooks they receive. Recorder components append "object.hook" strings to one
 * shared log, and the tests compare that log, or counts taken from it, after a chosen number of
 * frames. Because the log outlives each test, the fixture empties it during set-up, and tests
 * clear it again once their preparation has added entries they don't want to count. Frame counts
 * stand for game time at 60 frames a second. The random number test at the end needs no engine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"

namespace {
// Shared by all recorders, so the order of entries also shows the order of hooks between objects.
std::vector<std::string> g_log;

// Records every hook it gets, prefixed with its object's name.
class Recorder : public ql::Behaviour {
public:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Ping() { Log("Ping"); }
    void Add(int v) { Log("Add" + std::to_string(v)); }
    // Logs whole tenths, so 0.5 becomes "Scale5" and the expected text doesn't depend on how
    // floats are printed.
    void Scale(float v) { Log("Scale" + std::to_string(static_cast<int>(v * 10))); }
    void Say(const std::string& s) { Log("Say" + s); }
    const ql::OperationTable* Operations() const override {
        // Built on the first call and kept for the whole run, because callers receive a pointer to
        // it. The strings are the names that SendMessage and Invoke look up.
        static const auto t = ql::OperationTable::Of<Recorder>(
            {{"Ping", &Recorder::Ping}, {"Add", &Recorder::Add}, {"Scale", &Recorder::Scale}, {"Say", &Recorder::Say}});
        return &t;
    }
    void Log(const std::string& what) { g_log.push_back(gameObject().name() + "." + what); }
};

// Reads a sibling in Awake: all components of a built tree must exist by then.
class NeedsSibling : public ql::Behaviour {
public:
    bool sawSibling = false;
    void Awake() override { sawSibling = gameObject().GetComponent<Recorder>() != nullptr; }
};

int Count(const std::string& entry) {
    int n = 0;
    // The comparison adds 1 for an exact match and 0 otherwise, so "A.Start" doesn't match a
    // longer entry.
    for (auto& e : g_log) n += e == entry;
    return n;
}
}  // namespace

class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so that anything logged there is dropped too.
        g_log.clear();
    }
};

TEST_F(CoreTest, HooksRunInFrameOrder) {
    auto& go = engine->CreateObject("A");
    go.AddComponent<Recorder>();
    // Outside a template, AddComponent runs Awake and OnEnable before it returns; Start waits for
    // the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    g_log.clear();
    engine->Frame(0.02);  // exactly one physics step
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}))
        << "a behaviour starts before its first update; physics steps run before starts";
    g_log.clear();
    engine->Frame(0.02);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(CoreTest, AwakeAfterWholeTreeIsBuilt) {
    ql::SceneRegistry::RegisterTemplate("Pair", [](ql::Engine& e) -> ql::GameObject& {
        auto& go = e.CreateObject("Pair");
        // Added before the Recorder on purpose: if Awake ran inside this AddComponent call, the
        // sibling would not exist yet and sawSibling would stay false.
        go.AddComponent<NeedsSibling>();
        go.AddComponent<Recorder>();
        return go;
    });
    ql::GameObject* a = engine->Spawn("Pair", {3, 4});
    ql::GameObject* b = engine->Spawn("Pair", {5, 6});
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->GetComponent<NeedsSibling>()->sawSibling);
    EXPECT_NE(a, b) << "spawning builds a new copy";
    EXPECT_EQ(a->transform().position(), ql::Vec2(3, 4));
    EXPECT_EQ(engine->Spawn("NoSuchTemplate", {}), nullptr);
}

TEST_F(CoreTest, DestroyedObjectsGetNoFurtherHooks) {
    auto& parent = engine->CreateObject("P");
    parent.AddComponent<Recorder>();
    auto& child = engine->CreateObject("C", &parent);
    child.AddComponent<Recorder>();
    Frames(1);
    // Refers to the child while only the parent is destroyed, so the checks below also show that
    // removal reaches down the tree.
    ql::Ref<ql::GameObject> ref(&child);
    engine->Destroy(parent);
    // Drops the entries of the first frame, so the counts below cover only what follows the
    // destroy request.
    g_log.clear();
    EXPECT_TRUE(ref.get()) << "removal waits for the end of the frame";
    EXPECT_FALSE(ref.alive());
    Frames(1);
    EXPECT_EQ(Count("P.Update") + Count("C.Update"), 0);
    EXPECT_EQ(Count("P.OnDestroy"), 1);
    EXPECT_EQ(Count("C.OnDestroy"), 1);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(engine->Find("C"), nullptr);
}

TEST_F(CoreTest, DelayedDestroyUsesGameTime) {
    auto& go = engine->CreateObject("D");
    ql::Ref<ql::GameObject> ref(&go);
    // The delay is 1 s. The first 30 frames use 0.5 s of it, the 120 frames at time scale 0 use
    // none, and the last 32 bring the total to about 1.03 s, slightly past the limit to leave room
    // for rounding.
    engine->Destroy(go, 1.0f);
    Frames(30);
    EXPECT_TRUE(ref.get());
    ql::Time::SetTimeScale(0.f);
    Frames(120);
    EXPECT_TRUE(ref.get()) << "time scale 0 stops timed removal";
    ql::Time::SetTimeScale(1.f);
    Frames(32);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(CoreTest, RoutinesWaitAndDieWithTheirOwner) {
    struct Waiter : ql::Behaviour {
        std::vector<std::string> seen;
        ql::Routine Run() {
            seen.push_back("begin");
            co_await ql::NextFrame{};
            seen.push_back("frame");
            co_await ql::NextPhysicsStep{};
            seen.push_back("step");
            co_await ql::WaitSeconds{0.5f};
            seen.push_back("half");
            co_await ql::EndOfFrame{};
            seen.push_back("end");
            co_await ql::WaitSeconds{10.f};
            seen.push_back("never");
        }
    };
    auto& go = engine->CreateObject("W");
    auto& w = go.AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    EXPECT_EQ(w.seen, (std::vector<std::string>{"begin"})) << "runs at once until its first wait";
    Frames(1);
    EXPECT_EQ(w.seen.back(), "frame");
    // A physics step is 0.02 s and a frame about 0.0167 s: one frame is too short for a step,
    // while two add up to 0.033 s and give the first one.
    Frames(2);
    EXPECT_EQ(w.seen.back(), "step");  // the first physics step falls in frame 2
    Frames(27);                        // frame 30: 0.47 s after the wait began
    EXPECT_EQ(w.seen.back(), "step");
    Frames(2);                         // frame 32: 0.5 s passed, then the end of that frame
    EXPECT_EQ(w.seen.back(), "end");
    // The routine is now inside its 10 s wait. Removing the owner must drop it there, so "never"
    // is not reached and the scheduler's count falls to zero.
    engine->Destroy(go);
    Frames(1);
    EXPECT_EQ(engine->scheduler().RoutineCount(), 0u);
}

TEST_F(CoreTest, DeactivationStopsRoutinesButNotTimedCalls) {
    auto& go = engine->CreateObject("R");
    auto& r = go.AddComponent<Recorder>();
    struct Loop {
        // The routine keeps a reference to the recorder across its waits, so the recorder must
        // outlive it. The loop has no end of its own and stops only when the engine stops it.
        static ql::Routine Forever(Recorder& rec) {
            for (;;) {
                co_await ql::NextFrame{};
                rec.Log("tick");
            }
        }
    };
    r.StartRoutine(Loop::Forever(r));
    // Due after about 6 frames. The object is deactivated after 2, so the call falls within the
    // ten inactive frames and still has to arrive.
    r.Invoke("Ping", 0.1f);
    Frames(2);
    go.SetActive(false);
    // Taken after the deactivation, so a single later tick would make the comparison fail.
    const int ticks = Count("R.tick");
    Frames(10);
    EXPECT_EQ(Count("R.tick"), ticks);
    EXPECT_EQ(Count("R.Ping"), 1);
    EXPECT_EQ(Count("R.OnDisable"), 1);
}

TEST_F(CoreTest, OperationsByNameWithEveryArgumentKind) {
    auto& go = engine->CreateObject("O");
    go.AddComponent<Recorder>();
    g_log.clear();
    EXPECT_TRUE(go.SendMessage("Ping"));
    EXPECT_TRUE(go.SendMessage("Add", 3));
    EXPECT_TRUE(go.SendMessage("Scale", 0.5f));
    EXPECT_TRUE(go.SendMessage("Say", std::string("hi")));
    EXPECT_TRUE(go.SendMessage("Add", 2.9f)) << "a float is truncated for an int operation";
    EXPECT_FALSE(go.SendMessage("Nothing")) << "unknown names are ignored";
    EXPECT_EQ(g_log, (std::vector<std::string>{"O.Ping", "O.Add3", "O.Scale5", "O.Sayhi", "O.Add2"}));
}

TEST_F(CoreTest, RepeatingAndCancelledCalls) {
    auto& go = engine->CreateObject("T");
    auto& r = go.AddComponent<Recorder>();
    r.InvokeRepeating("Ping", 0.1f, 0.25f);
    Frames(60);  // 1 s: at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(Count("T.Ping"), 4);
    EXPECT_TRUE(r.IsInvoking("Ping"));
    // Without the cancel, the next 60 frames would bring calls at 1.1, 1.35, 1.6 and 1.85 s and
    // raise the count to 8.
    r.CancelInvoke("Ping");
    Frames(60);
    EXPECT_EQ(Count("T.Ping"), 4);
}

TEST_F(CoreTest, TimedCallsWorkAgainAfterEarlierOnesAreDone) {
    auto& go = engine->CreateObject("T");
    auto& r = go.AddComponent<Recorder>();
    r.Invoke("Ping", 0.05f);
    // 0.05 s is about 3 frames, so 10 leave ample room for the call to run and be forgotten.
    Frames(10);
    EXPECT_EQ(Count("T.Ping"), 1);
    EXPECT_FALSE(r.IsInvoking("Ping"));
    r.Invoke("Ping", 0.05f);
    EXPECT_TRUE(r.IsInvoking("Ping")) << "a finished call does not hide the owner's next one";
    // Cancels a call that is still pending. The count must stay at 1, and the call made afterwards
    // must still work, so a cancel affects no later calls.
    r.CancelInvoke("Ping");
    Frames(10);
    EXPECT_EQ(Count("T.Ping"), 1);
    r.Invoke("Ping", 0.05f);
    Frames(10);
    EXPECT_EQ(Count("T.Ping"), 2);
}

TEST_F(CoreTest, AComponentThatCannotRunAtCreationStartsOnceItCan) {
    enum class Held { Disabled, InactiveObject, InactiveParent };
    // Each pass holds the component back in a different way before its first frame: by its own
    // switch, by its object's, or by its parent's.
    for (Held held : {Held::Disabled, Held::InactiveObject, Held::InactiveParent}) {
        SCOPED_TRACE(static_cast<int>(held));
        // The passes reuse the names "P" and "A", so entries left from an earlier pass would be
        // counted again.
        g_log.clear();
        auto& parent = engine->CreateObject("P");
        auto& go = engine->CreateObject("A", &parent);
        auto& r = go.AddComponent<Recorder>();
        switch (held) {
            case Held::Disabled: r.SetEnabled(false); break;
            case Held::InactiveObject: go.SetActive(false); break;
            case Held::InactiveParent: parent.SetActive(false); break;
        }
        Frames(3);
        EXPECT_EQ(Count("A.Start"), 0);
        EXPECT_EQ(Count("A.Update"), 0);
        switch (held) {
            case Held::Disabled: r.SetEnabled(true); break;
            case Held::InactiveObject: go.SetActive(true); break;
            case Held::InactiveParent: parent.SetActive(true); break;
        }
        Frames(1);
        EXPECT_EQ(Count("A.Start"), 1);
        EXPECT_EQ(Count("A.Update"), 1);
        // Held back again and let go: it started already.
        r.SetEnabled(false);
        // A disabled frame adds no update, so the total goes from 1 to 2 rather than 3 after the
        // next one.
        Frames(1);
        r.SetEnabled(true);
        Frames(1);
        EXPECT_EQ(Count("A.Start"), 1);
        EXPECT_EQ(Count("A.Update"), 2);
        engine->Destroy(parent);
        // Lets the removal happen before the next pass creates objects with the same names.
        Frames(1);
    }
}

TEST_F(CoreTest, TagLookupsKeepTaggingOrderThroughRemovals) {
    std::vector<ql::GameObject*> tagged;
    for (int i = 0; i < 60; ++i) {
        auto& go = engine->CreateObject(std::string("E").append(std::to_string(i)));
        go.SetTag("Enemy");
        tagged.push_back(&go);
    }
    // Remove every other one, a few per frame, so that the list gets holes and is tidied.
    std::vector<ql::GameObject*> left;
    for (int i = 0; i < 60; ++i) {
        // Even indices go and odd ones stay, which leaves E1, E3 and so on up to E59: 30 objects
        // in their tagging order.
        if (i % 2 == 0) engine->Destroy(*tagged[i]);
        else left.push_back(tagged[i]);
        // Runs after indices 6, 13 and so on up to 55, so each of these frames removes three or
        // four objects. The extra frame after the loop takes the last two, 56 and 58.
        if (i % 7 == 6) Frames(1);
    }
    Frames(1);
    EXPECT_EQ(engine->FindGameObjectsWithTag("Enemy"), left);
    EXPECT_EQ(engine->FindWithTag("Enemy"), left.front());
    // Retagged objects go to the end of their new tag's order.
    left.front()->SetTag("Player");
    // Although this is the tag it started with, the object loses its old place: E3 now comes first
    // and E1 last.
    left.front()->SetTag("Enemy");
    EXPECT_EQ(engine->FindWithTag("Enemy"), left[1]);
    EXPECT_EQ(engine->FindGameObjectsWithTag("Enemy").back(), left.front());
}

TEST_F(CoreTest, FindByNamePathTagAndComponent) {
    auto& root = engine->CreateObject("Canvas");
    auto& panel = engine->CreateObject("Panel", &root);
    auto& button = engine->CreateObject("Button", &panel);
    button.AddComponent<Recorder>();
    button.SetTag("Player");
    EXPECT_EQ(engine->Find("Button"), &button);
    EXPECT_EQ(engine->Find("Canvas/Panel/Button"), &button);
    // A path has to name each level, so leaving out "Panel" finds nothing.
    EXPECT_EQ(engine->Find("Canvas/Button"), nullptr);
    EXPECT_EQ(engine->FindWithTag("Player"), &button);
    EXPECT_NE(engine->FindObjectOfType<Recorder>(), nullptr);
    // The button's own switch is untouched; it counts as inactive because its parent is.
    panel.SetActive(false);
    EXPECT_EQ(engine->Find("Button"), nullptr) << "only active objects are found by name";
    EXPECT_EQ(engine->FindIncludingInactive("Button"), &button);
    EXPECT_EQ(engine->FindWithTag("Player"), nullptr);
    panel.SetActive(true);
    button.SetTag("Enemy");
    EXPECT_EQ(engine->FindWithTag("Player"), nullptr);
    EXPECT_EQ(engine->FindGameObjectsWithTag("Enemy").size(), 1u);
}

TEST_F(CoreTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : ql::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine->CreateObject("Bad").AddComponent<Faulty>();
    engine->CreateObject("Good").AddComponent<Recorder>();
    std::vector<std::string> lines;
    // The sink lambda captures nothing and reaches the local vector through this static pointer.
    static std::vector<std::string>* sink = nullptr;
    sink = &lines;
    auto previous = ql::Log::SetSink([](ql::Log::Level, std::string_view l) { sink->emplace_back(l); });
    Frames(2);
    // The previous sink must be back before the vector goes out of scope, or a later log line
    // would be written through a dangling pointer.
    ql::Log::SetSink(previous);
    EXPECT_EQ(Count("Good.Update"), 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("Bad: Update failed: boom"), std::string::npos) << lines[0];
}

namespace {
struct Passive : ql::Component {};
struct FrameOnly : ql::Behaviour {
    void Update() override {}
};
struct TriggerOnly : ql::Behaviour {
    void OnTriggerStay2D(const ql::Contact2D&) override {}
};
// Inherits the trigger override, so its mask must combine inherited hooks with those it implements
// itself.
struct SolidAndLate : TriggerOnly {
    void LateUpdate() override {}
    void OnCollisionEnter2D(const ql::Contact2D&) override {}
    void OnCollisionExit2D(const ql::Contact2D&) override {}
};
}  // namespace

TEST_F(CoreTest, TheEngineKnowsWhichHooksAComponentImplements) {
    using C = ql::Component;
    auto& go = engine->CreateObject("H");
    struct Case {
        ql::Component* component;
        uint16_t hooks;
    };
    const Case cases[] = {
        {&go.AddComponent<Passive>(), 0},
        {&go.AddComponent<FrameOnly>(), C::kUpdateHook},
        {&go.AddComponent<TriggerOnly>(), C::kTriggerStayHook},
        {&go.AddComponent<SolidAndLate>(), C::kTriggerStayHook | C::kLateUpdateHook | C::kCollisionEnterHook | C::kCollisionExitHook},
        {&go.AddComponent<Recorder>(), C::kFrameHooks},
    };
    // Collects the masks the components report, not the expected ones, so the object's mask can be
    // checked even where every bit is set.
    uint16_t all = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(typeid(*c.component).name());
        // Where the compiler cannot tell, every hook counts as implemented.
        if (c.component->hooks() != 0xFFFF) {
            EXPECT_EQ(c.component->hooks(), c.hooks);
        }
        all |= c.component->hooks();
    }
    EXPECT_EQ(go.componentHooks(), all);
    // Removes SolidAndLate. Its two collision bits must go, while the late update bit stays
    // because of Recorder and the trigger bit because of TriggerOnly.
    engine->Destroy(*cases[3].component);
    Frames(1);
    if (all != 0xFFFF) {
        EXPECT_EQ(go.componentHooks(), C::kFrameHooks | C::kTriggerStayHook);
    }
}

TEST(RandomTest, RangesAndSeeds) {
    ql::Random::Seed(7);
    std::vector<int> first;
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = ql::Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the int range excludes its maximum";
        if (i < 10) first.push_back(v);
        float f = ql::Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMax);
    ql::Random::Seed(7);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ql::Random::Range(0, 3), first[i]) << "the same seed gives the same numbers";
        // Repeats the float draw of the first loop, so that the calls after seeding follow the
        // same sequence as before.
        ql::Random::Range(1.f, 2.f);
    }
    // An empty range returns its minimum.
    EXPECT_EQ(ql::Random::Range(5, 5), 5);
}
