#include "content/ui/Pulse.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

void Pulse::Start() { baseScale_ = transform().localScale(); }

void Pulse::Update() {
    const float phase = static_cast<float>(std::fmod(ql::Time::unscaledTime(), period) / period);
    const float wave = 0.5f + 0.5f * std::sin(phase * 6.2831853f);
    if (auto* g = gameObject().GetComponent<ql::Graphic>()) g->color.a = minAlpha + (1.f - minAlpha) * wave;
    transform().SetLocalScale(baseScale_ * (1.f + scaleAmount * wave));
}
