/*
 * Lays out one settings row from left to right: icon, caption, slider, percentage. The slider
 * object takes the pointer through a clear image, while the track, fill and handle inside it are
 * only pictures that the Slider component is given to move. A listener on the slider rewrites the
 * percentage, so a caller only has to work with the returned slider.
 */
#include "content/ui/VolumeSlider.h"

#include <cmath>

#include "content/ui/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using P = UiKit::Palette;

constexpr float kRowHeight = 64.f;
constexpr float kHandle = 40.f;
}  // namespace

// Rounds to the nearest whole number instead of cutting off, so 0.999 reads "100%". The value is
// not clamped.
std::string VolumeSlider::Percent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100.f))) + "%"; }

ql::Slider& VolumeSlider::Build(ql::GameObject& parent, const std::string& name, const std::string& caption, ql::Vec2 offset,
                                float width, Icon icon) {
    ql::GameObject& row = UiKit::Element(parent, name + "Row", {0.f, 0.f}, offset, {width, kRowHeight});
    UiKit::Painted(UiKit::Element(row, name + "Icon", {0.f, 0.5f}, {0.f, 0.f}, {44.f, 44.f}), std::move(icon));
    ql::GameObject& cap = UiKit::Element(row, name + "Caption", {0.f, 0.5f}, {56.f, 0.f}, {190.f, 40.f});
    UiKit::Label(cap, name + "CaptionText", caption, 22.f, true, P::Cream, ql::TextAlign::Left).wrap = false;

    // The slider: its rectangle takes the pointer; the track, fill and handle are drawn inside.
    const float valueWidth = 78.f;
    // The caption runs from 56 to 246, which leaves a gap of 10 before the track.
    const float trackLeft = 256.f;
    // The track takes what the fixed columns leave: a row 600 wide gives 600 - 256 - 78 = 266. The
    // width must therefore be above 334.
    const float trackWidth = width - trackLeft - valueWidth;
    ql::GameObject& go = UiKit::Element(row, name, {0.f, 0.5f}, {trackLeft, 0.f}, {trackWidth, 48.f});
    auto& hit = go.AddComponent<ql::Image>();
    // Invisible, but its raycastTarget stays at the default while the track, fill and handle
    // switch theirs off, so this rectangle is the one that takes presses.
    hit.color = ql::Colors::Clear;
    ql::GameObject& trackGo = UiKit::Element(go, "Track", {0.5f, 0.5f}, {0.f, 0.f}, {trackWidth, 16.f});
    auto& track = trackGo.AddComponent<ql::Image>();
    track.shape = ql::Image::Shape::Rounded;
    track.cornerRadius = 8.f;
    track.color = Color::Hex(0x0C0A1C, 0.85f);
    track.outlineWidth = 2.f;
    track.outlineColor = P::Gold.WithAlpha(0.45f);
    track.raycastTarget = false;
    auto& fill = UiKit::Fill(trackGo, "Fill", 3.f).AddComponent<ql::Image>();
    fill.shape = ql::Image::Shape::Rounded;
    // The track's radius of 8 less the inset of 3, which keeps the two curves parallel.
    fill.cornerRadius = 5.f;
    fill.gradient = true;
    fill.color = Color::Hex(0xFFE08A);
    fill.bottomColor = P::GoldDeep;
    fill.raycastTarget = false;
    ql::GameObject& area = UiKit::Fill(go, "HandleArea");
    auto* areaRect = area.GetComponent<ql::UIRect>();
    // Makes the area narrower than the slider by one handle, so the handle stays within the ends:
    // on a track of 266 its centre travels 226.
    areaRect->sizeDelta.x = -kHandle;
    ql::GameObject& handle = UiKit::Element(area, "Handle", {0.f, 0.5f}, {0.f, 0.f}, {kHandle, kHandle});
    auto* handleRect = handle.GetComponent<ql::UIRect>();
    // Centres the handle on its anchor point, so that the anchor marks the handle's middle, not
    // its edge.
    handleRect->pivot = {0.5f, 0.5f};
    UiKit::Painted(handle, [](ql::Painter& p, const ql::Rect& r, Color tint) {
        const ql::Vec2 c = r.Center();
        const float R = r.w * 0.5f;
        // A shadow, set lower by 0.12 of the radius: 2.4 for a handle 40 wide.
        p.Circle(c + ql::Vec2{0, R * 0.12f}, R, Color::Hex(0x0B0818, 0.5f) * tint);
        p.Ellipse(c, {R, R}, Color::Hex(0xFFF4DC) * tint, Color::Hex(0xE8C98A) * tint, 32);
        p.Arc(c, R * 0.84f, R, 0.f, 360.f, Color::Hex(0x9A5A0C) * tint, 32);
        p.Circle(c, R * 0.32f, P::GoldDeep * tint);
    });

    auto& slider = go.AddComponent<ql::Slider>();
    slider.fill = &fill;
    slider.handle = &handle;
    // Half a handle at each end, matching the narrowing of the handle area; change the two
    // together or the pointer and the handle will disagree.
    slider.trackInset = kHandle * 0.5f;

    ql::GameObject& valueBox = UiKit::Element(row, name + "ValueBox", {1.f, 0.5f}, {0.f, 0.f}, {valueWidth, 40.f});
    // Filled from the slider's starting value, as the listener is added only afterwards.
    auto& value = UiKit::Label(valueBox, name + "Value", Percent(slider.value()), 24.f, true, P::Gold, ql::TextAlign::Right);
    value.wrap = false;
    ql::Text* valueText = &value;
    // Captures the pointer by value because the local names end with Build; the text object must
    // live as long as the slider can call this.
    slider.AddListener([valueText](float v) { valueText->text = Percent(v); });
    return slider;
}
