#pragma once
#include "platform/core/Behaviour.h"

/// Lights a star of the result screen: each time the star is shown it pops in from nothing
/// with an overshoot, `delay` seconds (game time) after it was shown.
class ResultStar : public ql::Behaviour {
public:
    float delay = 0.f;
    float seconds = 0.45f;

    void OnEnable() override;
    void Update() override;
    /// 0 before the pop, rising to 1 when the star has settled.
    float progress() const;

private:
    float t_ = 0.f;
};
