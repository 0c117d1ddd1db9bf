/*
 * Scrolls by writing the content's anchoredPosition, which is the only record of the scroll
 * position. Dragging, the wheel, the input axis and gliding all end in Move, which clamps to the
 * range from MinPosition. The pointer methods place the content directly and build up velocity_,
 * which Update turns into a slowing glide after the release. Wheel and axis input cancel a glide.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRect.h"

namespace ql {
namespace {
// Below this speed (canvas pixels a second) a glide ends.
constexpr float kRestSpeed = 4.f;
}  // namespace

Vec2 ScrollRect::position() const {
    const UIRect* ui = content ? content->GetComponent<UIRect>() : nullptr;
    return ui ? ui->anchoredPosition : Vec2{};
}

Vec2 ScrollRect::MinPosition() const {
    const UIRect* view = gameObject().GetComponent<UIRect>();
    const UIRect* ui = content ? content->GetComponent<UIRect>() : nullptr;
    if (!view || !ui) return {};
    const Rect v = view->CanvasRect();
    const Rect c = ui->Compute({0, 0, v.w, v.h});
    // A viewport 400 wide with content 1000 wide gives -600; content 300 wide gives 0. The result
    // is never positive, which Clamp relies on for its lower bound.
    return {std::min(0.f, v.w - c.w), std::min(0.f, v.h - c.h)};
}

Vec2 ScrollRect::Clamp(Vec2 offset) const {
    const Vec2 lo = MinPosition();
    // An axis that does not scroll keeps its present offset, whatever was asked for.
    return {horizontal ? std::clamp(offset.x, lo.x, 0.f) : position().x, vertical ? std::clamp(offset.y, lo.y, 0.f) : position().y};
}

void ScrollRect::Move(Vec2 offset) {
    if (UIRect* ui = content ? content->GetComponent<UIRect>() : nullptr) ui->anchoredPosition = Clamp(offset);
}

void ScrollRect::SetPosition(Vec2 offset) {
    velocity_ = {};
    Move(offset);
}

void ScrollRect::CenterOn(Vec2 contentPoint) {
    const UIRect* view = gameObject().GetComponent<UIRect>();
    if (!view) return;
    const Rect v = view->CanvasRect();
    // In a viewport 400 wide, content point 700 asks for offset 200 - 700 = -500, which the clamp
    // then limits.
    SetPosition({v.w * 0.5f - contentPoint.x, v.h * 0.5f - contentPoint.y});
}

void ScrollRect::Update() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    Input& in = engine().input();
    Vec2 offset = position();

    const Vec2 wheel = in.wheel();
    if (wheel.x != 0.f || wheel.y != 0.f) {
        const UIRect* view = gameObject().GetComponent<UIRect>();
        if (view && view->CanvasRect().Contains(in.pointerPosition())) {
            if (horizontal && !vertical) {
                // Offsets run from 0 at the start down to negative values, so a positive wheel.y
                // moves back towards the start.
                offset.x += (wheel.y - wheel.x) * wheelStep;
            } else {
                offset.x -= wheel.x * wheelStep;
                offset.y += wheel.y * wheelStep;
            }
            velocity_ = {};
        }
    }
    if (!axis.empty()) {
        const float push = in.GetAxis(axis);
        if (push != 0.f) {
            if (horizontal) offset.x -= push * axisSpeed * dt;
            else if (vertical) offset.y -= push * axisSpeed * dt;
            velocity_ = {};
        }
    }
    // While dragging, velocity_ is only being gathered; applying it here would move the content on
    // top of the drag.
    if (!dragging_ && (velocity_.x != 0.f || velocity_.y != 0.f)) {
        offset = offset + velocity_ * dt;
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.12, a
        // speed of 1000 is 120 after one second, however many frames that took.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        if (std::hypot(velocity_.x, velocity_.y) < kRestSpeed) velocity_ = {};
    }
    Move(offset);
    // A glide stops at the ends.
    const Vec2 now = position();
    // A difference means Move clamped this axis, so only its speed is dropped and the other axis
    // may glide on.
    if (now.x != offset.x) velocity_.x = 0.f;
    if (now.y != offset.y) velocity_.y = 0.f;
}

void ScrollRect::OnPointerDown(Vec2 at) {
    dragging_ = true;
    pressAt_ = lastDragAt_ = at;
    startOffset_ = position();
    lastDragTime_ = Time::unscaledTime();
    velocity_ = {};
}

void ScrollRect::OnPointerDrag(Vec2 at) {
    if (!dragging_) return;
    const Vec2 moved = at - pressAt_;
    // Measured from the press rather than added up per event, so content held at an end picks up
    // the pointer again at the same spot.
    Move({startOffset_.x + (horizontal ? moved.x : 0.f), startOffset_.y + (vertical ? moved.y : 0.f)});
    // The glide keeps the speed of the last movements (smoothed).
    const double now = Time::unscaledTime();
    const float dt = static_cast<float>(now - lastDragTime_);
    // Two events at the same time would divide by zero. The skipped one leaves lastDragAt_ alone,
    // so its movement counts in the next sample.
    if (dt > 0.f) {
        const Vec2 v = (at - lastDragAt_) * (1.f / dt);
        velocity_ = velocity_ * 0.5f + Vec2{horizontal ? v.x : 0.f, vertical ? v.y : 0.f} * 0.5f;
        lastDragAt_ = at;
        lastDragTime_ = now;
    }
}

void ScrollRect::OnPointerUp(Vec2, bool) {
    dragging_ = false;
    // A pointer held still before letting go does not fling.
    if (Time::unscaledTime() - lastDragTime_ > 0.1) velocity_ = {};
}

}  // namespace ql
