/*
 * Swings the x scale of child bands and optionally pulses the whole object, working from scales
 * that Start records, so Update never accumulates error.
 */
#include "content/heroes/EffectSwirl.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
}

void EffectSwirl::Start() {
    baseScale_ = transform().localScale();
    // An empty handle still gets an entry, which keeps bandScales_ index-aligned with bands.
    for (const auto& band : bands) bandScales_.push_back(band.get() ? band->transform().localScale() : ql::Vec2{1.f, 1.f});
}

void EffectSwirl::Update() {
    age_ += ql::Time::deltaTime();
    for (size_t i = 0; i < bands.size() && i < bandScales_.size(); ++i) {
        ql::GameObject* band = bands[i].get();
        if (!band) continue;
        // With three bands the phases lie 120 degrees apart; at 2 turns per second each repeats
        // every 0.5 s.
        const float phase = kTwoPi * (turnsPerSecond * age_ + static_cast<float>(i) / static_cast<float>(bands.size()));
        band->transform().SetLocalScale({bandScales_[i].x * std::cos(phase), bandScales_[i].y});
    }
    if (pulse != 0.f) transform().SetLocalScale(baseScale_ * (1.f + pulse * std::sin(kTwoPi * pulseRate * age_)));
}
