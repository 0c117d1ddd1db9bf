/*
 * Turns pointer presses into clicks and shows the button's state through the graphic's tint and
 * the object's scale. State changes end in Refresh(), which derives both from `interactable` and
 * `pressed_`.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"

namespace ql {

void Button::Awake() {
    target_ = gameObject().GetComponent<Graphic>();
    // Must be read before Refresh(), which writes this scale back.
    restScale_ = transform().localScale();
    Refresh();
}

void Button::AddOperation(Component& target, std::string operation) {
    Ref<Component> ref(&target);
    handlers_.push_back([ref, operation] {
        if (Component* c = ref.get()) {
            if (!c->CallOperation(operation)) Log::Warning("button: no operation named " + operation);
        }
    });
}

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    auto handlers = handlers_;  // a handler may change the list
    for (auto& h : handlers) h();
    return true;
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // Dropping the press means that a release after disabling does not click.
    if (!value) pressed_ = false;
    Refresh();
}

void Button::Refresh() {
    if (!target_) target_ = gameObject().GetComponent<Graphic>();
    if (target_) target_->stateTint = !interactable ? disabledTint : pressed_ ? pressedTint : Colors::White;
    if (pressedScale != 1.f) transform().SetLocalScale(pressed_ ? restScale_ * pressedScale : restScale_);
}

void Button::OnPointerDown(Vec2) {
    if (!interactable) return;
    // Taken again at each press, so a scale changed since Awake() survives: at 2 with a
    // pressedScale of 0.9 it shows 1.8, then returns to 2.
    restScale_ = transform().localScale();
    pressed_ = true;
    Refresh();
}

void Button::OnPointerUp(Vec2, bool inside) {
    bool was = pressed_;
    pressed_ = false;
    Refresh();
    if (was && inside) Click();
}

}  // namespace ql
