#pragma once
#include <string>

#include "platform/ui/Button.h"

/// An on-screen action button of the battle HUD. A press holds the virtual button `virtualButton`
/// (under input source `source`) until the pointer lets go, exactly as a key or a gamepad button
/// would; the button's own click handlers do not run from the pointer. Clicks come from
/// HudInputBridge, which clicks the button whenever its virtual button goes down, whatever the
/// device: keyboard, gamepad and touch therefore share one path and one interactable gate.
/// A disabled button takes no press. Leaving the scene while held releases the virtual button.
class HudButton : public ql::Button {
public:
    std::string virtualButton;
    int source = 0;

    void OnPointerDown(ql::Vec2 position) override;
    void OnPointerUp(ql::Vec2 position, bool inside) override;
    void OnDisable() override;
    void OnDestroy() override;

    bool held() const { return held_; }

private:
    void Release();
    bool held_ = false;
};
