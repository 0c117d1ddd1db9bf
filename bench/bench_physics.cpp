// Physics layer cost: 200 dynamic bodies falling into a pile through 100 trigger areas, stepped
// through the engine (transform sync, contact tracking and reports to behaviours) against raw
// Box2D stepping the same bodies with a listener that counts sensor contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr int kBodies = 200;
constexpr int kTriggers = 100;
constexpr int kSteps = 150;  // 3 s: falling, piling, settling
// Each Frame call and each raw Step is given this same time, so one call on either side asks for
// the same stretch of simulation.
constexpr float kDt = 0.02f;

// Sums over all iterations of one benchmark, however often the library calls it; main turns them
// into per-run figures.
struct Totals {
    double seconds = 0;
    long steps = 0;
    long reports = 0;
};
// A steps value of zero means that benchmark did not run, for example because a command line
// filter left it out.
Totals g_ours, g_raw;

// Rows of 20, filled left to right and then upwards: i = 47 is column 7 of row 2, at (-2.65, 4.2).
// The 1.05 by 1.1 spacing leaves gaps between bodies 0.8 wide, so none overlap at the start.
ql::Vec2 BodyPosition(int i) { return {-10.f + (i % 20) * 1.05f, 2.f + (i / 20) * 1.1f}; }
// Uses the same columns as BodyPosition, so the bodies fall through the areas. The 100 areas make
// five rows, from y = 0.6 to 9.4.
ql::Vec2 TriggerPosition(int i) { return {-10.f + (i % 20) * 1.05f, 0.6f + (i / 20) * 2.2f}; }

class TriggerCounter : public ql::Behaviour {
public:
    // Borrowed, and must be set before the first report, since both handlers write through it
    // unchecked.
    long* count = nullptr;
    void OnTriggerEnter2D(const ql::Contact2D&) override { ++*count; }
    void OnTriggerExit2D(const ql::Contact2D&) override { ++*count; }
};

// Every trigger keeps the address of reports, so the caller's variable has to outlive the engine.
std::unique_ptr<ql::Engine> MakeEngineWorld(long& reports) {
    auto engine = std::make_unique<ql::Engine>();
    {
        auto& ground = engine->CreateObject("Ground");
        ground.transform().SetPosition({0.f, -0.5f});
        // The size is the full extent: centred at y = -0.5 and 1 high, the ground has its top at y
        // = 0.
        ground.AddComponent<ql::BoxCollider2D>().SetSize({60.f, 1.f});
        for (int i = 0; i < kBodies; ++i) {
            auto& o = engine->CreateObject("Body");
            o.transform().SetPosition(BodyPosition(i));
            o.AddComponent<ql::Rigidbody2D>();
            // Odd indices are circles and even ones boxes; MakeRawWorld has to keep the same split
            // for the two piles to be comparable.
            if (i % 2) o.AddComponent<ql::CircleCollider2D>().SetRadius(0.4f);
            else o.AddComponent<ql::BoxCollider2D>().SetSize({0.8f, 0.8f});
        }
        for (int i = 0; i < kTriggers; ++i) {
            auto& t = engine->CreateObject("Trigger");
            t.transform().SetPosition(TriggerPosition(i));
            auto& box = t.AddComponent<ql::BoxCollider2D>();
            box.SetTrigger(true);
            box.SetSize({0.6f, 0.6f});
            t.AddComponent<TriggerCounter>().count = &reports;
        }
        engine->Frame(0.0);  // starts: everything joins the world at the first step
    }
    return engine;
}

void BM_EnginePhysics(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        long reports = 0;
        // A fresh world for each iteration, because a pile that has already settled would not
        // repeat the fall being measured.
        auto engine = MakeEngineWorld(reports);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < kSteps; ++s) engine->Frame(kDt);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        g_ours.seconds += std::chrono::duration<double>(t1 - t0).count();
        g_ours.steps += kSteps;
        g_ours.reports += reports;
        // Destroyed while timing is paused, so that teardown stays out of the library's figure
        // too.
        engine.reset();
        state.ResumeTiming();
    }
}

class RawListener : public b2ContactListener {
public:
    long reports = 0;
    void BeginContact(b2Contact* c) override {
        // Box2D reports solid contacts here as well, and the sensor may be either fixture, so both
        // are tested. Begin and end each add one, as enter and exit do in TriggerCounter.
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++reports;
    }
    void EndContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++reports;
    }
};

// The world keeps only a pointer to the listener, which must therefore outlive it.
std::unique_ptr<b2World> MakeRawWorld(RawListener& listener) {
    auto world = std::make_unique<b2World>(b2Vec2(0.f, -9.81f));
    world->SetContactListener(&listener);
    {
        b2FixtureDef fd;
        fd.friction = 0.4f;
        fd.density = 1.f;
        {
            b2BodyDef bd;
            bd.position.Set(0.f, -0.5f);
            b2PolygonShape box;
            // SetAsBox takes half extents, so this is the same 60 by 1 ground as in the engine's
            // world.
            box.SetAsBox(30.f, 0.5f);
            fd.shape = &box;
            world->CreateBody(&bd)->CreateFixture(&fd);
        }
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            const ql::Vec2 p = BodyPosition(i);
            bd.position.Set(p.x, p.y);
            bd.angularDamping = 0.05f;
            b2Body* b = world->CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = 0.4f;
            b2PolygonShape box;
            box.SetAsBox(0.4f, 0.4f);
            // The casts give both arms one pointer type. CreateFixture copies the shape, so these
            // locals may end with the loop pass.
            fd.shape = i % 2 ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < kTriggers; ++i) {
            // The type stays at its default, static, so the areas hang in place while bodies pass
            // through.
            b2BodyDef bd;
            const ql::Vec2 p = TriggerPosition(i);
            bd.position.Set(p.x, p.y);
            b2PolygonShape box;
            box.SetAsBox(0.3f, 0.3f);
            // Copies friction and density, but also a shape pointer left from the loop above,
            // whose shape is gone; it must be replaced before CreateFixture.
            b2FixtureDef sd = fd;
            sd.shape = &box;
            sd.isSensor = true;
            world->CreateBody(&bd)->CreateFixture(&sd);
        }
    }
    return world;
}

void BM_RawBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        RawListener listener;
        auto world = MakeRawWorld(listener);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        // 8 velocity and 3 position iterations per step; Interleaved must pass the same numbers
        // for its result to describe the same work.
        for (int s = 0; s < kSteps; ++s) world->Step(kDt, 8, 3);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        g_raw.seconds += std::chrono::duration<double>(t1 - t0).count();
        g_raw.steps += kSteps;
        g_raw.reports += listener.reports;
        world.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_EnginePhysics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMillisecond);

// Both worlds stepped in turn, step by step, so that both see the same machine load.
void Interleaved(int runs, double& ours, double& raw) {
    // Both serve as running sums in seconds until the end, where they become averages. runs must
    // be above zero, or the division yields no number.
    ours = raw = 0.0;
    for (int r = 0; r < runs; ++r) {
        long reports = 0;
        auto engine = MakeEngineWorld(reports);
        RawListener listener;
        auto world = MakeRawWorld(listener);
        for (int s = 0; s < kSteps; ++s) {
            auto t0 = std::chrono::steady_clock::now();
            engine->Frame(kDt);
            // This one reading ends the engine's share and starts the raw one, so nothing between
            // the two goes uncounted.
            auto t1 = std::chrono::steady_clock::now();
            world->Step(kDt, 8, 3);
            auto t2 = std::chrono::steady_clock::now();
            ours += std::chrono::duration<double>(t1 - t0).count();
            raw += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    // Seconds to microseconds per step: 20 runs of 150 steps are 3000 steps, so a sum of 0.6 s
    // gives 200 us.
    ours = ours / (runs * kSteps) * 1e6;
    raw = raw / (runs * kSteps) * 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    ql::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Needs both benchmarks to have run, since the report counts below divide by their steps.
    if (g_ours.steps && g_raw.steps) {
        double ours = 0, raw = 0;
        // The printed times come from this pass alone; the benchmark totals supply just the report
        // counts.
        Interleaved(20, ours, raw);
        std::printf("\n%d dynamic bodies + %d triggers, per physics step (interleaved, 20 runs of %d steps):\n", kBodies,
                    kTriggers, kSteps);
        // Multiplying before dividing keeps the integer arithmetic from truncating to zero: 2000
        // reports over 600 steps give 2000 * 150 / 600 = 500 per run.
        std::printf("  engine physics layer: %8.1f us  (trigger reports per run: %ld)\n", ours,
                    g_ours.reports * kSteps / g_ours.steps);
        std::printf("  raw Box2D:            %8.1f us  (sensor begin/end per run: %ld)\n", raw,
                    g_raw.reports * kSteps / g_raw.steps);
        std::printf("  ratio engine / raw:   %8.2f  (goal <= 1.3)\n", ours / raw);
    }
    return 0;
}
