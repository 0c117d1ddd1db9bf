// A battle of N live monsters and the hero: the monsters of the shipped templates (all fifteen
// kinds in turn) walk in from both sides, rest, swing and crowd the hero, who stands and takes it
// (made unkillable so the fight goes on). Measured per game second of simulation (60 frames: input,
// physics, contacts, behaviours, state machines, puppets, particles; no drawing), against raw
// Box2D stepping the same bodies through the same game second (50 steps): each monster's hit box,
// feet, bumper and open weapon areas, the hero's body and the ground, with the same collision
// filtering and masses, the monsters moving as the game's do (see the raw model below). Also: how
// the cost grows from 100 to 1,000 monsters. And the same battle of 200 with the shield hero in the
// middle of it, its whirlwind running all the time (its area, its hits and its trail of fire; the
// monsters cannot die, so they come back into it again and again), against raw Box2D with the
// whirlwind's area as one more body whose touch pushes a monster back as the hit does.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterStateMachine.h"
#include "data/holders/monster.h"
#include "data/MonsterDbs.h"
#include "data/MonsterFxDbs.h"
#include "data/RecordHolder.h"
#include "data/holders/monsterFx.h"
#include "enemies/EnemyControll.h"
#include "enemies/MonsterRules.h"
#include "hero/mainController.h"
#include "hero/mainSkillControll.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PuppetData.h"
#include "platform/anim/PuppetLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "BenchDataDirectory.h"
#include "BenchMonsterField.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;
constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;


void RegisterField() { RegisterMonsterField("BenchMonsterField"); }

struct Battle {
    std::unique_ptr<ql::Engine> engine;
    mainController* hero = nullptr;
    bool whirlwind = false;
};

Battle MakeBattle(int monsters, bool whirlwind = false) {
    RegisterContent();
    RegisterField();
    ql::Random::Seed(5);
    Battle b;
    b.engine = std::make_unique<ql::Engine>();
    ql::Engine& e = *b.engine;
    e.LoadScene("BenchMonsterField");
    e.ApplySceneChanges();
    e.Frame(kFrame);
    e.Spawn(whirlwind ? "Hero3" : "Hero1", {0.f, 0.02f});
    for (int i = 0; i < 30; ++i) e.Frame(kFrame);
    b.hero = e.FindWithTag("Player")->GetComponent<mainController>();
    b.whirlwind = whirlwind;
    const auto& kinds = MonsterKinds();
    for (int i = 0; i < monsters; ++i)
        e.Spawn(MonsterTemplateName(kinds[static_cast<size_t>(i) % kinds.size()].id), {EntryX(i, monsters), 0.5f});
    return b;
}

/// Keeps the hero standing through anything, and the timed Powder Imps from ending the fight; in
/// the whirlwind battle also the monsters (the whirlwind hits them) and the whirlwind itself,
/// started again through its button's click as soon as it ends.
void KeepGoing(Battle& b) {
    b.hero->myMC.HpDefault = 1e9f;
    b.hero->maxHp = 1e9f;
    for (EnemyControll* m : b.engine->FindObjectsOfType<EnemyControll>()) {
        m->m_fTimeLife = 0.f;
        if (b.whirlwind) m->m_fCurrentHP = m->m_fMaxHP = 1e9f;
    }
    if (!b.whirlwind) return;
    auto* skills = b.hero->gameObject().GetComponent<mainSkillControll>();
    ql::GameObject* wind = skills ? skills->LocXoayKhien.get() : nullptr;
    if (!wind || wind->activeSelf()) return;
    b.hero->myMC.MpDefault = 100.f;
    skills->cSkill1 = 0.f;
    skills->Skill1Enable = false;
    skills->indexSkillEnable = 0;
    skills->Skill1Onclick();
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

// ---- raw Box2D: the same bodies doing the same things -------------------------------------
//
// Each monster is the body of its template: the hit box (a trigger), the feet standing on the
// ground, the bumper (solid until it first touches the hero, a trigger from then on) and, while a
// swing has it open, the weapon area of the attack; every shape has the engine's default density,
// so bodies weigh what the game's weigh and fall onto the ground. The monsters follow the rules of
// EnemyControll with the numbers of the shipped monster table: they walk toward the hero at their
// speed in the walk-and-rest rhythm, back away inside their alert range, stop at the range of the
// attack they picked, stand still through the swing (weapon open from 45 % to 75 % of the attack
// clip) and wait their pause after it. A hit that lands knocks the hero back as the monster's
// effect row says. Only the physics is there: no state machines, puppets, contacts reports or
// effects.

constexpr uint16_t kWeaponTag = 1, kBumperTag = 2, kWhirlwindTag = 3;

struct RawMonster {
    b2Body* body = nullptr;
    b2Fixture* bumper = nullptr;
    b2Fixture* weapon = nullptr;
    const MonsterKind* kind = nullptr;
    const MonsterDb* row = nullptr;
    MonsterRules::Rates rates;
    float speed = 0.f;
    float knock = 0.f, knockFor = 0.f;
    float moveCycle = 0.f, breakCycle = 0.f;
    float anchorMove = 0.f, anchorAttack = 0.f, anchorLock = 0.f, resetAt = -1.f;
    const ATK* attack = nullptr;
    int counter = 0;
    int direction = 0;
    bool attacking = false;
    float attackStart = 0.f, attackLength = 1.f;
    const MonsterWeaponDef* attackWeapon = nullptr;
    float clipLength[4] = {1.f, 1.f, 1.f, 1.f};  // seconds of the clips "Attack1".."Attack3"
    float swingOpen[4] = {}, swingClose[4] = {};  // the weapon's window in "atk_1".."atk_3" (the state machine's)
};

struct RawBattle;

/// Opens bumpers at their first touch of the hero and knocks the hero back when a weapon finds it.
struct RawListener : b2ContactListener {
    RawBattle* battle = nullptr;
    void BeginContact(b2Contact* contact) override;
};

struct RawBattle {
    std::unique_ptr<b2World> world;
    std::vector<RawMonster> monsters;
    b2Body* hero = nullptr;
    /// The shield hero's whirlwind: a kinematic sensor circle kept on the hero.
    b2Body* whirlwind = nullptr;
    MonsterDbs rows;
    MonsterFxDbs effects;
    RawListener listener;
    std::vector<b2Fixture*> toOpen;
    /// Monsters the whirlwind's hit has pushed away from the hero (and bumped) this step.
    std::vector<RawMonster*> toPush;
    std::mt19937 random{7};
    float now = 0.f;
    float knockUntil = -1.f, knockSpeed = 0.f;
    float Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(random); }
};

void RawListener::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fb->GetUserData().pointer == kWhirlwindTag) std::swap(fa, fb);
    if (fa->GetUserData().pointer == kWhirlwindTag) {
        // The whirlwind's hit: the monster is pushed back and bumped (EnemyControll::TakeDamage).
        if (auto* m = reinterpret_cast<RawMonster*>(fb->GetBody()->GetUserData().pointer)) battle->toPush.push_back(m);
        return;
    }
    if (fb->GetBody() == battle->hero) std::swap(fa, fb);
    if (fa->GetBody() != battle->hero) return;
    auto* m = reinterpret_cast<RawMonster*>(fb->GetBody()->GetUserData().pointer);
    if (!m) return;
    const uintptr_t tag = fb->GetUserData().pointer;
    if (tag == kBumperTag && !fb->IsSensor()) battle->toOpen.push_back(fb);
    if (tag == kWeaponTag && m->knock > 0.f && m->knockFor > 0.f) {
        battle->knockUntil = battle->now + m->knockFor;
        battle->knockSpeed = m->knock;
    }
}

uint16_t Bit(const char* layer) { return static_cast<uint16_t>(1u << (ql::Layers::NameToLayer(layer) % 16)); }

void OpenWeapon(RawMonster& m) {
    const MonsterWeaponDef& w = *m.attackWeapon;
    const float turn = m.direction > 0 ? -1.f : 1.f;  // the drawing faces −x unless turned
    b2PolygonShape box;
    box.SetAsBox(w.size.x * 0.5f, w.size.y * 0.5f, b2Vec2(w.center.x * turn, w.center.y), 0.f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1.f;
    fd.isSensor = true;
    fd.filter.categoryBits = Bit("EnemyReach");
    fd.filter.maskBits = Bit("Player");
    fd.userData.pointer = kWeaponTag;
    m.weapon = m.body->CreateFixture(&fd);
}

void CloseWeapon(RawMonster& m) {
    if (!m.weapon) return;
    m.body->DestroyFixture(m.weapon);
    m.weapon = nullptr;
}

/// One physics step of a monster's decisions (EnemyControll::FixedUpdate and the attack states).
void Decide(RawBattle& r, RawMonster& m) {
    const float now = r.now;
    if (m.resetAt >= 0.f && now >= m.resetAt) {
        m.counter = 0;
        m.resetAt = -1.f;
    }
    if (m.counter == 0) {
        const float pick = r.Value();
        const float crit = r.Value();
        (void)crit;
        const int i = MonsterRules::PickAttack(m.row->ATKList, m.rates, pick);
        if (i >= 0) {
            m.attack = &m.row->ATKList[static_cast<size_t>(i)];
            m.counter = m.attack->RankATK;
        }
    }
    const float d = m.body->GetPosition().x - r.hero->GetPosition().x;
    m.direction = d <= 0.f ? 1 : -1;
    const float D = std::fabs(d);
    const float range = m.attack ? static_cast<float>(m.attack->RangerATK) : 0.f;
    bool move = D > range;
    bool able = !move;
    const ESC& esc = m.row->ESC;
    if (D <= static_cast<float>(esc.RangerArlet)) {
        able = false;
        if (m.counter == 0 && !m.attacking) {
            move = true;
            m.direction = -m.direction;
        }
        const float delay = static_cast<float>(esc.DelayESC);
        if (m.anchorMove < now + delay) move = false;
        if (now > m.anchorMove) m.anchorMove += (m.speed > 0.f ? static_cast<float>(esc.RangerESC) / (m.speed * 10.f) : 0.f) + delay;
    } else {
        if (m.anchorMove < now + m.breakCycle) move = false;
        if (now > m.anchorMove) m.anchorMove += m.moveCycle + m.breakCycle;
    }
    if (m.anchorLock >= now) able = false;
    if (m.anchorAttack >= now) able = true;

    if (m.attacking && now >= m.attackStart + m.attackLength) {
        m.attacking = false;
        CloseWeapon(m);
    }
    if (!m.attacking && able && m.counter != 0 && m.attack) {
        m.attacking = true;
        m.attackStart = now;
        m.attackLength = m.clipLength[std::clamp(m.counter, 0, 3)];
        m.anchorAttack = now + m.attackLength;
        m.anchorLock = now + m.attackLength + m.row->delayAtk;
        m.resetAt = now + m.attackLength;
        m.attackWeapon = nullptr;
        for (const MonsterWeaponDef& w : m.kind->weapons)
            if (w.rank == m.counter) m.attackWeapon = &w;
    }
    if (m.attacking) {
        move = false;
        const float t = (now - m.attackStart) / m.attackLength;
        const int rank = std::clamp(m.counter, 0, 3);
        const bool open = m.attackWeapon && t >= m.swingOpen[rank] && t < m.swingClose[rank];
        if (open && !m.weapon) OpenWeapon(m);
        if (!open) CloseWeapon(m);
    }
    const float vx = move ? static_cast<float>(m.direction) * m.speed : 0.f;
    m.body->SetLinearVelocity({vx, m.attacking ? 0.f : m.body->GetLinearVelocity().y});
}

void RawStep(RawBattle& r) {
    for (RawMonster& m : r.monsters) Decide(r, m);
    const float heroVx = r.now < r.knockUntil ? -r.knockSpeed : 0.f;
    r.hero->SetLinearVelocity({heroVx, r.hero->GetLinearVelocity().y});
    if (r.whirlwind) r.whirlwind->SetTransform(r.hero->GetPosition() + b2Vec2(0.f, 0.95f), 0.f);
    r.world->Step(kStep, 8, 3);
    r.now += kStep;
    for (b2Fixture* f : r.toOpen) f->SetSensor(true);
    r.toOpen.clear();
    for (RawMonster* m : r.toPush) {
        b2Vec2 p = m->body->GetPosition();
        p.x -= static_cast<float>(m->direction) * 0.4f;
        if (p.y < 0.3f) p.y += 0.2f;
        m->body->SetTransform(p, 0.f);
    }
    r.toPush.clear();
}

std::unique_ptr<RawBattle> MakeRaw(int monsters, bool whirlwind = false) {
    auto owned = std::make_unique<RawBattle>();
    RawBattle& r = *owned;
    std::string path;
    RecordHolder::Load(r.rows, path);
    RecordHolder::Load(r.effects, path);
    r.world = std::make_unique<b2World>(b2Vec2(0.f, -9.81f));
    r.listener.battle = &r;
    r.world->SetContactListener(&r.listener);
    const uint16_t ground = Bit("Ground"), player = Bit("Player"), enemy = Bit("Enemy");
    const uint16_t feet = Bit("EnemyFeet"), reach = Bit("EnemyReach");
    {
        b2BodyDef bd;
        bd.position.Set(0.f, -1.f);
        b2PolygonShape box;
        box.SetAsBox(200.f, 1.f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1.f;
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
        fd.density = 1.f;
        fd.friction = 0.f;
        fd.filter.categoryBits = player;
        r.hero->CreateFixture(&fd);
    }
    if (whirlwind) {
        b2BodyDef bd;
        bd.type = b2_kinematicBody;
        bd.position.Set(0.f, 0.97f);
        r.whirlwind = r.world->CreateBody(&bd);
        b2CircleShape area;
        area.m_radius = 1.45f;
        b2FixtureDef fd;
        fd.shape = &area;
        fd.isSensor = true;
        fd.filter.categoryBits = Bit("HeroSkill");
        fd.filter.maskBits = enemy;
        fd.userData.pointer = kWhirlwindTag;
        r.whirlwind->CreateFixture(&fd);
    }
    const auto& kinds = MonsterKinds();
    r.monsters.resize(static_cast<size_t>(monsters));
    for (int i = 0; i < monsters; ++i) {
        const MonsterKind& k = kinds[static_cast<size_t>(i) % kinds.size()];
        RawMonster& m = r.monsters[static_cast<size_t>(i)];
        m.kind = &k;
        for (const MonsterDb& row : r.rows.MonsterDbList)
            if (row.IdMonster == k.id) m.row = &row;
        for (const MonsterFxDb& fx : r.effects.MonsterFxList)
            if (fx.IdMonsterFX == k.id && fx.Knock != 0) {
                m.knock = static_cast<float>(fx.Knock);
                m.knockFor = std::min(fx.Cooldown, fx.Duration);
            }
        m.rates = MonsterRules::RatesOf(m.row->ATKList);
        if (const auto puppet = ql::PuppetLibrary::Get(k.puppet))
            for (int rank = 1; rank <= 3; ++rank)
                if (const ql::PuppetAnimation* clip = puppet->FindAnimation("Attack" + std::to_string(rank)); clip && clip->duration > 0.f)
                    m.clipLength[rank] = clip->duration;
        if (const auto machine = MonsterStateMachine::For(k))
            for (int rank = 1; rank <= 3; ++rank)
                if (const int s = machine->FindState(0, "atk_" + std::to_string(rank)); s >= 0)
                    for (const ql::StateBehaviourDef& b : machine->layers[0].states[static_cast<size_t>(s)].behaviours)
                        if (b.type == "MonsterWeaponSwing") {
                            m.swingOpen[rank] = b.params.GetFloat("open");
                            m.swingClose[rank] = b.params.GetFloat("close");
                        }
        m.speed = static_cast<float>(m.row->MoveSpeed) / 10.f;
        m.moveCycle = 1.f + 3.f * r.Value();
        m.breakCycle = 1.f + r.Value();
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.fixedRotation = true;
        bd.gravityScale = 2.6f;
        bd.position.Set(EntryX(i, monsters), 0.5f);
        bd.userData.pointer = reinterpret_cast<uintptr_t>(&m);
        b2Body* body = r.world->CreateBody(&bd);
        b2PolygonShape hitBox;
        hitBox.SetAsBox(k.body.x * 0.5f, k.body.y * 0.5f, b2Vec2(0.f, k.body.y * 0.5f), 0.f);
        b2FixtureDef hit;
        hit.shape = &hitBox;
        hit.density = 1.f;
        hit.isSensor = true;
        hit.filter.categoryBits = enemy;
        hit.filter.maskBits = static_cast<uint16_t>(~(enemy | ground | feet | reach));
        body->CreateFixture(&hit);
        b2PolygonShape feetBox;
        feetBox.SetAsBox(k.body.x * 0.3f, 0.15f, b2Vec2(0.f, 0.15f), 0.f);
        b2FixtureDef stand;
        stand.shape = &feetBox;
        stand.density = 1.f;
        stand.friction = 0.f;
        stand.filter.categoryBits = feet;
        stand.filter.maskBits = ground;
        body->CreateFixture(&stand);
        b2CircleShape bumper;
        bumper.m_radius = std::min(k.body.x, k.body.y) * 0.4f;
        bumper.m_p.Set(0.f, k.body.y * 0.55f);
        b2FixtureDef bump;
        bump.shape = &bumper;
        bump.density = 1.f;
        bump.filter.categoryBits = reach;
        bump.filter.maskBits = player;
        bump.userData.pointer = kBumperTag;
        m.bumper = body->CreateFixture(&bump);
        m.body = body;
    }
    // As the game's battle: the monsters load 0.1 s after they appear, then settle for 2.2 s.
    for (int s = 0; s < 2 * kStepsPerSecond + 10; ++s) {
        if (r.now >= 0.1f) {
            RawStep(r);
        } else {
            r.world->Step(kStep, 8, 3);
            r.now += kStep;
        }
    }
    return owned;
}

void RawSecond(RawBattle& r) {
    for (int s = 0; s < kStepsPerSecond; ++s) RawStep(r);
}

// ---- benchmarks ------------------------------------------------------------------------------

void BM_MonsterBattle(benchmark::State& state) {
    UseFreshDataDirectory("monsters");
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
    UseFreshDataDirectory("monsters");
    RegisterContent();
    std::unique_ptr<RawBattle> r = MakeRaw(static_cast<int>(state.range(0)));
    for (auto _ : state) RawSecond(*r);
}
BENCHMARK(BM_RawBox2DBattle)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Both in turn, second by second, so that both see the same machine load: milliseconds of work
/// per game second, ours and raw, each the best of `runs` fresh battles, so that passing load
/// from elsewhere on the machine (which hits the large crowds hardest) does not count.
void Interleaved(int monsters, int seconds, int runs, double& ours, double& raw, bool whirlwind = false) {
    ours = raw = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        UseFreshDataDirectory("monsters");
        Battle b = MakeBattle(monsters, whirlwind);
        Settle(b);
        std::unique_ptr<RawBattle> r = MakeRaw(monsters, whirlwind);
        double o = 0.0, w = 0.0;
        for (int s = 0; s < seconds; ++s) {
            const auto t0 = std::chrono::steady_clock::now();
            GameSecond(*b.engine);
            const auto t1 = std::chrono::steady_clock::now();
            RawSecond(*r);
            const auto t2 = std::chrono::steady_clock::now();
            KeepGoing(b);
            o += std::chrono::duration<double>(t1 - t0).count();
            w += std::chrono::duration<double>(t2 - t1).count();
        }
        ours = std::min(ours, o / seconds * 1e3);
        raw = std::min(raw, w / seconds * 1e3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ql::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double ours200 = 0, raw200 = 0, ours100 = 0, raw100 = 0, ours1000 = 0, raw1000 = 0, oursWind = 0, rawWind = 0;
    constexpr int kRuns = 3;
    Interleaved(200, 10, kRuns, ours200, raw200);
    Interleaved(200, 10, kRuns, oursWind, rawWind, true);
    Interleaved(100, 10, kRuns, ours100, raw100);
    Interleaved(1000, 5, kRuns, ours1000, raw1000);
    std::printf("\nMonster battle, milliseconds of work per game second (interleaved with raw Box2D, best of %d):\n", kRuns);
    std::printf("  %5s %12s %14s %12s %8s\n", "N", "simulation", "(us a frame)", "raw Box2D", "ratio");
    for (auto [n, o, r] : {std::tuple{100, ours100, raw100}, {200, ours200, raw200}, {1000, ours1000, raw1000}})
        std::printf("  %5d %12.2f %14.1f %12.2f %8.2f\n", n, o, o * 1000.0 / kFramesPerSecond, r, o / r);
    std::printf("  %5s %12.2f %14.1f %12.2f %8.2f\n", "200+W", oursWind, oursWind * 1000.0 / kFramesPerSecond, rawWind, oursWind / rawWind);
    std::printf("  200 monsters: simulation / raw Box2D = %.2f (goal <= 2)\n", ours200 / raw200);
    std::printf("  200 monsters around the shield hero's running whirlwind: simulation / raw Box2D = %.2f (goal <= 2)\n",
                oursWind / rawWind);
    std::printf("  1000 vs 100 monsters: cost ratio %.2f (goal <= 12); raw Box2D alone: %.2f\n", ours1000 / ours100,
                raw1000 / raw100);
    return 0;
}
