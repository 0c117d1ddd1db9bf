/*
 * Scales the star by a clock that OnEnable rewinds to -delay, so the scale stays 0 until the clock
 * passes zero.
 */
#include "menus/ResultStar.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
// Back-overshoot ease-out: passes 1 and settles on it.
float EaseOutBack(float k) {
    const float c1 = 1.70158f, c3 = c1 + 1.f;
    // With c3 = c1 + 1 the curve starts at exactly 0; at k = 0.5 it is already about 1.09.
    const float x = k - 1.f;
    return 1.f + c3 * x * x * x + c1 * x * x;
}
}  // namespace

void ResultStar::OnEnable() {
    t_ = -delay;
    transform().SetLocalScale({0.f, 0.f});
}

float ResultStar::progress() const { return seconds > 0.f ? std::clamp(t_ / seconds, 0.f, 1.f) : 1.f; }

void ResultStar::Update() {
    t_ += ql::Time::deltaTime();
    const float s = t_ <= 0.f ? 0.f : EaseOutBack(progress());
    transform().SetLocalScale({s, s});
}
