#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// Keeps a standing effect alive: the children it is given as `bands` turn about the vertical
/// axis (their x scale swings through cos of a turning phase, each band a step further round), so
/// flat streaks read as a spinning funnel; the object itself breathes (uniform scale 1 ± `pulse`
/// at `pulseRate` per second).
class EffectSwirl : public ql::Behaviour {
public:
    std::vector<ql::Ref<ql::GameObject>> bands;
    /// Turns per second of the bands.
    float turnsPerSecond = 2.f;
    float pulse = 0.f;
    float pulseRate = 2.f;

    void Start() override;
    void Update() override;

private:
    float age_ = 0.f;
    ql::Vec2 baseScale_{1.f, 1.f};
    std::vector<ql::Vec2> bandScales_;
};
