/*
 * Turns the pointer's place on the base into an axis value and a knob position. Press and drag go
 * through Apply, while release, disable and destroy share Reset, so the axis does not stay
 * deflected when the stick goes away.
 */
#include "content/hud/HudJoystick.h"

#include <algorithm>
#include <cmath>

#include "content/hud/HudInputBridge.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"

namespace {
constexpr const char* kAxis = "Horizontal";
}

void HudJoystick::Awake() { handle_ = gameObject().FindChild("JoystickHandle"); }

float HudJoystick::AxisFor(ql::Vec2 position) const {
    const auto* rect = gameObject().GetComponent<ql::UIRect>();
    if (!rect || radius <= 0.f) return 0.f;
    const float dx = position.x - rect->CanvasRect().Center().x;
    const float v = std::clamp(dx / radius, -1.f, 1.f);
    // With radius 70 and dead zone 0.18, 7 pixels give 0.1 and read 0, while 35 give 0.5.
    return std::fabs(v) < deadZone ? 0.f : v;
}

void HudJoystick::OnPointerDown(ql::Vec2 position) {
    held_ = true;
    Apply(position);
    if (auto* bridge = gameObject().GetComponentInParent<HudInputBridge>()) bridge->NotifyTouch(kAxis);
}

void HudJoystick::OnPointerDrag(ql::Vec2 position) {
    if (held_) Apply(position);
}

void HudJoystick::OnPointerUp(ql::Vec2, bool) { Reset(); }
void HudJoystick::OnDisable() { Reset(); }
void HudJoystick::OnDestroy() { Reset(); }

void HudJoystick::Apply(ql::Vec2 position) {
    value_ = AxisFor(position);
    engine().input().SetAxis(kAxis, value_, source);
    if (!handle_) return;
    // The knob follows the thumb inside the base, both ways, so the stick looks alive.
    const auto* rect = gameObject().GetComponent<ql::UIRect>();
    auto* knob = handle_->GetComponent<ql::UIRect>();
    if (!rect || !knob) return;
    ql::Vec2 d = position - rect->CanvasRect().Center();
    // The cap is on the length, so (70, 70) becomes about (49.5, 49.5) while the axis still reads
    // 1.
    if (d.Length() > radius) d = d.Normalized() * radius;
    knob->anchoredPosition = d;
}

void HudJoystick::Reset() {
    // Read before clearing: a second Reset, as from disable then destroy, then writes nothing to
    // the axis.
    const bool was = held_ || value_ != 0.f;
    held_ = false;
    value_ = 0.f;
    if (handle_)
        if (auto* knob = handle_->GetComponent<ql::UIRect>()) knob->anchoredPosition = {};
    if (was && ql::Engine::Exists()) engine().input().SetAxis(kAxis, 0.f, source);
}
