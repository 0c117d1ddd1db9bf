#include "stage/CameraShakeControl.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

/// Counter start and per-sixtieth loss: 30 steps, half a second.
constexpr float kShakeLength = 0.3f;
constexpr float kShakeDecay = 0.01f;
/// Amplitude at the start, world units (about 11 canvas pixels under the battle camera).
constexpr float kShakeAmplitude = 0.15f;

/// A uniform point of the unit disc.
ql::Vec2 InsideUnitCircle() {
    for (;;) {
        const ql::Vec2 p{ql::Random::Range(-1.f, 1.f), ql::Random::Range(-1.f, 1.f)};
        if (p.LengthSquared() <= 1.f) return p;
    }
}

}  // namespace

void CameraShakeControl::Shake() {
    if (shake_intensity <= 0.f) {
        rest_ = transform().localPosition();
        written_ = rest_;
    }
    originPosition = transform().position() - (transform().localPosition() - rest_);
    originRotation = transform().rotation();
    shake_decay = kShakeDecay;
    shake_intensity = kShakeLength;
    shake_intenity = kShakeAmplitude;
}

void CameraShakeControl::Update() {
    if (shake_intensity <= 0.f) return;
    // Whatever moved the object since the last push moves its resting place too.
    rest_ += transform().localPosition() - written_;
    // The amplitude follows the counter down to zero, so the jolt fades instead of flipping sign
    // and growing, and the last frame leaves the object at rest.
    const float strength = std::clamp(shake_intensity / kShakeLength, 0.f, 1.f);
    offset_ = InsideUnitCircle() * (shake_intenity * strength);
    shake_intensity -= shake_decay * ql::Time::deltaTime() * 60.f;
    if (shake_intensity <= kShakeDecay * 1e-3f) {
        shake_intensity = 0.f;
        offset_ = {};
    }
    written_ = rest_ + offset_;
    transform().SetLocalPosition(written_);
}

const ql::OperationTable* CameraShakeControl::Operations() const {
    static const auto table = ql::OperationTable::Of<CameraShakeControl>({{"Shake", &CameraShakeControl::Shake}});
    return &table;
}
