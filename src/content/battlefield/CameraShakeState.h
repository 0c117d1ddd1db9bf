#pragma once
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Vec2.h"

/// A state of the camera-shake state machine (on the object tagged "CameraShaking", the parent of
/// the main camera): while the state plays it pushes the object off its resting place by a smooth
/// wobble of `amplitude` world units at `frequency` wobbles per second, fading out over one pass
/// of the state when `fade` is set, and it leaves the object exactly at rest when the state ends.
/// Registered as "CameraShakeState"; params "amplitude", "frequency", "fade".
///
/// The push is taken back before each new one, so whatever else moves the object is kept.
class CameraShakeState : public ql::StateMachineBehaviour {
public:
    CameraShakeState(float amplitude, float frequency, bool fade) : amplitude_(amplitude), frequency_(frequency), fade_(fade) {}

    void OnStateEnter(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(ql::Animator& animator, const ql::AnimatorStateInfo& state, int layer) override;

    /// The push at `seconds` into the state (before fading), for a wobble of unit amplitude.
    static ql::Vec2 Wobble(float seconds, float frequency);
    /// Makes the type known to state machine data (once, at start-up).
    static void Register();

private:
    void Apply(ql::Animator& animator, ql::Vec2 offset);
    float amplitude_, frequency_;
    bool fade_;
    ql::Vec2 applied_{};
};
