#include "content/ui/Pulse.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

void Pulse::Start() {
    baseScale_ = transform().localScale();
    if (auto* g = gameObject().GetComponent<ql::Graphic>()) baseAlpha_ = g->color.a;
    if (auto* image = gameObject().GetComponent<ql::Image>()) baseOutlineAlpha_ = image->outlineColor.a;
}

void Pulse::Update() {
    const float phase = static_cast<float>(std::fmod(ql::Time::unscaledTime(), period) / period);
    const float wave = 0.5f + 0.5f * std::sin(phase * 6.2831853f);
    // Alphas swing between minAlpha and their own starting alpha, so a clear fill stays clear
    // (a ring drawn only by its outline breathes through its outline).
    const float alpha = minAlpha + (1.f - minAlpha) * wave;
    if (auto* g = gameObject().GetComponent<ql::Graphic>()) g->color.a = baseAlpha_ * alpha;
    if (auto* image = gameObject().GetComponent<ql::Image>()) image->outlineColor.a = baseOutlineAlpha_ * alpha;
    transform().SetLocalScale(baseScale_ * (1.f + scaleAmount * wave));
}
