/*
 * Turns pointer presses into a held virtual button; `held_` pairs each press sent to the input
 * with one release, whether that comes from the pointer, from disabling or from destruction.
 */
#include "content/hud/HudButton.h"

#include "content/hud/HudInputBridge.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

void HudButton::OnPointerDown(ql::Vec2 position) {
    if (!interactable || !isActiveAndEnabled() || virtualButton.empty()) return;
    ql::Button::OnPointerDown(position);  // the pressed look
    if (!held_) {
        held_ = true;
        engine().input().SetButton(virtualButton, true, source);
    }
    if (auto* bridge = gameObject().GetComponentInParent<HudInputBridge>()) bridge->NotifyTouch(virtualButton);
}

void HudButton::OnPointerUp(ql::Vec2, bool) {
    // Drop the pressed look without the base class's click: the bridge clicks on the press.
    const bool keep = interactable;
    SetInteractable(false);
    // Puts back the saved state, so a button disabled while held stays disabled.
    SetInteractable(keep);
    Release();
}

void HudButton::OnDisable() { Release(); }
void HudButton::OnDestroy() { Release(); }

void HudButton::Release() {
    if (!held_) return;
    held_ = false;
    // The engine may already be gone when the button is destroyed.
    if (ql::Engine::Exists()) engine().input().SetButton(virtualButton, false, source);
}
