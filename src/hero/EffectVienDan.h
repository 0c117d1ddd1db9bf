#pragma once
#include "platform/core/Behaviour.h"

/// A bullet or impact that swells: timeEffectZoomIn seconds after its object starts, its scale
/// becomes (1.5, 1.5).
class EffectVienDan : public ql::Behaviour {
public:
    float timeEffectZoomIn = 0.3f;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};
