#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace ql {
class GameObject;
}

/// The on-screen stick of the battle HUD. Dragging inside its base writes the virtual axis
/// "Horizontal" (input source `source`): the knob's horizontal offset over `radius`, clamped to
/// ±1, with a dead zone so a resting thumb does not walk the hero. Letting go, or the HUD going
/// away, sets the axis back to 0. The knob is the child named "JoystickHandle".
class HudJoystick : public ql::Component, public ql::PointerHandler {
public:
    /// Canvas pixels from the centre to full deflection.
    float radius = 70.f;
    /// Share of `radius` below which the axis reads 0.
    float deadZone = 0.18f;
    int source = 10;

    bool WantsFrameHooks() const override { return false; }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(ql::Vec2 position) override;
    void OnPointerDrag(ql::Vec2 position) override;
    void OnPointerUp(ql::Vec2 position, bool inside) override;

    /// The value written to "Horizontal" for a pointer at canvas position `position`.
    float AxisFor(ql::Vec2 position) const;
    float value() const { return value_; }

private:
    void Apply(ql::Vec2 position);
    void Reset();
    ql::GameObject* handle_ = nullptr;
    float value_ = 0.f;
    bool held_ = false;
};
