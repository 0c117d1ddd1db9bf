#pragma once
#include <algorithm>
#include <cmath>

#include "data/holders/monster.h"
#include "data/holders/monsterFx.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

/// The crowd benchmarks' battlefield: a camera at (0, 3) seeing 9.34 units high, a long
/// frictionless ground whose top is at y = 0, and the monster tables' "database" object.
inline void RegisterMonsterField(const char* scene) {
    ql::SceneRegistry::RegisterScene(scene, [](ql::Engine& e) {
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

/// Where monster i of n enters: spread over both sides of the hero, about one every 0.12 units,
/// none closer than 2 units.
inline float EntryX(int i, int n) {
    const float half = std::max(8.f, 0.06f * static_cast<float>(n));
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float x = -half + 2.f * half * t;
    return std::fabs(x) < 2.f ? x + (x < 0.f ? -2.f : 2.f) : x;
}
