/*
 * Builds the mode picker panel and connects it to a MenuGame component placed on that same panel.
 * The power and countdown texts come first, because the component is handed pointers to them. The
 * component comes before the mode buttons, because they write their check images into its fields
 * and their listeners call it. The optional back button shifts the rest of the layout to the
 * right, and the component is returned to the caller.
 */
#include "content/ui/ModePickerPanel.h"

#include <string>

#include "content/ui/UiKit.h"
#include "menus/MenuGame.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// Multiplying by the tint lets the image's colour and alpha carry through to each drawn shape.
Color C(unsigned rgb, Color tint, float a = 1.f) { return Color::Hex(rgb, a) * tint; }

void PaintBolt(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    // Scaled by the height alone, so the rectangle must be wide enough: in the 34 by 44 box used
    // below, s is 22 and the bolt reaches 12.1 to each side of the centre, within the 17
    // available.
    const float s = r.h * 0.5f;
    const Vec2 bolt[6] = {{c.x + s * 0.15f, c.y - s * 0.95f}, {c.x - s * 0.55f, c.y + s * 0.12f}, {c.x - s * 0.02f, c.y + s * 0.12f},
                          {c.x - s * 0.18f, c.y + s * 0.95f}, {c.x + s * 0.55f, c.y - s * 0.15f}, {c.x + s * 0.02f, c.y - s * 0.15f}};
    p.Polygon(bolt, C(0xFFF07A, tint), C(0xF2A81D, tint));
    p.PolygonOutline(bolt, s * 0.08f, C(0x9A5A0C, tint));
}

void PaintClock(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    const float s = r.h * 0.46f;
    p.Ellipse(c, {s, s}, C(0xEEF3FF, tint), C(0xB9C6E6, tint), 32);
    p.Arc(c, s * 0.86f, s, 0.f, 360.f, C(0x323C70, tint), 32);
    // One hand points straight up, the other to the right and slightly down, since y grows
    // downward.
    p.Line(c, {c.x, c.y - s * 0.6f}, s * 0.14f, C(0x323C70, tint));
    p.Line(c, {c.x + s * 0.45f, c.y + s * 0.1f}, s * 0.14f, C(0x323C70, tint));
}

// A mode button: a pill of its own colours, the check image at its left, the label after it.
ql::Button& ModeButton(ql::GameObject& panel, const std::string& name, const std::string& imageName, const std::string& label,
                       Vec2 offset, Color top, Color bottom, ql::Image*& image) {
    auto& button = UiKit::PillButton(panel, name, label, {0.f, 1.f}, offset, {236.f, 66.f}, top, bottom);
    ql::GameObject& check = UiKit::Element(button.gameObject(), imageName, {0.f, 0.5f}, {16.f, 0.f}, {42.f, 42.f});
    // Hands the image back through the reference parameter. Both modes start with the unchecked
    // picture, so this function marks neither as chosen.
    image = &UiKit::Painted(check, ModePickerPanel::NotCheckPicture());
    if (auto* text = button.gameObject().FindChild("Text")) {
        auto* rect = text->GetComponent<ql::UIRect>();
        // The label first fills the button, then gives up 60 of its width and moves 26 to the
        // right. In a button 236 wide that leaves 176, centred in the room beside the check image.
        // Without a child named "Text" the step is skipped.
        rect->Fill();
        rect->sizeDelta.x = -60.f;
        rect->anchoredPosition.x = 26.f;
    }
    return button;
}
}  // namespace

// The returned painter captures nothing, so it can be stored and run long after this call.
ql::Image::Paint ModePickerPanel::CheckPicture() {
    return [](ql::Painter& p, const ql::Rect& r, Color tint) {
        const Vec2 c = r.Center();
        const float R = r.w * 0.5f;
        p.Ellipse(c, {R, R}, C(0xFFE487, tint), C(0xC98A1B, tint), 32);
        p.Arc(c, R * 0.86f, R, 0.f, 360.f, C(0x9A5A0C, tint), 32);
        const Vec2 tick[3] = {{c.x - R * 0.48f, c.y + R * 0.02f}, {c.x - R * 0.12f, c.y + R * 0.38f}, {c.x + R * 0.5f, c.y - R * 0.36f}};
        // The last argument keeps the outline open; closed, the three points would form a triangle
        // instead of a tick.
        p.PolygonOutline(tick, R * 0.22f, C(0x3A2406, tint), false);
    };
}

ql::Image::Paint ModePickerPanel::NotCheckPicture() {
    return [](ql::Painter& p, const ql::Rect& r, Color tint) {
        const Vec2 c = r.Center();
        const float R = r.w * 0.5f;
        // Uses the same outer radius as the checked picture, so switching between them does not
        // change the size of the mark. The see-through fill lets the button's colour show.
        p.Ellipse(c, {R, R}, C(0x0C0A1C, tint, 0.55f), C(0x0C0A1C, tint, 0.35f), 32);
        p.Arc(c, R * 0.82f, R, 0.f, 360.f, C(0xFFF4DC, tint, 0.75f), 32);
    };
}

MenuGame& ModePickerPanel::Build(ql::GameObject& parent, Vec2 at, Vec2 offset, ql::Text* powerReadout, bool backButton) {
    ql::GameObject& panel = UiKit::Element(parent, "ModePicker", at, offset, SizeFor(backButton));
    auto& bg = UiKit::Panel(panel, Color::Hex(0x2A2350, 0.92f), Color::Hex(0x120E26, 0.94f), 24.f);
    bg.outlineColor = P::Gold.WithAlpha(0.4f);

    // The power row: a bolt, the read-out, and the countdown to the next refill.
    const float left = backButton ? 84.f : 22.f;
    // With the back button, which covers x 14 to 66, the row starts at 84; without it, at 22.
    UiKit::Painted(UiKit::Element(panel, "PowerIcon", {0.f, 0.f}, {left, 16.f}, {34.f, 44.f}), PaintBolt);
    ql::Text* power = powerReadout;
    // A read-out supplied by the caller is used as it is and no second one is built. The picker
    // keeps the pointer, so that text has to outlive it.
    if (!power) {
        ql::GameObject& box = UiKit::Element(panel, "PowerReadout", {0.f, 0.f}, {left + 42.f, 14.f}, {170.f, 48.f});
        power = &UiKit::Label(box, "NangLuongText", "0/100", 30.f, true, P::Gold, ql::TextAlign::Left);
        power->shadow = 2.f;
        power->wrap = false;
    }
    ql::GameObject& timer = UiKit::Element(panel, "Refill", {1.f, 0.f}, {-18.f, 16.f}, {214.f, 44.f});
    auto& pill = timer.AddComponent<ql::Image>();
    pill.shape = ql::Image::Shape::Rounded;
    pill.cornerRadius = 22.f;
    pill.color = Color{0, 0, 0, 0.35f};
    pill.raycastTarget = false;
    UiKit::Painted(UiKit::Element(timer, "ClockIcon", {0.f, 0.5f}, {8.f, 0.f}, {30.f, 30.f}), PaintClock);
    ql::GameObject& caption = UiKit::Element(timer, "RefillCaption", {0.f, 0.5f}, {44.f, 0.f}, {90.f, 40.f});
    UiKit::Label(caption, "RefillCaptionText", "Refill in", 17.f, false, Color{1, 1, 1, 0.7f}, ql::TextAlign::Left).wrap = false;
    ql::GameObject& clock = UiKit::Element(timer, "Countdown", {1.f, 0.5f}, {-14.f, 0.f}, {80.f, 40.f});
    auto& countdown = UiKit::Label(clock, "TimeText", "00:00", 24.f, true, P::Cream, ql::TextAlign::Right);
    countdown.wrap = false;

    // The modes.
    auto& picker = panel.AddComponent<MenuGame>();
    picker.TimeText = &countdown;
    picker.NangLuongText = power;
    picker.ImageCheck = CheckPicture();
    picker.ImageNotCheck = NotCheckPicture();
    // The mode buttons start 8 past the back button's right edge at 66. The second is 252 further
    // on, its neighbour's width of 236 plus a gap of 16, so a change of button width must be
    // carried over here and into SizeFor.
    const float modesLeft = backButton ? 74.f : 22.f;
    // The last argument is filled in by the call: despite its name, the field ends up pointing to
    // the check image on the button, not to the button.
    auto& normal = ModeButton(panel, "PressModePlay1", "NormalModeGameBtn", "Normal", {modesLeft, -20.f}, P::Green, P::GreenDeep,
                              picker.NormalModeGameBtn);
    auto& hard = ModeButton(panel, "PressModePlay2", "HardModeGameBtn", "Hard", {modesLeft + 252.f, -20.f}, Color::Hex(0xE0645B),
                            Color::Hex(0x9E2B27), picker.HardModeGameBtn);
    // The capture refers to the component on the panel, not to a local of Build, so it stays valid
    // after the return. Mode 1 is normal, mode 2 is hard.
    normal.AddListener([&picker] { picker.PressModePlay(1); });
    hard.AddListener([&picker] { picker.PressModePlay(2); });

    if (backButton) {
        ql::GameObject& back = UiKit::Element(panel, "BackMenuGame", {0.f, 0.5f}, {14.f, 0.f}, {52.f, 148.f});
        auto& face = back.AddComponent<ql::Image>();
        face.shape = ql::Image::Shape::Rounded;
        face.cornerRadius = 18.f;
        face.gradient = true;
        face.color = Color::Hex(0x5A6AA8);
        face.bottomColor = Color::Hex(0x323C70);
        face.outlineWidth = 2.f;
        face.outlineColor = Color{1, 1, 1, 0.3f};
        // The chevron on a child of its own: the face's colour would tint it.
        UiKit::Painted(UiKit::Fill(back, "BackIcon"), [](ql::Painter& p, const ql::Rect& r, Color tint) {
            const Vec2 c = r.Center();
            const float s = r.w * 0.32f;
            // Six points trace a thick arrowhead: the tip lies at -0.8 s to the left, and the
            // third point, just right of the centre, forms the notch at the back.
            const Vec2 chevron[6] = {{c.x + s * 0.2f, c.y - s * 1.1f}, {c.x + s * 0.75f, c.y - s * 0.6f}, {c.x + s * 0.05f, c.y},
                                     {c.x + s * 0.75f, c.y + s * 0.6f}, {c.x + s * 0.2f, c.y + s * 1.1f}, {c.x - s * 0.8f, c.y}};
            p.Polygon(chevron, C(0xFFF4DC, tint));
        });
        // This action is bound by a name in a string, unlike the lambdas above, so renaming it in
        // MenuGame means changing it here too.
        back.AddComponent<ql::Button>().AddOperation(picker, "BackMenuGame");
    }
    return picker;
}
