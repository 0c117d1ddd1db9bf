/*
 * Shakes an object by adding an offset to its local position at each update. The field applied_
 * records the offset now contained in that position, and Apply swaps it for the next one; exit
 * swaps it for zero.
 */
#include "content/battlefield/CameraShakeState.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/StateBehaviourParams.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kTau = 6.2831853f;
}

ql::Vec2 CameraShakeState::Wobble(float seconds, float frequency) {
    // Two incommensurate sines per axis: irregular enough to read as a jolt, smooth, and the same
    // on every run. Each axis stays within ±1.
    const float p = seconds * frequency * kTau;
    return {std::sin(p + 0.3f) * 0.6f + std::sin(p * 1.73f + 1.1f) * 0.4f,
            std::sin(p * 1.31f + 2.0f) * 0.6f + std::sin(p * 2.11f) * 0.4f};
}

void CameraShakeState::Apply(ql::Animator& animator, ql::Vec2 offset) {
    ql::Transform& t = animator.transform();
    // With 1.05 in the transform, 0.05 of it applied, a new offset of -0.02 gives 0.98, so the
    // base of 1 survives.
    t.SetLocalPosition(t.localPosition() - applied_ + offset);
    applied_ = offset;
}

void CameraShakeState::OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) {
    // Clears the record without moving the object, which relies on the exit having taken the last
    // push back.
    applied_ = {};
}

void CameraShakeState::OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) {
    // A quarter through the state the strength is 0.75; past the first pass the clamp holds it at
    // 0.
    const float envelope = fade_ ? std::clamp(1.f - state.normalizedTime, 0.f, 1.f) : 1.f;
    const float seconds = state.normalizedTime * state.length;
    Apply(animator, Wobble(seconds, frequency_) * (amplitude_ * envelope));
}

void CameraShakeState::OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) {
    Apply(animator, {});
}

void CameraShakeState::Register() {
    ql::StateMachineBehaviour::Register("CameraShakeState", [](const ql::StateBehaviourParams& p) {
        return std::make_unique<CameraShakeState>(p.GetFloat("amplitude", 0.1f), p.GetFloat("frequency", 20.f),
                                                  p.GetBool("fade", false));
    });
}
