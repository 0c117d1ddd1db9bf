// A battle of N live monsters and the hero: the monsters of the shipped templates (all fifteen
// kinds in turn) walk in from both sides, rest, swing and crowd the hero, who stands and takes it
// (made unkillable so the fight goes on). Measured per game second of simulation (60 frames: input,
// physics, contacts, behaviours, state machines, puppets, particles; no drawing), against raw
// Box2D stepping the same bodies (each monster's hit box, feet and bumper, the hero's body and the
// ground, with the same collision filtering, the monsters walking toward the hero) for the same
// game second (50 steps). Also: how the cost grows from 100 to 1,000 monsters.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/monsters/MonsterKinds.h"
#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "enemies/EnemyControll.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/Paths.h"
#include "platform/files/PreferenceStore.h"
#include "platform/files/Settings.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;
constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;

void UseTempDirs() {
    auto dir = std::filesystem::temp_directory_path() / "quillon-bench-monsters";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ql::Paths::SetDataDirectory(dir);
    ql::Paths::SetResourcesDirectory(QUILLON_BUILD_ASSETS);
    ql::Settings::Reload();
    ql::PreferenceStore::Reset();
}

/// Where monster i of n enters: spread over both sides of the hero, about one every 0.12 units.
float EntryX(int i, int n) {
    const float half = std::max(8.f, 0.06f * static_cast<float>(n));
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float x = -half + 2.f * half * t;
    return std::fabs(x) < 2.f ? x + (x < 0.f ? -2.f : 2.f) : x;
}

void RegisterField() {
    ql::SceneRegistry::RegisterScene("BenchMonsterField", [](ql::Engine& e) {
        ql::GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0.f, 3.f});
        cam.AddComponent<ql::Camera>().orthographicSize = 4.67f;
        ql::GameObject& ground = e.CreateObject("Ground");
        ground.SetLayer(ql::Layers::Define("Ground"));
        ground.transform().SetPosition({0.f, -1.f});
        auto& box = ground.AddComponent<ql::BoxCollider2D>();
        box.SetSize({400.f, 2.f});
        box.SetFriction(0.f);
        ql::GameObject& db = e.CreateObject("database");
        db.AddComponent<monster>();
        db.AddComponent<monsterFx>();
    });
}

struct Battle {
    std::unique_ptr<ql::Engine> engine;
    mainController* hero = nullptr;
};

Battle MakeBattle(int monsters) {
    RegisterContent();
    RegisterField();
    ql::Random::Seed(5);
    Battle b;
    b.engine = std::make_unique<ql::Engine>();
    ql::Engine& e = *b.engine;
    e.LoadScene("BenchMonsterField");
    e.ApplySceneChanges();
    e.Frame(kFrame);
    e.Spawn("Hero1", {0.f, 0.02f});
    for (int i = 0; i < 30; ++i) e.Frame(kFrame);
    b.hero = e.FindWithTag("Player")->GetComponent<mainController>();
    const auto& kinds = MonsterKinds();
    for (int i = 0; i < monsters; ++i)
        e.Spawn(MonsterTemplateName(kinds[static_cast<size_t>(i) % kinds.size()].id), {EntryX(i, monsters), 0.5f});
    return b;
}

/// Keeps the hero standing through anything, and the timed Powder Imps from ending the fight.
void KeepGoing(Battle& b) {
    b.hero->myMC.HpDefault = 1e9f;
    b.hero->maxHp = 1e9f;
    for (EnemyControll* m : b.engine->FindObjectsOfType<EnemyControll>()) m->m_fTimeLife = 0.f;
}

void Settle(Battle& b) {
    for (int i = 0; i < 12; ++i) b.engine->Frame(kFrame);
    KeepGoing(b);
    for (EnemyControll* m : b.engine->FindObjectsOfType<EnemyControll>()) m->CancelInvoke("ExplodeBeforeDie");
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) b.engine->Frame(kFrame);
}

void GameSecond(ql::Engine& e) {
    for (int f = 0; f < kFramesPerSecond; ++f) e.Frame(kFrame);
}

// ---- raw Box2D: the same bodies ---------------------------------------------------------------

struct RawBattle {
    std::unique_ptr<b2World> world;
    std::vector<b2Body*> monsters;
    std::vector<float> speeds;
    b2Body* hero = nullptr;
};

uint16_t Bit(const char* layer) { return static_cast<uint16_t>(1u << (ql::Layers::NameToLayer(layer) % 16)); }

RawBattle MakeRaw(int monsters) {
    RawBattle r;
    r.world = std::make_unique<b2World>(b2Vec2(0.f, -9.81f));
    const uint16_t ground = Bit("Ground"), player = Bit("Player"), enemy = Bit("Enemy");
    const uint16_t feet = Bit("EnemyFeet"), reach = Bit("EnemyReach");
    {
        b2BodyDef bd;
        bd.position.Set(0.f, -1.f);
        b2PolygonShape box;
        box.SetAsBox(200.f, 1.f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.f;
        fd.filter.categoryBits = ground;
        r.world->CreateBody(&bd)->CreateFixture(&fd);
    }
    {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.fixedRotation = true;
        bd.gravityScale = 2.6f;
        bd.position.Set(0.f, 0.02f);
        r.hero = r.world->CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(0.35f, 0.9f, b2Vec2(0.f, 0.9f), 0.f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.f;
        fd.filter.categoryBits = player;
        r.hero->CreateFixture(&fd);
    }
    const auto& kinds = MonsterKinds();
    for (int i = 0; i < monsters; ++i) {
        const MonsterKind& k = kinds[static_cast<size_t>(i) % kinds.size()];
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.fixedRotation = true;
        bd.gravityScale = 2.6f;
        bd.position.Set(EntryX(i, monsters), 0.5f);
        b2Body* body = r.world->CreateBody(&bd);
        b2PolygonShape hitBox;
        hitBox.SetAsBox(k.body.x * 0.5f, k.body.y * 0.5f, b2Vec2(0.f, k.body.y * 0.5f), 0.f);
        b2FixtureDef hit;
        hit.shape = &hitBox;
        hit.isSensor = true;
        hit.filter.categoryBits = enemy;
        hit.filter.maskBits = static_cast<uint16_t>(~(enemy | ground | feet | reach));
        body->CreateFixture(&hit);
        b2PolygonShape feetBox;
        feetBox.SetAsBox(k.body.x * 0.3f, 0.15f, b2Vec2(0.f, 0.15f), 0.f);
        b2FixtureDef stand;
        stand.shape = &feetBox;
        stand.friction = 0.f;
        stand.filter.categoryBits = feet;
        stand.filter.maskBits = ground;
        body->CreateFixture(&stand);
        b2CircleShape bumper;
        bumper.m_radius = std::min(k.body.x, k.body.y) * 0.4f;
        bumper.m_p.Set(0.f, k.body.y * 0.55f);
        b2FixtureDef bump;
        bump.shape = &bumper;
        bump.isSensor = true;  // the bumper turns into a trigger at its first touch of the hero
        bump.filter.categoryBits = reach;
        bump.filter.maskBits = player;
        body->CreateFixture(&bump);
        r.monsters.push_back(body);
        r.speeds.push_back(1.f + 0.1f * static_cast<float>(i % 20));
    }
    for (int s = 0; s < 2 * kStepsPerSecond + 10; ++s) r.world->Step(kStep, 8, 3);
    return r;
}

void RawSecond(RawBattle& r) {
    const float hx = r.hero->GetPosition().x;
    for (int s = 0; s < kStepsPerSecond; ++s) {
        for (size_t i = 0; i < r.monsters.size(); ++i) {
            b2Body* m = r.monsters[i];
            const float d = hx - m->GetPosition().x;
            const float vx = std::fabs(d) > 1.f ? (d > 0.f ? r.speeds[i] : -r.speeds[i]) : 0.f;
            m->SetLinearVelocity({vx, m->GetLinearVelocity().y});
        }
        r.world->Step(kStep, 8, 3);
    }
}

// ---- benchmarks ------------------------------------------------------------------------------

void BM_MonsterBattle(benchmark::State& state) {
    UseTempDirs();
    Battle b = MakeBattle(static_cast<int>(state.range(0)));
    Settle(b);
    for (auto _ : state) {
        GameSecond(*b.engine);
        KeepGoing(b);
    }
    state.counters["monsters"] = static_cast<double>(b.engine->FindObjectsOfType<EnemyControll>().size());
    state.counters["frames"] = benchmark::Counter(static_cast<double>(kFramesPerSecond), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MonsterBattle)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RawBox2DBattle(benchmark::State& state) {
    RegisterContent();
    RawBattle r = MakeRaw(static_cast<int>(state.range(0)));
    for (auto _ : state) RawSecond(r);
}
BENCHMARK(BM_RawBox2DBattle)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Both in turn, second by second, so that both see the same machine load: milliseconds of work
/// per game second, ours and raw.
void Interleaved(int monsters, int seconds, double& ours, double& raw) {
    UseTempDirs();
    Battle b = MakeBattle(monsters);
    Settle(b);
    RawBattle r = MakeRaw(monsters);
    ours = raw = 0.0;
    for (int s = 0; s < seconds; ++s) {
        const auto t0 = std::chrono::steady_clock::now();
        GameSecond(*b.engine);
        const auto t1 = std::chrono::steady_clock::now();
        RawSecond(r);
        const auto t2 = std::chrono::steady_clock::now();
        KeepGoing(b);
        ours += std::chrono::duration<double>(t1 - t0).count();
        raw += std::chrono::duration<double>(t2 - t1).count();
    }
    ours = ours / seconds * 1e3;
    raw = raw / seconds * 1e3;
}

}  // namespace

int main(int argc, char** argv) {
    ql::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double ours200 = 0, raw200 = 0, ours100 = 0, raw100 = 0, ours1000 = 0, raw1000 = 0;
    Interleaved(200, 10, ours200, raw200);
    Interleaved(100, 10, ours100, raw100);
    Interleaved(1000, 5, ours1000, raw1000);
    std::printf("\nMonster battle, milliseconds of work per game second (interleaved with raw Box2D):\n");
    std::printf("  %5s %12s %14s %12s %8s\n", "N", "simulation", "(us a frame)", "raw Box2D", "ratio");
    for (auto [n, o, r] : {std::tuple{100, ours100, raw100}, {200, ours200, raw200}, {1000, ours1000, raw1000}})
        std::printf("  %5d %12.2f %14.1f %12.2f %8.2f\n", n, o, o * 1000.0 / kFramesPerSecond, r, o / r);
    std::printf("  200 monsters: simulation / raw Box2D = %.2f (goal <= 2)\n", ours200 / raw200);
    std::printf("  1000 vs 100 monsters: cost ratio %.2f (goal <= 12)\n", ours1000 / ours100);
    return 0;
}
