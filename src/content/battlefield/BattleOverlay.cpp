/*
 * Builds the battle overlay and wires its parts into the level and the camera. BuildBattleOverlay
 * makes the canvas, helpers add the elements, and the banner, trial panel, arrow and markers are
 * stored in CampingControl or CameraFollow fields so those objects can reach them later. The wave
 * markers hang under an existing WavePath object instead of the new canvas, so that bar must be
 * there first. Custom shapes are paint callbacks that multiply their colours by the image's tint.
 */
#include "content/battlefield/BattleOverlay.h"

#include <cmath>

#include "campaign/CampingControl.h"
#include "content/ui/PremiumBalance.h"
#include "content/ui/Pulse.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/CameraFollow.h"

namespace {
using Palette = UiKit::Palette;
using ql::Color;
using ql::Vec2;

/// Marker colours per hero kind: sword, bow, shield, gun, magic.
constexpr Color kKindColors[] = {Color::Hex(0xE0524B), Color::Hex(0x4CC36B), Color::Hex(0x4A90E2), Color::Hex(0xF39C34),
                                 Color::Hex(0xB072F0)};

// Shape::None leaves the drawing to the callback, and switching off raycastTarget lets taps
// through to whatever lies beneath. The image keeps the callback, so it must not capture
// references to locals.
ql::Image& Picture(ql::GameObject& go, std::function<void(ql::Painter&, const ql::Rect&, Color)> paint) {
    auto& img = go.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::None;
    img.raycastTarget = false;
    img.paint = std::move(paint);
    return img;
}

/// A marker not yet reached: a dim ring.
void EmptyMarker(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    p.Circle(c, r.w * 0.42f, Color::Hex(0x0C0A1C, 0.9f) * tint);
    p.Arc(c, r.w * 0.3f, r.w * 0.42f, 0.f, 360.f, Color{1, 1, 1, 0.35f} * tint, 24);
}

/// A reached marker in the hero kind's colour, with a star.
ql::Image::Paint KindMarker(Color kind) {
    // The colour is captured by value because the painter is kept and used long after this call
    // returns.
    return [kind](ql::Painter& p, const ql::Rect& r, Color tint) {
        const Vec2 c = r.Center();
        p.Circle(c, r.w * 0.48f, Palette::Gold * tint);
        p.Circle(c, r.w * 0.4f, kind * tint);
        Vec2 star[10];
        for (int i = 0; i < 10; ++i) {
            // Starts at -90 degrees, which points up because canvas y grows downwards, and
            // advances 36 degrees a step. Even points use the outer radius and odd ones the inner,
            // giving five tips.
            const float a = -1.5707963f + i * 0.6283185f;
            const float rad = (i % 2 ? 0.12f : 0.28f) * r.w;
            star[i] = c + Vec2{std::cos(a), std::sin(a)} * rad;
        }
        p.Polygon(star, Palette::Cream * tint);
    };
}

void BossBanner(ql::GameObject& canvas, CampingControl& level) {
    ql::GameObject& banner = UiKit::Element(canvas, "TextIsBoss", {0.5f, 0.5f}, {0, -120}, {720, 96});
    Picture(banner, [](ql::Painter& p, const ql::Rect& r, Color tint) {
        p.RoundedRect(r, 26.f, Color::Hex(0x5A0E14, 0.92f) * tint, Color::Hex(0x2A0508, 0.92f) * tint);
        p.RoundedRectOutline(r, 26.f, 3.f, Palette::Gold * tint);
        // Horns either side of the warning.
        for (float side : {-1.f, 1.f}) {
            // Side mirrors the horn: with a width of 720 the centres lie 312 pixels left and right
            // of the middle (360 - 48), and each tip leans 18 pixels outwards.
            const float x = r.Center().x + side * (r.w * 0.5f - 48.f);
            Vec2 horn[3] = {{x - 14.f, r.y + r.h * 0.7f}, {x + 14.f, r.y + r.h * 0.7f}, {x + side * 18.f, r.y + r.h * 0.18f}};
            p.Polygon(horn, Palette::Gold * tint);
        }
    });
    auto& text = UiKit::Label(banner, "BossText", "BOSS INCOMING!", 46, true, Palette::Gold);
    text.shadow = 4.f;
    auto& pulse = banner.AddComponent<Pulse>();
    // A minimum alpha of 1 leaves no room for fading, so the banner pulses in size alone and the
    // warning stays readable.
    pulse.minAlpha = 1.f;
    pulse.scaleAmount = 0.06f;
    pulse.period = 0.8f;
    // Gives the level its handle on the banner. Neither this nor the trial panel is deactivated
    // here, unlike the navigator.
    level.TextIsBoss = &banner;
}

void TrialPanel(ql::GameObject& canvas, CampingControl& level) {
    ql::GameObject& panel = UiKit::Fill(canvas, "PanelTryBuy");
    auto& dim = panel.AddComponent<ql::Image>();
    dim.color = Color{0.02f, 0.01f, 0.06f, 0.72f};  // takes the taps meant for the field below
    ql::GameObject& card = UiKit::Element(panel, "Card", {0.5f, 0.5f}, {0, 0}, {620, 340});
    UiKit::Panel(card, Palette::Panel, Palette::PanelDeep, 28.f);
    UiKit::Element(card, "TitleBox", {0.5f, 0.f}, {0, 40}, {560, 60});
    // The name must match the element created just above, because the result of FindChild is
    // dereferenced directly. The same holds for BodyBox.
    UiKit::Label(*card.FindChild("TitleBox"), "Title", "Trial over", 44, true, Palette::Gold).shadow = 3.f;
    UiKit::Element(card, "BodyBox", {0.5f, 0.f}, {0, 112}, {540, 90});
    UiKit::Label(*card.FindChild("BodyBox"), "Body", "Buy this hero to take it into battle again.", 26, false, Palette::Cream);
    auto& home = UiKit::PillButton(card, "btnHome", "Choose a hero", {0.5f, 1.f}, {0, -40}, {320, 76}, Palette::Green,
                                   Palette::GreenDeep);
    // The handler is named by a string, so renaming it on the level side means changing it here
    // too; the compiler will not notice a mismatch.
    home.AddOperation(level, "PressHome");
    level.PanelTryBuy = &panel;
}

void Navigator(ql::GameObject& canvas, CameraFollow& camera) {
    ql::GameObject& nav = UiKit::Element(canvas, "Navigator", {1.f, 0.5f}, {-30, -40}, {150, 96});
    Picture(nav, [](ql::Painter& p, const ql::Rect& r, Color tint) {
        const float y = r.Center().y;
        // Seven points trace the arrow: a shaft from 5% to 60% of the width and 34% of the height
        // thick, then a head 84% high with its tip at 98%.
        Vec2 arrow[7] = {{r.x + r.w * 0.05f, y - r.h * 0.17f}, {r.x + r.w * 0.6f, y - r.h * 0.17f}, {r.x + r.w * 0.6f, y - r.h * 0.42f},
                         {r.x + r.w * 0.98f, y},               {r.x + r.w * 0.6f, y + r.h * 0.42f}, {r.x + r.w * 0.6f, y + r.h * 0.17f},
                         {r.x + r.w * 0.05f, y + r.h * 0.17f}};
        p.Polygon(arrow, Palette::Gold * tint, Palette::GoldDeep * tint);
        p.PolygonOutline(arrow, 3.f, Palette::Ink * tint);
    });
    auto& go = UiKit::Label(nav, "NavigatorText", "GO", 30, true, Palette::Ink);
    go.alignment = ql::TextAlign::Center;
    auto& pulse = nav.AddComponent<Pulse>();
    pulse.minAlpha = 0.6f;
    pulse.scaleAmount = 0.08f;
    pulse.period = 0.9f;
    // The arrow starts hidden; the camera receives the object itself and can switch it on through
    // this field.
    nav.SetActive(false);
    camera.navigator = &nav;
}

void WaveMarkers(ql::Engine& engine, CameraFollow& camera) {
    ql::GameObject* bar = engine.Find("WavePath");
    // Without the bar there is nothing to attach to, so the camera's marker fields stay as they
    // were. The fill image below is optional as well, and the markers are built without it.
    if (!bar) return;
    if (ql::GameObject* fill = engine.Find("WavePathImage")) camera.WavePathImage = fill->GetComponent<ql::Image>();
    // Horizontal anchors along the bar: its start, 70% of the way and its end.
    const float at[3] = {0.f, 0.7f, 1.f};
    // Pointers to the camera's three separate fields let one loop create each marker and store it
    // in the right place.
    ql::Ref<ql::Image>* markers[3] = {&camera.ImageWave0, &camera.ImageWave1, &camera.ImageWave2};
    for (int i = 0; i < 3; ++i) {
        ql::GameObject& m = UiKit::Element(*bar, "ImageWave" + std::to_string(i), {at[i], 0.5f}, {0, 0}, {24, 24});
        *markers[i] = &Picture(m, EmptyMarker);
    }
    // Emptied first so that building the overlay again does not append a second set. Entries
    // follow kKindColors, so the index is the hero kind: 0 paints the sword's red, 4 the magic
    // purple.
    camera.ImageWaveTrue.clear();
    for (Color c : kKindColors) camera.ImageWaveTrue.push_back(KindMarker(c));
}

// The premium balance under the gold counter, with its own icon.
void Balance(ql::GameObject& canvas) { PremiumBalance::Build(canvas, "InfoShow", {1.f, 0.f}, {-92, 80}, 150.f); }

}  // namespace

// The returned canvas owns what is built here except the wave markers, so hiding it does not hide
// those.
ql::GameObject& BuildBattleOverlay(ql::Engine& engine, CampingControl& level, CameraFollow& camera) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "BattleOverlay", 20);
    Navigator(canvas, camera);
    Balance(canvas);
    BossBanner(canvas, level);
    TrialPanel(canvas, level);
    WaveMarkers(engine, camera);
    return canvas;
}
