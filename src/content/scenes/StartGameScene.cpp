/*
 * Builds the title screen in layers, from the painted backdrop up to the message box about saved
 * files. A clear full-screen button sends taps to TapToPlay, and the decoration that could lie in
 * their way is taken out of hit testing. The crest is painted by code each time it is drawn and
 * pulses with the clock. SaveNotice gets its panel and message text by pointer, and its box is
 * added last so that it covers the tap button.
 */
#include <cmath>

#include "content/art/Landscape.h"
#include "content/audio/MenuMusic.h"
#include "content/scenes/LaunchScenes.h"
#include "content/ui/Pulse.h"
#include "content/ui/UiKit.h"
#include "menus/SaveNotice.h"
#include "menus/TapToPlay.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// A golden quill crossed with a sword: the game's crest.
void PaintCrest(ql::Painter& p, const ql::Rect& r, ql::Color tint) {
    const ql::Vec2 c = r.Center();
    // Coordinates in this function are written for a box 200 high and scaled by s. The title
    // screen gives the crest exactly 200, so there s is 1.
    const float s = r.h / 200.f;
    // The sine is mapped to 0 to 1, so the halo's alpha moves between 0.30 and 0.42, with one
    // cycle in about 4.8 seconds.
    const float glow = 0.5f + 0.5f * std::sin(static_cast<float>(ql::Time::unscaledTime()) * 1.3f);
    p.Ellipse(c, {130.f * s, 130.f * s}, ql::Color::Hex(0xFFD27A, 0.30f + 0.12f * glow) * tint, ql::Color::Hex(0xFFD27A, 0.f) * tint, 64);
    // Sword: blade, guard, grip, pommel (drawn rotated by hand along a diagonal).
    auto rot = [&](ql::Vec2 v, float deg) {
        // Rotates a point about the crest's centre, then moves it there. With y growing downwards,
        // a positive angle turns clockwise. The blade tip (0, -88) at -35 degrees lands near (-50,
        // -72), up and to the left, while the quill at +35 leans right.
        float a = deg * 3.14159265f / 180.f;
        return ql::Vec2{c.x + v.x * std::cos(a) - v.y * std::sin(a), c.y + v.x * std::sin(a) + v.y * std::cos(a)};
    };
    const float sd = -35.f;
    ql::Vec2 blade[4] = {rot({-7 * s, -70 * s}, sd), rot({7 * s, -70 * s}, sd), rot({4 * s, 62 * s}, sd), rot({-4 * s, 62 * s}, sd)};
    // Blade points upward: swap to have tip at top.
    ql::Vec2 bladeTip[5] = {rot({0, -88 * s}, sd), rot({8 * s, -70 * s}, sd), rot({8 * s, 40 * s}, sd), rot({-8 * s, 40 * s}, sd),
                            rot({-8 * s, -70 * s}, sd)};
    (void)blade;
    p.Polygon(bladeTip, ql::Color::Hex(0xE9F1FF) * tint, ql::Color::Hex(0x8EA3C7) * tint);
    p.Line(rot({0, -80 * s}, sd), rot({0, 38 * s}, sd), 2.f * s, ql::Color::Hex(0xFFFFFF, 0.7f) * tint);
    p.Capsule(rot({-30 * s, 44 * s}, sd), rot({30 * s, 44 * s}, sd), 6 * s, ql::Color::Hex(0xF6C453) * tint);
    p.Capsule(rot({0, 48 * s}, sd), rot({0, 74 * s}, sd), 5 * s, ql::Color::Hex(0x6B3E1F) * tint);
    p.Circle(rot({0, 80 * s}, sd), 8 * s, ql::Color::Hex(0xF6C453) * tint);
    // Quill: a feather along the other diagonal.
    const float qd = 35.f;
    // The outline goes down the right edge and back up the left one, which gives the polygon a
    // single closed loop.
    std::vector<ql::Vec2> vane;
    for (int i = 0; i <= 12; ++i) {
        float t = i / 12.f;
        // The half width follows a half sine, so it is zero at both ends and widest in the middle.
        // At i = 6, t is 0.5, the width is 20 and y is -10.
        float w = std::sin(t * 3.14159265f) * 20.f * s;
        vane.push_back(rot({w, (-85.f + 150.f * t) * s}, qd));
    }
    for (int i = 12; i >= 0; --i) {
        float t = i / 12.f;
        // The left side bulges 11 against 20 on the right, which makes the feather lopsided.
        // Counting i down keeps the points in order around the outline.
        float w = std::sin(t * 3.14159265f) * 11.f * s;
        vane.push_back(rot({-w, (-85.f + 150.f * t) * s}, qd));
    }
    p.Polygon(vane, ql::Color::Hex(0xFFE7A3) * tint, ql::Color::Hex(0xD9822B) * tint);
    // The shaft runs to y 85 while the vane stops at 65, so its last 20 units stick out as the
    // nib.
    p.Line(rot({0, -82 * s}, qd), rot({0, 85 * s}, qd), 2.5f * s, ql::Color::Hex(0x7A4A1C) * tint);
    for (int i = 1; i < 8; ++i) {
        // Seven barbs, from y = -53 to y = 49, each rising 10 as it goes 12 to the right.
        float y = (-70.f + i * 17.f) * s;
        p.Line(rot({0, y}, qd), rot({12 * s, y - 10 * s}, qd), 1.2f * s, ql::Color::Hex(0xC47A2A, 0.7f) * tint);
    }
}
}  // namespace

// Children are added from back to front: the tap button goes over the scenery, the hint over the
// button, and the notice over them both.
void BuildStartGameScene(ql::Engine& engine) {
    BuildMenuMusic(engine);
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");

    UiKit::Backdrop(canvas, Landscape::Mood::Dusk, 6.f);
    // A dark vignette at the top keeps the title readable.
    auto& shade = UiKit::Element(canvas, "Shade", {0.5f, 0.f}, {0, 0}, {1280, 360}).AddComponent<ql::Image>();
    shade.color = ql::Color{0.04f, 0.02f, 0.1f, 0.55f};
    shade.gradient = true;
    shade.bottomColor = ql::Color{0.04f, 0.02f, 0.1f, 0.f};
    shade.raycastTarget = false;

    auto& crest = UiKit::Element(canvas, "Crest", {0.5f, 0.f}, {0, 36}, {200, 200}).AddComponent<ql::Image>();
    // No built-in shape is wanted here, since the paint function draws the whole crest.
    crest.shape = ql::Image::Shape::None;
    crest.raycastTarget = false;
    crest.paint = PaintCrest;

    ql::GameObject& titleBox = UiKit::Element(canvas, "Title", {0.5f, 0.f}, {0, 236}, {900, 130});
    auto& title = UiKit::Label(titleBox, "TitleText", "QUILLON", 112, true, UiKit::Palette::Gold);
    title.shadow = 6.f;
    title.shadowColor = ql::Color{0.25f, 0.08f, 0.02f, 0.85f};
    ql::GameObject& subBox = UiKit::Element(canvas, "Subtitle", {0.5f, 0.f}, {0, 362}, {900, 40});
    auto& sub = UiKit::Label(subBox, "SubtitleText", "Five heroes. One realm. Endless waves.", 26, false, UiKit::Palette::Cream);
    sub.shadow = 2.f;

    // The full-screen button: the whole title screen is the tap target.
    ql::GameObject& tap = UiKit::Fill(canvas, "TapToPlay");
    auto& tapImage = tap.AddComponent<ql::Image>();
    // The image is fully clear, so it shows nothing, but its rectangle gives the button an area to
    // be tapped.
    tapImage.color = ql::Colors::Clear;
    tapImage.shape = ql::Image::Shape::Rect;
    auto& tapBehaviour = tap.AddComponent<TapToPlay>();
    auto& tapButton = tap.AddComponent<ql::Button>();
    // A scale of 1 keeps the button at its size when pressed, as shrinking a full-screen area
    // would pull its edges inwards.
    tapButton.pressedScale = 1.f;
    tapButton.AddOperation(tapBehaviour, "PressTapToPlay");

    ql::GameObject& hint = UiKit::Element(canvas, "TapHint", {0.5f, 1.f}, {0, -110}, {520, 64});
    auto& pill = hint.AddComponent<ql::Image>();
    pill.shape = ql::Image::Shape::Rounded;
    // Half of the 64 height, which makes the ends of the pill full half circles.
    pill.cornerRadius = 32;
    pill.color = ql::Color{0.08f, 0.05f, 0.16f, 0.55f};
    pill.outlineWidth = 2.f;
    pill.outlineColor = UiKit::Palette::Gold.WithAlpha(0.6f);
    // The hint lies over the full-screen button, so it must let taps through or pressing the words
    // themselves would do nothing.
    pill.raycastTarget = false;
    auto& hintText = UiKit::Label(hint, "TapText", "TAP TO PLAY", 30, true, UiKit::Palette::Cream);
    hintText.shadow = 2.f;
    hint.AddComponent<Pulse>();

    // Anchored at the bottom right corner, so negative offsets move it inwards.
    ql::GameObject& ver = UiKit::Element(canvas, "Version", {1.f, 1.f}, {-20, -16}, {300, 24});
    auto& verText = UiKit::Label(ver, "VersionText", "v0.1  ·  Tavro", 16, false, ql::Color{1, 1, 1, 0.55f}, ql::TextAlign::Right);
    (void)verText;

    // The message box about saved files, over everything (its dimmed backdrop takes the taps).
    ql::GameObject& notices = UiKit::Fill(canvas, "SaveNotice");
    // The component sits on the outer object and the visible box is a child, so the box can be
    // hidden without switching the component off.
    auto& notice = notices.AddComponent<SaveNotice>();
    ql::GameObject& panel = UiKit::Fill(notices, "SaveNoticePanel");
    auto& dim = panel.AddComponent<ql::Image>();
    dim.color = ql::Color{0.02f, 0.01f, 0.06f, 0.72f};
    dim.shape = ql::Image::Shape::Rect;
    ql::GameObject& card = UiKit::Element(panel, "SaveNoticeCard", {0.5f, 0.5f}, {0, 0}, {880, 420});
    // The palette colours are forced to full alpha so that the title screen does not show through
    // the text.
    UiKit::Panel(card, UiKit::Palette::Panel.WithAlpha(1.f), UiKit::Palette::PanelDeep.WithAlpha(1.f), 22.f);
    ql::GameObject& heading = UiKit::Element(card, "SaveNoticeTitle", {0.5f, 0.f}, {0, 22}, {800, 50});
    auto& headingText = UiKit::Label(heading, "SaveNoticeTitleText", "About your saved game", 34, true, UiKit::Palette::Gold);
    headingText.shadow = 2.f;
    ql::GameObject& body = UiKit::Element(card, "SaveNoticeText", {0.5f, 0.f}, {0, 86}, {800, 230});
    // Built empty; SaveNotice is given this label below to fill in.
    auto& bodyText = UiKit::Label(body, "SaveNoticeMessage", "", 21, false, UiKit::Palette::Cream, ql::TextAlign::Left);
    // The message has to break into lines to fit the 800 wide body, which ends at y 316, 16 above
    // the OK button.
    bodyText.wrap = true;
    auto& ok = UiKit::PillButton(card, "btnSaveNoticeOk", "OK", {0.5f, 1.f}, {0, -24}, {220, 64}, UiKit::Palette::Green,
                                 UiKit::Palette::GreenDeep);
    ok.AddOperation(notice, "PressOk");
    notice.Panel = &panel;
    notice.Message = &bodyText;
}
