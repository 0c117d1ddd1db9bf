#pragma once
#include "platform/core/Component.h"

namespace ql {

/// The root of a tree of UI elements drawn in screen space over the world. Canvases draw in
/// ascending sortOrder, then in the order they were enabled (overlay scenes land on top).
/// The root object should carry a UIRect filling the screen (Canvas::Create does it).
class Canvas : public Component {
public:
    int sortOrder = 0;
    /// Multiplies the alpha of everything on the canvas.
    float alpha = 1.f;

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    /// Creates a root object with a full-screen UIRect and a Canvas.
    static class GameObject& Create(class Engine& engine, const char* name, int sortOrder = 0);

    unsigned long long enableSerial() const { return serial_; }

private:
    friend class UISystem;
    unsigned long long serial_ = 0;
};

}  // namespace ql
