#pragma once
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

/// Pieces the hero effect templates are built from (skill effects, projectiles).
namespace EffectParts {

/// A child object at `at` on its parent's layer.
inline ql::GameObject& Child(ql::GameObject& parent, const char* name, ql::Vec2 at) {
    ql::GameObject& go = parent.engine().CreateObject(name, &parent);
    go.transform().SetLocalPosition(at);
    go.SetLayer(parent.layer());
    return go;
}

/// A particle emitter child that only bursts (no steady rate, no loop), drawn at `order`.
inline ql::ParticleSystem& Emitter(ql::GameObject& parent, const char* name, ql::Vec2 at, int order) {
    auto& ps = Child(parent, name, at).AddComponent<ql::ParticleSystem>();
    ps.looping = false;
    ps.rateOverTime = 0.f;
    ps.sortingOrder = order;
    return ps;
}

}  // namespace EffectParts
