#pragma once
#include "platform/core/Behaviour.h"

/// Makes a UI element breathe: its graphic's alpha (and an image's outline alpha) and its scale
/// swing gently (calls to action).
class Pulse : public ql::Behaviour {
public:
    float period = 1.6f;
    float minAlpha = 0.45f;
    float scaleAmount = 0.04f;
    void Start() override;
    void Update() override;

private:
    ql::Vec2 baseScale_{1, 1};
    float baseAlpha_ = 1.f;
    float baseOutlineAlpha_ = 1.f;
};
