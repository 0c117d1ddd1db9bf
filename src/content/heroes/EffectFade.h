#pragma once
#include "platform/core/Behaviour.h"

/// A short-lived effect object: over `lifetime` seconds (game time) its world renderer fades from
/// `startAlpha` to 0 and its scale grows by `growTo`, then the object removes itself. Used by the
/// blood overlay and small puffs.
class EffectFade : public ql::Behaviour {
public:
    float lifetime = 0.4f;
    float startAlpha = 1.f;
    float growTo = 1.f;

    void Start() override;
    void Update() override;

private:
    float age_ = 0.f;
    ql::Vec2 baseScale_{1.f, 1.f};
};
