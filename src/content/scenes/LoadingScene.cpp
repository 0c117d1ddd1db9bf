/*
 * Builds the full-screen loader: a night landscape, the level number, a spinner, a progress bar, a
 * status line and a tip. The level number and the tip are read from PublicClass::level once, while
 * the scene is built, so the level must be set before this scene is loaded. The controller joins
 * last, when the objects it works beside exist, and receives the status text.
 */
#include "content/art/Landscape.h"
#include "content/scenes/LaunchScenes.h"
#include "content/ui/UiKit.h"
#include "data/PublicClass.h"
#include "menus/Loading.h"
#include "menus/loadScreenControll.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// The count is taken from the array where a tip is picked, so lines can be added without other
// changes.
const char* const kTips[] = {
    "Tip: a jump in the middle of a combo keeps the pressure on airborne foes.",
    "Tip: monsters hit harder on later levels - upgrade between battles.",
    "Tip: finish a level quickly; the time left pays a bonus.",
    "Tip: bosses pause before a heavy blow. Step back, then strike.",
};
}

void BuildLoadingScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");
    auto& bg = UiKit::Fill(canvas, "Background").AddComponent<ql::Image>();
    bg.shape = ql::Image::Shape::None;
    bg.raycastTarget = true;  // swallow taps while loading
    bg.color = ql::Colors::Clear;
    bg.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color) {
        // Unscaled time keeps the landscape moving whatever the game's time scale is.
        Landscape::Paint(p, r, Landscape::Mood::Night, static_cast<float>(ql::Time::unscaledTime()), 0.f);
        // A dark wash over the finished landscape, so that the texts stand out.
        p.Rect(r, ql::Color{0.02f, 0.02f, 0.08f, 0.35f});
    };

    ql::GameObject& head = UiKit::Element(canvas, "LevelName", {0.5f, 0.f}, {0, 200}, {900, 70});
    UiKit::Label(head, "LevelNameText", "Level " + std::to_string(PublicClass::level), 52, true, UiKit::Palette::Gold).shadow = 4.f;

    // The spinner: a ring with a bright head, turning.
    ql::GameObject& spin = UiKit::Element(canvas, "Spinner", {0.5f, 0.5f}, {0, 20}, {96, 96});
    auto& ring = spin.AddComponent<ql::Image>();
    ring.shape = ql::Image::Shape::None;
    ring.raycastTarget = false;
    ring.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
        const ql::Vec2 c = r.Center();
        const float outer = r.w * 0.5f, inner = r.w * 0.36f;
        // A faint full ring as the track under the bright segments.
        p.Arc(c, inner, outer, 0.f, 360.f, ql::Color{1, 1, 1, 0.12f} * tint, 48);
        // Ten segments of 20 degrees every 22 start at the top; alpha drops from 1 to 0.19, which
        // gives a head and a fading tail.
        for (int i = 0; i < 10; ++i)
            p.Arc(c, inner, outer, -90.f + i * 22.f, -90.f + i * 22.f + 20.f, UiKit::Palette::Gold.WithAlpha(1.f - i * 0.09f) * tint, 4);
    };
    spin.AddComponent<Loading>().speedRotate = 270;

    ql::GameObject& frame = UiKit::Element(canvas, "BarFrame", {0.5f, 1.f}, {0, -150}, {720, 30});
    auto& frameImg = frame.AddComponent<ql::Image>();
    frameImg.shape = ql::Image::Shape::Rounded;
    frameImg.cornerRadius = 15;
    frameImg.color = ql::Color{0, 0, 0, 0.55f};
    frameImg.outlineWidth = 2;
    frameImg.outlineColor = UiKit::Palette::Gold.WithAlpha(0.7f);
    ql::GameObject& bar = UiKit::Fill(frame, "ProcessBar", 4.f);
    auto& fill = bar.AddComponent<ql::Image>();
    fill.shape = ql::Image::Shape::Rounded;
    // The frame's radius of 15 less the inset of 4, so both corners share a centre.
    fill.cornerRadius = 11;
    fill.color = ql::Color::Hex(0xFFE08A);
    fill.gradient = true;
    fill.bottomColor = UiKit::Palette::GoldDeep;
    fill.fillMethod = ql::Image::FillMethod::Horizontal;
    // Empty at first; the horizontal fill reveals the bar as this rises towards 1.
    fill.fillAmount = 0.f;

    ql::GameObject& statusBox = UiKit::Element(canvas, "Status", {0.5f, 1.f}, {0, -100}, {720, 36});
    auto& status = UiKit::Label(statusBox, "StatusText", "", 24, true, UiKit::Palette::Cream);
    status.shadow = 2.f;

    ql::GameObject& tipBox = UiKit::Element(canvas, "Tip", {0.5f, 1.f}, {0, -40}, {1000, 40});
    // The remainder wraps round the four tips: level 1 shows the second and level 4 the first
    // again. The unsigned cast keeps the index in range even for a negative level.
    const auto tip = kTips[static_cast<size_t>(PublicClass::level) % (sizeof kTips / sizeof kTips[0])];
    UiKit::Label(tipBox, "TipText", tip, 20, false, ql::Color{1, 1, 1, 0.75f});

    auto& loader = canvas.AddComponent<loadScreenControll>();
    loader.Status = &status;
}
