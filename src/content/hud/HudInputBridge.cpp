/*
 * Each update clicks the bound buttons whose virtual button went down; separately, on-screen
 * touches are passed on to listeners.
 */
#include "content/hud/HudInputBridge.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

void HudInputBridge::Bind(std::string virtualButton, ql::Button& button) {
    bindings_.push_back({std::move(virtualButton), ql::Ref<ql::Button>(&button)});
}

void HudInputBridge::AddTouchListener(std::function<void(std::string_view)> listener) {
    // Empty functions are dropped here, since calling one would throw.
    if (listener) listeners_.push_back(std::move(listener));
}

void HudInputBridge::NotifyTouch(std::string_view control) {
    auto copy = listeners_;  // a listener may add another
    for (auto& l : copy) l(control);
}

void HudInputBridge::Update() {
    ql::Input& input = engine().input();
    // A binding whose button is gone stays in the list and is skipped.
    for (auto& b : bindings_)
        if (input.GetButtonDown(b.name))
            if (ql::Button* button = b.button.get(); button && !button->destroyed()) button->Click();
}
