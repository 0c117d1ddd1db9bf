#pragma once
#include <random>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class WorldRenderer;
}

/// A stormy sky: the drawing on its object flickers (white with a rising and falling alpha) and
/// once every `TimeDelay` seconds lightning may strike. A strike, drawn with chance `Value`,
/// spawns `EffectThunder` near the sky (shifted by up to 5 units sideways and 1 up or down) and
/// jolts the camera: the shake state machine on the object tagged "CameraShaking" gets
/// "shake3" for 0.33 s. With `Value` 0 the sky only flickers; with 1 it strikes at every try.
/// The sky draws its own random numbers, so a storm never shifts the battle's random sequence.
class AutoThunder : public ql::Behaviour {
public:
    /// Chance of a strike at each try, 0..1.
    float Value = 0.f;
    /// The lightning template.
    std::string EffectThunder;
    /// Seconds between tries.
    float TimeDelay = 1.f;
    /// The flicker's alpha bounds, also its falling and rising rates per second.
    float min = 0.1f;
    float max = 0.5f;

    void Start() override;
    void Update() override;

    /// The flicker's alpha now.
    float alpha() const { return alpha_; }
    /// Strikes so far.
    int strikes() const { return strikes_; }

private:
    void Flicker(float dt);
    void TryStrike();
    ql::Routine Shake();
    float Draw(float from, float to);

    ql::WorldRenderer* sky_ = nullptr;
    float alpha_ = 0.f;
    bool rising_ = true;
    double nextTry_ = 0.0;
    int strikes_ = 0;
    std::mt19937 random_{0x7417u};
};
