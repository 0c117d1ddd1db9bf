#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ql {
class Text;
}

/// Pulses the alpha of the text label on its object between `minAlpha` and `maxAlpha`, changing
/// by `timerAlpha` ÷ 100 × 4 per second: up to the top, then down to the bottom, and so on. The
/// label keeps the colour it had when the pulse started; while its text is empty the pulse
/// waits and the alpha stays where it was.
class AlphaFlashing : public ql::Behaviour {
public:
    float minAlpha = 0.1f;
    float maxAlpha = 0.9f;
    float timerAlpha = 20.f;

    void Start() override;
    void FixedUpdate() override;

private:
    ql::Text* label_ = nullptr;
    ql::Color base_{};
    bool falling_ = false;
    float rising_ = 0.f;
    float fallingValue_ = 0.f;
};
