/*
 * Steps the label's alpha on the fixed clock with two running values, one for the rise and one for
 * the fall, each reset to its starting end when its half finishes.
 */
#include "enemies/AlphaFlashing.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void AlphaFlashing::Start() {
    label_ = gameObject().GetComponent<ql::Text>();
    if (label_) base_ = label_->color;
    rising_ = minAlpha;
    fallingValue_ = maxAlpha;
}

void AlphaFlashing::FixedUpdate() {
    if (!label_ || label_->text.empty()) return;
    const float step = timerAlpha / 100.f * 4.f * static_cast<float>(ql::Time::fixedDeltaTime());
    float alpha = label_->color.a;
    if (!falling_) {
        rising_ += step;
        alpha = rising_;
        // The fall begins in this same step and overwrites `alpha`: with the defaults and a 0.02 s
        // step (0.016 of alpha), the brightest value written is 0.9 − 0.016 = 0.884.
        if (rising_ >= maxAlpha) {
            rising_ = minAlpha;
            falling_ = true;
        }
    }
    if (falling_) {
        fallingValue_ -= step;
        alpha = fallingValue_;
        if (fallingValue_ <= minAlpha) {
            fallingValue_ = maxAlpha;
            falling_ = false;
        }
    }
    ql::Color c = base_;
    c.a = alpha;
    label_->color = c;
}
