/*
 * Fades a sprite by rewriting its colour every frame from the colour captured at the click.
 */
#include "enemies/EffectFadingImage.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/WorldRenderer.h"

void EffectFadingImage::OnButtonClick() {
    sprite_ = gameObject().GetComponent<ql::WorldRenderer>();
    if (!sprite_) return;
    base_ = sprite_->color;
    elapsed_ = 0.f;
    running_ = true;
}

void EffectFadingImage::Update() {
    if (!running_) return;
    // Fetched again each frame, so a renderer removed during the fade ends it instead of leaving a
    // stale pointer.
    sprite_ = gameObject().GetComponent<ql::WorldRenderer>();
    if (!sprite_) {
        running_ = false;
        return;
    }
    elapsed_ += static_cast<float>(ql::Time::deltaTime());
    ql::Color c = base_;
    // After 1.5 s the alpha is 1 - 1.5 / 3 = 0.5; the max stops the last frame from going below 0.
    c.a = std::max(0.f, 1.f - elapsed_ / Duration);
    sprite_->color = c;
    if (elapsed_ >= Duration) running_ = false;
}
