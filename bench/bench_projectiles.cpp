// The gunner in the middle of 200 monsters with 100 of its bullets in flight: the monsters of the
// shipped templates (all kinds in turn) crowd in from both sides, the hero keeps firing the
// patterns of its attack steps (level shots both ways and the ring of the fourth step) so that
// 100 bullets are always alive, and the bullets land on the monsters (which cannot die, so the
// fight goes on), end there with their sparks, or fly out of view and are removed. Measured per
// game second of simulation (60 frames, no drawing) against raw Box2D stepping the same bodies
// through the same game second (50 steps): each monster's hit box, feet and bumper, walking to
// the hero at its speed and standing at the range of its first attack; the hero's body and the
// ground; and 100 bullet bodies of the template's trigger box with the same velocities, each
// replaced by a new body at a muzzle when it touches a monster or leaves the view, as the game's
// are. Both run interleaved, second by second, in the same process. Counting the live bullets
// (to know how many to fire) is left out of the game's time.
//
// Also: the most hero projectiles alive at once while the bot plays the gunner for five minutes of
// game time (levels in turn until five minutes have passed), to show their number stays bounded.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/AutoplayRun.h"
#include "content/ContentRegistry.h"
#include "content/monsters/MonsterKinds.h"
#include "data/MonsterDbs.h"
#include "data/RecordHolder.h"
#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "enemies/EnemyControll.h"
#include "hero/HeroShotLife.h"
#include "hero/WeaponManager.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/PreferenceStore.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "BenchDataDirectory.h"
#include "BenchMonsterField.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;
constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;
constexpr int kMonsters = 200;
constexpr int kShots = 100;
/// The patterns the hero keeps firing, in turn.
constexpr int kPatterns[] = {1, 41, 42, 43, 44, 45, 46, 47, 48, 100, 2};
/// The view the bullets live in: the camera at (0, 3), 16.6 by 9.34, and the shots' margin.
constexpr float kViewHalfW = 8.3f, kViewHalfH = 4.67f, kCamY = 3.f, kMargin = 3.f;

void RegisterField() { RegisterMonsterField("BenchShotField"); }

// ---- ours ------------------------------------------------------------------------------------

struct Battle {
    std::unique_ptr<ql::Engine> engine;
    mainController* hero = nullptr;
    WeaponManager* gun = nullptr;
    size_t next = 0;
};

int LiveShots(ql::Engine& e) { return static_cast<int>(e.FindObjectsOfType<HeroShotLife>().size()); }

void KeepGoing(Battle& b) {
    b.hero->myMC.HpDefault = 1e9f;
    b.hero->maxHp = 1e9f;
    for (EnemyControll* m : b.engine->FindObjectsOfType<EnemyControll>()) {
        m->m_fTimeLife = 0.f;
        m->m_fCurrentHP = m->m_fMaxHP = 1e9f;
    }
}

/// Fires patterns until 100 shots are alive (a pattern of the ring fires one bullet each), given
/// how many are alive now.
void TopUp(Battle& b, int live) {
    for (; live < kShots; ++live) b.gun->ActionBanVienDan(kPatterns[b.next++ % std::size(kPatterns)]);
}
void TopUp(Battle& b) { TopUp(b, LiveShots(*b.engine)); }

Battle MakeBattle() {
    RegisterContent();
    RegisterField();
    ql::Random::Seed(5);
    Battle b;
    b.engine = std::make_unique<ql::Engine>();
    ql::Engine& e = *b.engine;
    e.LoadScene("BenchShotField");
    e.ApplySceneChanges();
    e.Frame(kFrame);
    e.Spawn("Hero4", {0.f, 0.02f});
    for (int i = 0; i < 200; ++i) e.Frame(kFrame);  // past the entrance show and the fresh copy
    b.hero = e.FindWithTag("Player")->GetComponent<mainController>();
    b.gun = b.hero->gameObject().GetComponent<WeaponManager>();
    const auto& kinds = MonsterKinds();
    for (int i = 0; i < kMonsters; ++i)
        e.Spawn(MonsterTemplateName(kinds[static_cast<size_t>(i) % kinds.size()].id), {EntryX(i, kMonsters), 0.5f});
    for (int i = 0; i < 12; ++i) e.Frame(kFrame);
    KeepGoing(b);
    for (EnemyControll* m : e.FindObjectsOfType<EnemyControll>()) m->CancelInvoke("ExplodeBeforeDie");
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) {
        TopUp(b);
        e.Frame(kFrame);
    }
    return b;
}

/// One game second of the battle; returns the seconds the game took for it. Counting the live
/// shots is the benchmark's own bookkeeping (a walk over every component), so it is left out: the
/// firing and the frames are timed.
double GameSecond(Battle& b) {
    double spent = 0.0;
    for (int f = 0; f < kFramesPerSecond; ++f) {
        const int live = LiveShots(*b.engine);
        const auto t0 = std::chrono::steady_clock::now();
        TopUp(b, live);
        b.engine->Frame(kFrame);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    return spent;
}

// ---- raw Box2D -------------------------------------------------------------------------------

constexpr uintptr_t kShotTag = 1;

struct RawMonster {
    b2Body* body = nullptr;
    float speed = 0.f;
    float range = 0.f;
};

struct RawShot {
    b2Body* body = nullptr;
    bool spent = false;
};

struct RawBattle;
struct RawListener : b2ContactListener {
    RawBattle* battle = nullptr;
    void BeginContact(b2Contact* contact) override;
};

struct RawBattle {
    std::unique_ptr<b2World> world;
    std::vector<RawMonster> monsters;
    std::vector<RawShot> shots;
    b2Body* hero = nullptr;
    MonsterDbs rows;
    RawListener listener;
    size_t next = 0;
    uint16_t shotBits = 0, enemyBits = 0, groundBits = 0;
};

void RawListener::BeginContact(b2Contact* contact) {
    for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
        b2Fixture* other = f == contact->GetFixtureA() ? contact->GetFixtureB() : contact->GetFixtureA();
        if (f->GetUserData().pointer != kShotTag || other->GetFilterData().categoryBits != battle->enemyBits) continue;
        reinterpret_cast<RawShot*>(f->GetBody()->GetUserData().pointer)->spent = true;
    }
}

uint16_t Bit(const char* layer) { return static_cast<uint16_t>(1u << (ql::Layers::NameToLayer(layer) % 16)); }

/// A bullet body of the template's trigger box, at the muzzle of the next pattern with its velocity.
void Fire(RawBattle& r, RawShot& s) {
    static const WeaponManager table;
    const int pattern = kPatterns[r.next++ % std::size(kPatterns)];
    const auto shot = table.PatternShot(pattern, 1.f, 1.f);
    const float rotation = shot ? shot->rotation : 0.f;
    const b2Vec2 v = shot ? b2Vec2(shot->velocity.x, shot->velocity.y) : b2Vec2(4.f, 0.f);
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.fixedRotation = true;
    bd.gravityScale = 0.f;
    bd.position = r.hero->GetPosition() + b2Vec2(std::cos(rotation * 0.0174533f) * 0.9f, 1.25f + std::sin(rotation * 0.0174533f) * 0.7f);
    bd.angle = rotation * 0.0174533f;
    bd.linearVelocity = v;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.body = r.world->CreateBody(&bd);
    b2PolygonShape box;
    box.SetAsBox(0.275f, 0.67f, b2Vec2(0.f, -0.55f), 0.f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1.f;
    fd.isSensor = true;
    fd.filter.categoryBits = r.shotBits;
    fd.filter.maskBits = static_cast<uint16_t>(r.enemyBits | r.groundBits);
    fd.userData.pointer = kShotTag;
    s.body->CreateFixture(&fd);
    s.spent = false;
}

void RawStep(RawBattle& r) {
    const float hx = r.hero->GetPosition().x;
    for (RawMonster& m : r.monsters) {
        const float d = hx - m.body->GetPosition().x;
        const float vx = std::fabs(d) > m.range ? (d > 0.f ? m.speed : -m.speed) : 0.f;
        m.body->SetLinearVelocity({vx, m.body->GetLinearVelocity().y});
    }
    r.world->Step(kStep, 8, 3);
    for (RawShot& s : r.shots) {
        const b2Vec2 p = s.body->GetPosition();
        const bool out = std::fabs(p.x) > kViewHalfW + kMargin || std::fabs(p.y - kCamY) > kViewHalfH + kMargin;
        if (!s.spent && !out) continue;
        r.world->DestroyBody(s.body);
        Fire(r, s);
    }
}

std::unique_ptr<RawBattle> MakeRaw() {
    auto owned = std::make_unique<RawBattle>();
    RawBattle& r = *owned;
    std::string path;
    RecordHolder::Load(r.rows, path);
    r.world = std::make_unique<b2World>(b2Vec2(0.f, -9.81f));
    r.listener.battle = &r;
    r.world->SetContactListener(&r.listener);
    r.groundBits = Bit("Ground");
    r.enemyBits = Bit("Enemy");
    r.shotBits = Bit("HeroShot");
    const uint16_t player = Bit("Player"), feet = Bit("EnemyFeet"), reach = Bit("EnemyReach");
    {
        b2BodyDef bd;
        bd.position.Set(0.f, -1.f);
        b2PolygonShape box;
        box.SetAsBox(200.f, 1.f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.f;
        fd.filter.categoryBits = r.groundBits;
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
        fd.density = 1.f;
        fd.friction = 0.f;
        fd.filter.categoryBits = player;
        r.hero->CreateFixture(&fd);
    }
    const auto& kinds = MonsterKinds();
    r.monsters.resize(kMonsters);
    for (int i = 0; i < kMonsters; ++i) {
        const MonsterKind& k = kinds[static_cast<size_t>(i) % kinds.size()];
        RawMonster& m = r.monsters[static_cast<size_t>(i)];
        for (const MonsterDb& row : r.rows.MonsterDbList)
            if (row.IdMonster == k.id) {
                m.speed = static_cast<float>(row.MoveSpeed) / 10.f;
                m.range = row.ATKList.empty() ? 1.f : static_cast<float>(row.ATKList.front().RangerATK);
            }
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.fixedRotation = true;
        bd.gravityScale = 2.6f;
        bd.position.Set(EntryX(i, kMonsters), 0.5f);
        b2Body* body = r.world->CreateBody(&bd);
        b2PolygonShape hitBox;
        hitBox.SetAsBox(k.body.x * 0.5f, k.body.y * 0.5f, b2Vec2(0.f, k.body.y * 0.5f), 0.f);
        b2FixtureDef hit;
        hit.shape = &hitBox;
        hit.density = 1.f;
        hit.isSensor = true;
        hit.filter.categoryBits = r.enemyBits;
        hit.filter.maskBits = static_cast<uint16_t>(~(r.enemyBits | r.groundBits | feet | reach));
        body->CreateFixture(&hit);
        b2PolygonShape feetBox;
        feetBox.SetAsBox(k.body.x * 0.3f, 0.15f, b2Vec2(0.f, 0.15f), 0.f);
        b2FixtureDef stand;
        stand.shape = &feetBox;
        stand.density = 1.f;
        stand.friction = 0.f;
        stand.filter.categoryBits = feet;
        stand.filter.maskBits = r.groundBits;
        body->CreateFixture(&stand);
        b2CircleShape bumper;
        bumper.m_radius = std::min(k.body.x, k.body.y) * 0.4f;
        bumper.m_p.Set(0.f, k.body.y * 0.55f);
        b2FixtureDef bump;
        bump.shape = &bumper;
        bump.density = 1.f;
        bump.isSensor = true;
        bump.filter.categoryBits = reach;
        bump.filter.maskBits = player;
        body->CreateFixture(&bump);
        m.body = body;
    }
    r.shots.resize(kShots);
    for (RawShot& s : r.shots) Fire(r, s);
    for (int s = 0; s < 2 * kStepsPerSecond + 10; ++s) RawStep(r);
    return owned;
}

void RawSecond(RawBattle& r) {
    for (int s = 0; s < kStepsPerSecond; ++s) RawStep(r);
}

// ---- benchmarks ------------------------------------------------------------------------------

void BM_ShotBattle(benchmark::State& state) {
    UseFreshDataDirectory("projectiles");
    Battle b = MakeBattle();
    for (auto _ : state) {
        state.SetIterationTime(GameSecond(b));
        KeepGoing(b);
    }
    state.counters["shots"] = LiveShots(*b.engine);
}
BENCHMARK(BM_ShotBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RawBox2DShotBattle(benchmark::State& state) {
    UseFreshDataDirectory("projectiles");
    RegisterContent();
    std::unique_ptr<RawBattle> r = MakeRaw();
    for (auto _ : state) RawSecond(*r);
}
BENCHMARK(BM_RawBox2DShotBattle)->Unit(benchmark::kMillisecond);

/// Ours and raw in turn, second by second, each the best of `runs` fresh battles.
void Interleaved(int seconds, int runs, double& ours, double& raw) {
    ours = raw = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        UseFreshDataDirectory("projectiles");
        Battle b = MakeBattle();
        std::unique_ptr<RawBattle> r = MakeRaw();
        double o = 0.0, w = 0.0;
        for (int s = 0; s < seconds; ++s) {
            o += GameSecond(b);
            const auto t1 = std::chrono::steady_clock::now();
            RawSecond(*r);
            const auto t2 = std::chrono::steady_clock::now();
            KeepGoing(b);
            w += std::chrono::duration<double>(t2 - t1).count();
        }
        ours = std::min(ours, o / seconds * 1e3);
        raw = std::min(raw, w / seconds * 1e3);
    }
}

/// The bot plays the gunner through levels in turn until five minutes of game time have passed;
/// the most hero projectiles alive at once, and the levels played.
int PeakShotsOverFiveMinutes(int& levels, double& seconds) {
    constexpr double kFiveMinutes = 300.0;
    int peak = 0;
    levels = 0;
    seconds = 0.0;
    for (int level = 1; seconds < kFiveMinutes && level <= 30; ++level) {
        UseFreshDataDirectory("projectiles-autoplay");
        ql::Random::Seed(static_cast<uint64_t>(level));
        auto engine = std::make_unique<ql::Engine>();
        engine->LoadScene("StartGame");
        engine->ApplySceneChanges();
        engine->Frame(kFrame);
        AutoplayRun run(*engine, {.hero = 4, .level = level, .mode = 1, .seed = static_cast<uint64_t>(level)});
        std::string error;
        if (!run.Prepare(error)) break;
        while (!run.finished() && seconds < kFiveMinutes) {
            run.BeforeFrame();
            engine->Frame(kFrame);
            run.AfterFrame();
            seconds += kFrame;
            peak = std::max(peak, LiveShots(*engine));
        }
        ++levels;
        engine.reset();
        ql::PreferenceStore::Reset();
    }
    return peak;
}

}  // namespace

int main(int argc, char** argv) {
    ql::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr int kRuns = 3;
    double ours = 0, raw = 0;
    Interleaved(10, kRuns, ours, raw);
    std::printf("\n200 monsters and 100 live hero bullets, milliseconds of work per game second (interleaved, best of %d):\n", kRuns);
    std::printf("  simulation %.2f (%.1f us a frame), raw Box2D %.2f: ratio %.2f (goal <= 2)\n", ours, ours * 1000.0 / kFramesPerSecond, raw,
                ours / raw);
    int levels = 0;
    double seconds = 0.0;
    const int peak = PeakShotsOverFiveMinutes(levels, seconds);
    std::printf("  the gunner played by the bot for %.0f s of game time (%d levels): at most %d hero projectiles alive at once\n", seconds,
                levels, peak);
    return 0;
}
