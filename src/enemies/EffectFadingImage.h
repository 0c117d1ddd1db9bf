#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ql {
class WorldRenderer;
}

/// A one-shot fade of the sprite on its object, started by a button (OnButtonClick): over 3 s
/// its colour keeps the tint it had when the fade started while the alpha goes from 1 to 0; then
/// it stops. Starting it again starts over.
class EffectFadingImage : public ql::Behaviour {
public:
    static constexpr float Duration = 3.f;

    void OnButtonClick();
    void Update() override;

private:
    ql::WorldRenderer* sprite_ = nullptr;
    ql::Color base_{};
    float elapsed_ = 0.f;
    bool running_ = false;
};
