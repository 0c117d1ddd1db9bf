/*
 * Ages an effect object, fades and scales it, then destroys it; Start must store the scale first,
 * because Update multiplies that stored value and so never compounds the growth.
 */
#include "content/heroes/EffectFade.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/WorldRenderer.h"

void EffectFade::Start() { baseScale_ = transform().localScale(); }

void EffectFade::Update() {
    age_ += ql::Time::deltaTime();
    // A zero or negative lifetime gives t = 1, so the first Update already destroys the object.
    const float t = lifetime > 0.f ? std::clamp(age_ / lifetime, 0.f, 1.f) : 1.f;
    // Squared falloff: at half the lifetime alpha is a quarter of startAlpha.
    for (auto* r : gameObject().GetComponentsInChildren<ql::WorldRenderer>()) r->color.a = startAlpha * (1.f - t) * (1.f - t);
    const float grow = 1.f + (growTo - 1.f) * t;
    transform().SetLocalScale(baseScale_ * grow);
    if (t >= 1.f) engine().Destroy(gameObject());
}
