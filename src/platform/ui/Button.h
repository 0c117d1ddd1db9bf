#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace ql {

class Graphic;

/// A clickable UI element. A click is a press and a release over the button while it is
/// interactable. The target graphic (the object's first Graphic by default) is tinted while
/// pressed or not interactable.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.75f};
    /// Press animation: the object scales to this while held (1 = none).
    float pressedScale = 0.95f;

    bool WantsFrameHooks() const override { return false; }
    void Awake() override;

    /// Adds a click handler.
    void AddListener(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    /// Adds a click handler that calls an operation by name on `target`.
    void AddOperation(Component& target, std::string operation);
    void RemoveAllListeners() { handlers_.clear(); }
    /// Runs the click handlers as if clicked (false, doing nothing, when not interactable or inactive).
    bool Click();
    void SetInteractable(bool value);
    bool pressed() const { return pressed_; }

    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position, bool inside) override;

private:
    void Refresh();
    std::vector<std::function<void()>> handlers_;
    Graphic* target_ = nullptr;
    bool pressed_ = false;
    Vec2 restScale_{1, 1};
};

}  // namespace ql
