#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Button;
}

/// Joins the virtual buttons to the HUD's buttons: whenever a bound virtual button goes down —
/// from a key, a gamepad button, a script or the on-screen HudButton itself — the bound button is
/// clicked, which runs its click handlers only while it is interactable. So "Jump" pressed on
/// the keyboard behaves exactly like a touch on "btnJump", locks included.
/// It also tells listeners (the in-level tutorial) which control the player touched.
class HudInputBridge : public ql::Behaviour {
public:
    /// Clicks `button` whenever `virtualButton` goes down.
    void Bind(std::string virtualButton, ql::Button& button);
    /// `listener` hears the virtual name of every on-screen control the player touches.
    void AddTouchListener(std::function<void(std::string_view control)> listener);
    void NotifyTouch(std::string_view control);

    void Update() override;

private:
    struct Binding {
        std::string name;
        ql::Ref<ql::Button> button;
    };
    std::vector<Binding> bindings_;
    std::vector<std::function<void(std::string_view)>> listeners_;
};
