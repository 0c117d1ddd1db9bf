#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "content/hud/BattleHud.h"
#include "data/PublicClass.h"
#include "data/resultStatic.h"
#include "hero/HeroHitReceiver.h"
#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

/// Stands in for a monster: records every hit the hero lands on it.
class TestHitReceiver : public ql::Behaviour, public HeroHitReceiver {
public:
    struct Hit {
        int damage;
        bool critical;
        int hitCount;
    };
    std::vector<Hit> hits;
    void TakeDamage(int damage, ql::GameObject&, bool critical, int hitCount) override { hits.push_back({damage, critical, hitCount}); }
    bool WantsFrameHooks() const override { return false; }
};

/// A flat field with the battle HUD and a camera; heroes are spawned onto it from their
/// templates. One physics step per frame.
class HeroTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        PublicClass::level = 1;
        PublicClass::IsTryGame = false;
        resultStatic::Reset();
        mainController::check_herodao_event1 = false;
        ql::Random::Seed(7);
    }
    void TearDown() override {
        EngineTest::TearDown();
        PublicClass::level = 1;
    }

    /// Loads a field whose ground (top at y = 0) runs from `left` to `right`.
    void Field(float left = -30.f, float right = 30.f) {
        ql::SceneRegistry::RegisterScene("HeroTestField", [left, right](ql::Engine& e) {
            ql::GameObject& cam = e.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition({0.f, 3.f});
            cam.AddComponent<ql::Camera>().orthographicSize = 4.67f;
            ql::GameObject& ground = e.CreateObject("TestGround");
            ground.SetLayer(ql::Layers::Define("Ground"));
            ground.transform().SetPosition({(left + right) * 0.5f, -1.f});
            auto& box = ground.AddComponent<ql::BoxCollider2D>();
            box.SetSize({right - left, 2.f});
            box.SetFriction(0.f);
            BuildBattleHud(e);
        });
        engine->LoadScene("HeroTestField");
        Frames(1);
    }

    /// Spawns the hero of `kind` standing at `at` and runs until it is released and idle.
    mainController& Hero(int kind, ql::Vec2 at = {0.f, 0.02f}, float settle = 1.4f) {
        ql::GameObject* go = engine->Spawn("Hero" + std::to_string(kind), at);
        EXPECT_NE(go, nullptr);
        Seconds(settle);
        return *Current();
    }
    /// The hero now in play (the bow and gun heroes replace themselves after their show).
    mainController* Current() const {
        ql::GameObject* go = engine->FindWithTag("Player");
        return go ? go->GetComponent<mainController>() : nullptr;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(0.02);
    }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    /// A press and release of a virtual button, as a key would make it (read in the next step).
    void Tap(const char* button) {
        engine->input().SetButton(button, true, 70);
        engine->input().SetButton(button, false, 70);
    }
    std::string State(const mainController& h) const { return h.myAnim->GetCurrentAnimatorStateInfo(0).name; }

    /// A "monster": a box on the layer "Enemy" with a TestHitReceiver.
    TestHitReceiver& Dummy(ql::Vec2 at, ql::Vec2 size = {0.8f, 1.6f}) {
        ql::GameObject& go = engine->CreateObject("Dummy");
        go.SetLayer(ql::Layers::Define("Enemy"));
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<ql::BoxCollider2D>();
        box.SetSize(size);
        box.SetOffset({0.f, size.y * 0.5f});
        box.SetTrigger(true);
        return go.AddComponent<TestHitReceiver>();
    }
};
