#pragma once
#include "platform/core/Behaviour.h"

/// Lines up the active children of its element side by side, centred, `spacing` pixels apart,
/// after every frame: a button that goes (a notice with a single "Ok") leaves the others centred.
class ButtonRow : public ql::Behaviour {
public:
    float spacing = 28.f;
    void LateUpdate() override;
};
