/*
 * Keeps a clamped value and mirrors it in the fill image and the handle. Pointer and key input
 * both go through SetValue, which redraws the visuals and then calls the listeners, and only when
 * the clamped value differs. Which slider has the keyboard is one pointer shared by all sliders,
 * so selecting one deselects the last.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace ql {

namespace {
// Does not own the slider; OnDisable and OnDestroy clear it so that it cannot outlive the object
// it points to.
Slider* selected = nullptr;
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    return range == 0.f ? 0.f : (value_ - minValue) / range;
}

float Slider::Clamp(float v) const {
    // The ends are sorted because std::clamp needs lo <= hi, while minValue may be set above
    // maxValue.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    Refresh();
}

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    // Compared after clamping, so pushing on at an end of the range notifies nobody.
    if (next == value_) return;
    value_ = next;
    Refresh();
    auto listeners = listeners_;  // a listener may add another
    for (auto& l : listeners) l(value_);
}

void Slider::AddOperation(Component& target, std::string operation) {
    Ref<Component> ref(&target);
    listeners_.push_back([ref, operation](float v) {
        if (Component* c = ref.get())
            if (!c->CallOperation(operation, v)) Log::Warning("slider: no operation named " + operation);
    });
}

void Slider::Select() { selected = this; }
Slider* Slider::Selected() { return selected; }

void Slider::Awake() {
    // A starting value outside the range is pulled in without telling the listeners: 0 with a
    // minimum of 5 becomes 5.
    value_ = Clamp(value_);
    Refresh();
}

void Slider::OnDisable() {
    if (selected == this) selected = nullptr;
}

void Slider::OnDestroy() {
    if (selected == this) selected = nullptr;
}

void Slider::Update() {
    if (selected != this || !interactable) return;
    Input& in = engine().input();
    const float step = (maxValue - minValue) * keyStep;
    // With whole numbers over a range of 3, a step of 0.3 would round to 0 and the key would do
    // nothing, hence the minimum of 1.
    if (in.GetKeyDown(KeyCodes::Right)) SetValue(value_ + (wholeNumbers ? std::max(1.f, std::round(step)) : step));
    if (in.GetKeyDown(KeyCodes::Left)) SetValue(value_ - (wholeNumbers ? std::max(1.f, std::round(step)) : step));
    if (in.GetKeyDown(KeyCodes::Home)) SetValue(minValue);
    if (in.GetKeyDown(KeyCodes::End)) SetValue(maxValue);
}

void Slider::OnPointerDown(Vec2 position) {
    if (!interactable) return;
    Select();
    FromPointer(position);
}

void Slider::OnPointerDrag(Vec2 position) {
    if (interactable) FromPointer(position);
}

void Slider::FromPointer(Vec2 position) {
    Rect r;
    Affine toCanvas;
    if (!UISystem::Layout(gameObject(), r, toCanvas)) return;
    // The pointer in the rectangle's own space (the slider may be turned or scaled).
    const Vec2 local = toCanvas.Inverse().Apply(position);
    // With a width of 200 and an inset of 10, the track is 180 long, and a pointer 100 from the
    // left gives (100 - 10) / 180 = 0.5.
    const float from = r.x + trackInset, width = r.w - 2.f * trackInset;
    if (width <= 0.f) return;
    SetNormalizedValue(std::clamp((local.x - from) / width, 0.f, 1.f));
}

void Slider::Refresh() {
    const float t = normalizedValue();
    if (fill) {
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillAmount = t;
    }
    // Equal anchors put the handle at share t of its parent's width without stretching it.
    if (handle)
        if (auto* rect = handle->GetComponent<UIRect>()) rect->anchorMin.x = rect->anchorMax.x = t;
}

}  // namespace ql
