// One battle frame: the hero on the practice field with the battle HUD, plus N idle bodies
// spawned from a template (a dynamic body, its box on the layer "Enemy", feet on "EnemyFeet" as
// the monsters have, for the "Enemy" layer does not meet the ground, and a puppet playing its
// idle loop), standing on the ground across the view like waiting monsters. Measured without
// drawing (the simulation: input, physics, behaviours, state machines, puppets, particles) and
// with drawing into an offscreen 1280x720 surface. "standing" counts the bodies on the ground
// at the end, "drawn" the world's renderers drawn in the last frame. Times and rates are wall time:
// the drawing runs on worker threads as well as this one.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/ContentRegistry.h"
#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/WorldRenderSystem.h"
#include "BenchDataDirectory.h"

namespace {

const char* kPuppets[] = {"HeroSword", "HeroBow", "HeroShield", "HeroGun", "HeroMagic"};

void RegisterBody() {
    static int n = 0;
    ql::SceneRegistry::RegisterTemplate("BenchIdleBody", [](ql::Engine& e) -> ql::GameObject& {
        ql::GameObject& go = e.CreateObject("IdleBody");
        go.SetLayer(ql::Layers::Define("Enemy"));
        go.SetTag("Enemy");
        go.AddComponent<ql::Rigidbody2D>().SetConstraints(ql::BodyConstraints::FreezeRotation);
        auto& box = go.AddComponent<ql::BoxCollider2D>();
        box.SetSize({0.7f, 1.8f});
        box.SetOffset({0.f, 0.9f});
        box.SetTrigger(true);
        ql::GameObject& feet = e.CreateObject("Feet", &go);
        feet.SetLayer(ql::Layers::Define("EnemyFeet"));
        auto& stand = feet.AddComponent<ql::BoxCollider2D>();
        stand.SetSize({0.42f, 0.3f});
        stand.SetOffset({0.f, 0.15f});
        stand.SetFriction(0.f);
        ql::GameObject& art = e.CreateObject("Puppet", &go);
        auto& puppet = art.AddComponent<ql::Puppet>();
        puppet.SetData(kPuppets[n++ % 5]);
        puppet.SetAnimation(0, "Idle", true);
        return go;
    });
}

// The field with the hero and `bodies` idle bodies across the view, settled for a second.
std::unique_ptr<ql::Engine> Battle(int bodies, ql::Renderer2D* renderer) {
    RegisterContent();
    RegisterBody();
    ql::CollisionMatrix::SetCollides("Enemy", "Enemy", false);  // a crowd standing side by side
    auto engine = std::make_unique<ql::Engine>();
    engine->SetRenderer(renderer);
    engine->LoadScene("HeroArena");
    engine->ApplySceneChanges();
    for (int i = 0; i < bodies; ++i) engine->Spawn("BenchIdleBody", {-7.5f + 15.f * static_cast<float>(i) / std::max(1, bodies - 1), 0.1f});
    for (int i = 0; i < 60; ++i) engine->Frame(1.0 / 60.0);
    // The hero runs back and forth so its own work is in every frame.
    engine->input().SetAxis("Horizontal", 1.f, 90);
    return engine;
}

void RunFrames(benchmark::State& state, ql::Engine& engine) {
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) engine.input().SetAxis("Horizontal", (frame / 60) % 2 ? -1.f : 1.f, 90);
        engine.Frame(1.0 / 60.0);
    }
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
    int standing = 0;
    for (ql::GameObject* body : engine.FindGameObjectsWithTag("Enemy")) standing += body->transform().position().y > -0.5f;
    state.counters["standing"] = standing;
    state.counters["drawn"] = static_cast<double>(engine.GetSystem<ql::WorldRenderSystem>().drawnLastFrame());
    state.SetItemsProcessed(state.iterations());
    ql::CollisionMatrix::Reset();
}

void BM_BattleFrameSimulation(benchmark::State& state) {
    UseFreshDataDirectory("battle");
    auto engine = Battle(static_cast<int>(state.range(0)), nullptr);
    RunFrames(state, *engine);
}
BENCHMARK(BM_BattleFrameSimulation)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BattleFrameWithDrawing(benchmark::State& state) {
    UseFreshDataDirectory("battle");
    auto renderer = ql::Renderer2D::CreateOffscreen(1280, 720);
    auto engine = Battle(static_cast<int>(state.range(0)), renderer.get());
    RunFrames(state, *engine);
}
BENCHMARK(BM_BattleFrameWithDrawing)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
