#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "data/PublicClass.h"
#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "data/resultStatic.h"
#include "enemies/EnemyControll.h"
#include "hero/mainController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

/// A flat field (ground top at y = 0) with a camera and the record holders on "database"; monsters
/// are spawned from their real templates, the hero from its. One physics step per frame.
class EnemyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        PublicClass::level = 1;
        resultStatic::Reset();
        ql::Random::Seed(11);
    }
    void TearDown() override {
        EngineTest::TearDown();
        PublicClass::level = 1;
    }

    void Field() {
        ql::SceneRegistry::RegisterScene("EnemyTestField", [](ql::Engine& e) {
            ql::GameObject& cam = e.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition({0.f, 3.f});
            cam.AddComponent<ql::Camera>().orthographicSize = 4.67f;
            ql::GameObject& ground = e.CreateObject("TestGround");
            ground.SetLayer(ql::Layers::Define("Ground"));
            ground.transform().SetPosition({0.f, -1.f});
            auto& box = ground.AddComponent<ql::BoxCollider2D>();
            box.SetSize({200.f, 2.f});
            box.SetFriction(0.f);
            ql::GameObject& db = e.CreateObject("database");
            db.AddComponent<monster>();
            db.AddComponent<monsterFx>();
        });
        engine->LoadScene("EnemyTestField");
        Frames(2);  // loaded at the end of the first frame, started in the second
    }

    /// The live monster table of the field (loaded from the shipped copy).
    MonsterDb& Row(int id) {
        auto& rows = engine->Find("database")->GetComponent<monster>()->Player.MonsterDbList;
        for (MonsterDb& r : rows)
            if (r.IdMonster == id) return r;
        static MonsterDb none;
        ADD_FAILURE() << "no monster row " << id;
        return none;
    }

    /// Spawns the template of monster `id` standing at `at` and runs until it has loaded.
    EnemyControll& Monster(int id, ql::Vec2 at = {4.f, 0.02f}) {
        ql::GameObject* go = engine->Spawn("Monster" + std::to_string(id), at);
        EXPECT_NE(go, nullptr);
        auto* e = go->GetComponent<EnemyControll>();
        Steps(7);
        EXPECT_TRUE(e->m_bDataLoaded);
        return *e;
    }

    /// The sword hero standing at `at`, released and idle.
    mainController& Hero(ql::Vec2 at = {0.f, 0.02f}) {
        engine->Spawn("Hero1", at);
        Steps(20);
        auto* h = engine->FindWithTag("Player")->GetComponent<mainController>();
        EXPECT_TRUE(h && h->update);
        return *h;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(0.02);
    }
    void Seconds(float s) { Steps(static_cast<int>(s / 0.02f + 0.5f)); }
    static std::string State(const EnemyControll& e) { return e.animator()->GetCurrentAnimatorStateInfo(0).name; }
};
