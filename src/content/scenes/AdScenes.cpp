/*
 * Builds the canvases of the house ads: an interstitial card, a banner strip and a video that is
 * drawn in code. RegisterAdTemplates hands the three builders to the scene registry under the
 * names HouseAdService holds. The interstitial and the banner each take a row from one rotating
 * promotion table, which supplies their texts, accent colour and icon painter; the video has its
 * own picture and caption. Motion is computed from the unscaled clock at each paint, so the
 * painters keep no state. The interstitial and video builders also attach the ad's component and
 * pass it the widgets it works with.
 */
#include <cmath>
#include <functional>
#include <string>

#include "content/art/Landscape.h"
#include "content/scenes/ResultScenes.h"
#include "content/ui/Pulse.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/HouseAdInterstitial.h"
#include "services/HouseAdService.h"
#include "services/HouseAdVideo.h"

// The house ads promote the game's own features. Each ad shown takes the next promotion in turn.
namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;
constexpr float kPi = 3.14159265f;

using IconPaint = void (*)(ql::Painter&, Vec2 c, float R, Color tint);

void IconHardMode(ql::Painter& p, Vec2 c, float R, Color tint) {
    // Two crossed blades over a flame.
    for (int i = 0; i < 3; ++i) {
        // Scales 1, 0.72 and 0.44 give three nested flames. Only the widths and the tip shrink;
        // the base stays at 0.75 R below the centre, so all three stand on one line. The outer
        // flame must come first or it would cover the inner ones.
        const float s = 1.f - i * 0.28f;
        const Vec2 flame[5] = {{c.x, c.y - R * 0.95f * s}, {c.x + R * 0.55f * s, c.y + R * 0.1f}, {c.x + R * 0.35f * s, c.y + R * 0.75f},
                               {c.x - R * 0.35f * s, c.y + R * 0.75f}, {c.x - R * 0.55f * s, c.y + R * 0.1f}};
        const Color col = i == 0 ? Color::Hex(0xE0524B) : i == 1 ? Color::Hex(0xF59B3A) : Color::Hex(0xFFE08A);
        p.Polygon(flame, col * tint, col * tint);
    }
    // Only the x offsets are multiplied by dir, so one set of numbers draws a blade and its mirror
    // image. The second, shorter capsule is the guard, at a right angle to the blade.
    for (float dir : {-1.f, 1.f}) {
        p.Capsule(c + Vec2{-R * 0.85f * dir, R * 0.85f}, c + Vec2{R * 0.75f * dir, -R * 0.75f}, R * 0.09f, Color::Hex(0xE9F1FF) * tint);
        p.Capsule(c + Vec2{-R * 0.62f * dir, R * 0.42f}, c + Vec2{-R * 0.3f * dir, R * 0.74f}, R * 0.1f, Color::Hex(0xF6C453) * tint);
    }
}

void IconWheel(ql::Painter& p, Vec2 c, float R, Color tint) {
    const Color cols[4] = {Color::Hex(0xF6C453), Color::Hex(0xE0524B), Color::Hex(0x4CC36B), Color::Hex(0x5B8DEF)};
    // 40 degrees a second, so a full turn takes 9 seconds. Unscaled time keeps the turn
    // independent of the game's time scale.
    const float spin = static_cast<float>(ql::Time::unscaledTime()) * 40.f;
    // Eight sectors of 45 degrees share four colours: sectors i and i + 4 match, and neighbours
    // differ even where the circle closes (sector 7 takes colour 3, sector 0 colour 0).
    for (int i = 0; i < 8; ++i) p.Arc(c, R * 0.15f, R * 0.92f, spin + i * 45.f, spin + (i + 1) * 45.f, cols[i % 4] * tint, 8);
    p.Arc(c, R * 0.92f, R, 0, 360, Color::Hex(0xFFF4DC) * tint, 48);
    p.Circle(c, R * 0.18f, Color::Hex(0xFFF4DC) * tint);
    // The pointer leaves out spin, so it stands still while the wheel turns. Its tip is at 0.8 R
    // above the centre, inside the rim, and it is painted last to lie on top.
    const Vec2 pin[3] = {{c.x - R * 0.14f, c.y - R * 1.12f}, {c.x + R * 0.14f, c.y - R * 1.12f}, {c.x, c.y - R * 0.8f}};
    p.Polygon(pin, Color::Hex(0xE0524B) * tint);
}

void IconTemple(ql::Painter& p, Vec2 c, float R, Color tint) {
    const Color stone = Color::Hex(0xE8E2F5) * tint, shade = Color::Hex(0x9C93C0) * tint;
    const Vec2 roof[3] = {{c.x - R, c.y - R * 0.35f}, {c.x, c.y - R * 0.95f}, {c.x + R, c.y - R * 0.35f}};
    p.Polygon(roof, stone, shade);
    p.Rect({c.x - R * 0.9f, c.y - R * 0.35f, R * 1.8f, R * 0.14f}, shade);
    for (int i = 0; i < 4; ++i) {
        // Column centres run from -0.7 R in steps of 0.466 R: -0.7, -0.234, 0.232 and 0.698, which
        // is near enough symmetric about the centre.
        const float x = c.x - R * 0.7f + i * R * 0.466f;
        p.RectGradient({x - R * 0.09f, c.y - R * 0.2f, R * 0.18f, R * 0.85f}, stone, shade);
    }
    p.Rect({c.x - R, c.y + R * 0.65f, R * 2.f, R * 0.18f}, stone);
    p.Circle({c.x, c.y - R * 0.58f}, R * 0.1f, Color::Hex(0xF6C453) * tint);
}

void IconGift(ql::Painter& p, Vec2 c, float R, Color tint) {
    p.RoundedRect({c.x - R * 0.8f, c.y - R * 0.2f, R * 1.6f, R}, R * 0.12f, Color::Hex(0x5FD27E) * tint, Color::Hex(0x23864A) * tint);
    p.RoundedRect({c.x - R * 0.92f, c.y - R * 0.5f, R * 1.84f, R * 0.34f}, R * 0.1f, Color::Hex(0x7BE39A) * tint,
                  Color::Hex(0x3BA862) * tint);
    // Painted after the box and the lid because it crosses both: from the lid's top at -0.5 R down
    // to the box's bottom at 0.8 R.
    p.Rect({c.x - R * 0.13f, c.y - R * 0.5f, R * 0.26f, R * 1.3f}, Color::Hex(0xF6C453) * tint);
    p.Ellipse({c.x - R * 0.32f, c.y - R * 0.68f}, {R * 0.3f, R * 0.18f}, Color::Hex(0xF6C453) * tint, Color::Hex(0xC98A1B) * tint, 20);
    p.Ellipse({c.x + R * 0.32f, c.y - R * 0.68f}, {R * 0.3f, R * 0.18f}, Color::Hex(0xF6C453) * tint, Color::Hex(0xC98A1B) * tint, 20);
}

// One promotion. The texts are plain pointers to string literals, and the icon is a plain function
// pointer, so paint callbacks can copy it cheaply.
struct Promo {
    const char* title;
    const char* tagline;
    const char* body;
    Color accent;
    IconPaint icon;
};

// The order of the rows is the order in which the promotions come up.
const Promo kPromos[] = {
    {"HARD MODE", "Twice the score for the brave.",
     "Switch to hard mode before a level and every point you earn counts double.", Color::Hex(0xE0524B), IconHardMode},
    {"LUCKY WHEEL", "Spin the wheel every day!",
     "Gold, gems and power wait on the wheel. The first spin of each day is free.", Color::Hex(0xF6C453), IconWheel},
    {"TEMPLE OF HEROES", "Five heroes. One realm.",
     "Unlock the archer, the gunner and the mage in the temple and master them all.", Color::Hex(0x5B8DEF), IconTemple},
    {"DAILY GIFTS", "Come back tomorrow!", "Eight days of gifts in a row - and the eighth is the richest of all.",
     Color::Hex(0x4CC36B), IconGift},
};
// Derived from the table, so a new row joins the rotation without a second edit.
constexpr int kPromoCount = sizeof kPromos / sizeof kPromos[0];

// The counter is shared by the interstitial and the banner: building a card, a banner and another
// card uses rows 0, 1 and 2. After row 3 it returns to 0. The reference points into the constant
// table, so it stays valid after the call.
const Promo& NextPromo() {
    static int next = 0;
    const Promo& p = kPromos[next % kPromoCount];
    next = (next + 1) % kPromoCount;
    return p;
}

ql::Image& Art(ql::GameObject& parent, const std::string& name, Vec2 at, Vec2 offset, Vec2 size,
               std::function<void(ql::Painter&, const ql::Rect&, Color)> paint) {
    return UiKit::Painted(UiKit::Element(parent, name, at, offset, size), std::move(paint));
}

// The small "Ad" tag every ad carries.
void AdTag(ql::GameObject& parent, Vec2 at, Vec2 offset) {
    ql::GameObject& tag = UiKit::Element(parent, "AdTag", at, offset, {64, 28});
    auto& img = tag.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::Rounded;
    img.cornerRadius = 8;
    img.color = Color::Hex(0xF6C453);
    // The tag takes no pointer hits, so it cannot block what lies beneath it.
    img.raycastTarget = false;
    UiKit::Label(tag, "AdTagText", "Ad", 17, true, P::Ink);
}

// A round close button with a drawn cross; the label child is optional.
ql::Button& CloseButton(ql::GameObject& parent, const std::string& name, Vec2 at, Vec2 offset, Vec2 size, const std::string& label) {
    ql::GameObject& go = UiKit::Element(parent, name, at, offset, size);
    auto& img = go.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::None;
    // Drawn whole in the paint: the image colour would tint the cross as well.
    img.paint = [label](ql::Painter& p, const ql::Rect& r, Color tint) {
        p.RoundedRect(r, r.h * 0.5f, Color{0.f, 0.f, 0.f, 0.6f} * tint, Color{0.f, 0.f, 0.f, 0.6f} * tint);
        p.RoundedRectOutline(r, r.h * 0.5f, 2.f, Color{1, 1, 1, 0.6f} * tint);
        // Half the width of the cross: a 56 pixel button gives 11.2 pixels to each side of the
        // centre.
        const float s = r.h * 0.2f;
        // Without a label the cross is centred. With one it moves to half a height from the right
        // edge: on the 140 by 44 button that is x = 118, leaving the left part to the text.
        const Vec2 c = label.empty() ? r.Center() : Vec2{r.x + r.w - r.h * 0.5f, r.y + r.h * 0.5f};
        p.Line(c + Vec2{-s, -s}, c + Vec2{s, s}, 3.f, Color{1, 1, 1, 0.95f} * tint);
        p.Line(c + Vec2{-s, s}, c + Vec2{s, -s}, 3.f, Color{1, 1, 1, 0.95f} * tint);
    };
    if (!label.empty()) {
        // The label stops short of the cross. For 140 by 44 it is 86 wide and runs from 14 to 100,
        // while the cross begins at about 109. BuildVideo finds the text by the path "Label/Text",
        // so these two names must stay in step with it.
        ql::GameObject& box = UiKit::Element(go, "Label", {0.f, 0.5f}, {14, 0}, {size.x - size.y - 10, size.y});
        UiKit::Label(box, "Text", label, 20, true, P::Cream, ql::TextAlign::Left);
    }
    return go.AddComponent<ql::Button>();
}

ql::GameObject& BuildInterstitial(ql::Engine& engine) {
    // Taking the promotion here moves the rotation on with every build.
    const Promo& promo = NextPromo();
    ql::GameObject& canvas = ql::Canvas::Create(engine, "HouseAdInterstitial", 1000);
    auto& backdrop = UiKit::Fill(canvas, "Backdrop").AddComponent<ql::Image>();
    backdrop.color = Color{0.01f, 0.01f, 0.04f, 0.88f};

    ql::GameObject& card = UiKit::Element(canvas, "AdCard", {0.5f, 0.5f}, {0, 0}, {1040, 600});
    UiKit::Panel(card, Color::Hex(0x2E2658), Color::Hex(0x120E28), 32.f).outlineColor = promo.accent.WithAlpha(0.7f);

    // The art half: the feature's emblem on a glowing field.
    const Color accent = promo.accent;
    // The paint callback runs after this function has returned, so it gets copies of the accent
    // and the icon and no reference to a local.
    const IconPaint icon = promo.icon;
    Art(card, "AdArt", {0.f, 0.5f}, {30, 0}, {470, 540}, [accent, icon](ql::Painter& p, const ql::Rect& r, Color tint) {
        p.RoundedRect(r, 24.f, accent.WithAlpha(0.35f) * tint, Color::Hex(0x120E28, 0.9f) * tint);
        const Vec2 c = r.Center();
        const float t = static_cast<float>(ql::Time::unscaledTime());
        for (int i = 0; i < 12; ++i) {
            // Twelve rays, one every 30 degrees and each 12 degrees wide, turning 10 degrees a
            // second. The angles are converted to radians for cos and sin; the alpha falls from
            // 0.3 at the centre to 0 at the outer end.
            const float a0 = (t * 10.f + i * 30.f) * kPi / 180.f, a1 = a0 + 12.f * kPi / 180.f;
            p.AddTriangle(c, accent.WithAlpha(0.3f) * tint, c + Vec2{std::cos(a0), std::sin(a0)} * 320.f, accent.WithAlpha(0.f) * tint,
                          c + Vec2{std::cos(a1), std::sin(a1)} * 320.f, accent.WithAlpha(0.f) * tint);
        }
        // The glow and the icon use the same offset of up to 6 pixels either way, so they float as
        // one.
        const float bob = std::sin(t * 2.f) * 6.f;
        p.Ellipse(c + Vec2{0, bob}, {170, 170}, Color{1, 1, 1, 0.12f} * tint, Color{1, 1, 1, 0.f} * tint, 48);
        icon(p, c + Vec2{0, bob}, 130.f, tint);
    });

    // The text column hangs from the right edge: on the 1040 wide card it covers 520 to 1000,
    // while the art covers 30 to 500. Widening either one means checking the 20 pixel gap.
    ql::GameObject& title = UiKit::Element(card, "AdTitle", {1.f, 0.f}, {-40, 110}, {480, 70});
    auto& tt = UiKit::Label(title, "AdTitleText", promo.title, 50, true, promo.accent, ql::TextAlign::Left);
    tt.shadow = 3.f;
    ql::GameObject& tag = UiKit::Element(card, "AdTagline", {1.f, 0.f}, {-40, 190}, {480, 44});
    UiKit::Label(tag, "AdTaglineText", promo.tagline, 28, true, P::Cream, ql::TextAlign::Left);
    ql::GameObject& body = UiKit::Element(card, "AdBody", {1.f, 0.f}, {-40, 250}, {480, 120});
    UiKit::Label(body, "AdBodyText", promo.body, 22, false, Color::Hex(0xD9D0F0), ql::TextAlign::Left);
    ql::GameObject& brand = UiKit::Element(card, "AdBrand", {1.f, 1.f}, {-40, -40}, {480, 40});
    UiKit::Label(brand, "AdBrandText", "Quillon - by Tavro", 20, false, Color{1, 1, 1, 0.55f}, ql::TextAlign::Left);
    AdTag(card, {0.f, 0.f}, {44, 40});

    ql::GameObject& countdown = UiKit::Element(canvas, "AdCountdown", {1.f, 0.f}, {-110, 24}, {220, 36});
    auto& cd = UiKit::Label(countdown, "AdCountdownText", "", 18, false, Color{1, 1, 1, 0.7f}, ql::TextAlign::Right);

    // The component is added before the button is wired, because AddOperation needs the object
    // whose "Close" it will call.
    auto& ad = canvas.AddComponent<HouseAdInterstitial>();
    auto& close = CloseButton(canvas, "AdClose", {1.f, 0.f}, {-30, 20}, {56, 56}, "");
    close.AddOperation(ad, "Close");
    ad.CloseButton = &close.gameObject();
    ad.Countdown = &cd;
    // Starts hidden, so the ad cannot be closed by this button until it is activated. The
    // component keeps a pointer to it for that reason, as it does to the countdown text, which
    // starts empty.
    close.gameObject().SetActive(false);
    return canvas;
}

ql::GameObject& BuildBanner(ql::Engine& engine) {
    const Promo& promo = NextPromo();
    ql::GameObject& canvas = ql::Canvas::Create(engine, "HouseAdBanner", 900);
    ql::GameObject& strip = UiKit::Element(canvas, "Strip", {0.5f, 0.f}, {0, 0}, {640, 64});
    auto& bg = strip.AddComponent<ql::Image>();
    bg.shape = ql::Image::Shape::Rounded;
    bg.cornerRadius = 12.f;
    bg.color = Color::Hex(0x2E2658, 0.96f);
    bg.gradient = true;
    bg.bottomColor = Color::Hex(0x171331, 0.96f);
    bg.outlineWidth = 2.f;
    bg.outlineColor = promo.accent.WithAlpha(0.8f);
    const IconPaint icon = promo.icon;
    // The radius is 0.42 of the box width and not half, because the wheel's pointer reaches 1.12
    // R: 0.42 * 1.12 is about 0.47, which still lies inside the box.
    Art(strip, "BannerIcon", {0.f, 0.5f}, {14, 0}, {48, 48},
        [icon](ql::Painter& p, const ql::Rect& r, Color tint) { icon(p, r.Center(), r.w * 0.42f, tint); });
    ql::GameObject& title = UiKit::Element(strip, "BannerTitle", {0.f, 0.f}, {76, 6}, {420, 26});
    UiKit::Label(title, "BannerTitleText", promo.title, 19, true, promo.accent, ql::TextAlign::Left);
    // The strip is 64 high: the title takes 6 to 32 from the top, and this line, hung from the
    // bottom edge, takes 32 to 58.
    ql::GameObject& line = UiKit::Element(strip, "BannerLine", {0.f, 1.f}, {76, -6}, {440, 26});
    UiKit::Label(line, "BannerLineText", promo.tagline, 17, false, P::Cream, ql::TextAlign::Left);
    AdTag(strip, {1.f, 0.5f}, {-16, 0});
    return canvas;
}

// The house video: the heroes' road, a hero running across the landscape.
void PaintVideo(ql::Painter& p, const ql::Rect& r, Color tint) {
    // The whole picture follows from this one clock value, so the painter needs no set-up and
    // holds nothing between frames.
    const float t = static_cast<float>(ql::Time::unscaledTime());
    Landscape::Paint(p, r, Landscape::Mood::Day, t, t * 160.f);
    const float ground = r.y + r.h * 0.84f;
    p.RectGradient({r.x, ground, r.w, r.h - (ground - r.y)}, Color::Hex(0x5A3E2B) * tint, Color::Hex(0x2A1A10) * tint);
    p.Rect({r.x, ground, r.w, 8.f}, Color::Hex(0x79B04A) * tint);
    // Coins rolling past.
    for (int i = 0; i < 6; ++i) {
        const float x = r.x + std::fmod(i * 260.f - t * 160.f + 4000.f, r.w + 100.f) - 50.f;
        // The absolute sine makes the coins bounce instead of float: each moves between 70 and 100
        // pixels above the ground. Adding i shifts the phase, so they do not hop together.
        const float y = ground - 70.f - std::fabs(std::sin(t * 3.f + i)) * 30.f;
        p.Circle({x, y + 3}, 14.f, Color::Hex(0x9A5A0C) * tint);
        p.Ellipse({x, y}, {14.f, 14.f}, Color::Hex(0xFFE487) * tint, Color::Hex(0xE59A1E) * tint, 20);
    }
    // The hero: cape, body, head, sword, legs swinging.
    const Vec2 hip{r.x + r.w * 0.42f, ground - 58.f - std::fabs(std::sin(t * 9.f)) * 6.f};
    // The legs use the same sine as the hip's rise. The hip is therefore highest when the stride
    // is widest and lowest when the legs pass each other, which gives two rises per cycle.
    const float swing = std::sin(t * 9.f) * 0.6f;
    const Color skin = Color::Hex(0xF2C9A0) * tint, armor = Color::Hex(0x5B8DEF) * tint, dark = Color::Hex(0x1B1630) * tint;
    // Only the upper trailing corner moves with the stride, between 34 and 46 pixels behind the
    // hip.
    const Vec2 cape[4] = {hip + Vec2{-4, -52}, hip + Vec2{-40 - swing * 10.f, -30}, hip + Vec2{-34, 6}, hip + Vec2{-6, -6}};
    p.Polygon(cape, Color::Hex(0xE0524B) * tint, Color::Hex(0x9E2F2A) * tint);
    // The two legs take opposite angles. Knee and foot drop 26 pixels each, so with the foot's
    // radius of 6 the leg reaches 58 below the hip, exactly the hip's lowest height above the
    // ground. A change to one of these numbers makes the hero sink or hover.
    for (float k : {swing, -swing}) {
        const Vec2 knee = hip + Vec2{std::sin(k) * 22.f, 26.f};
        p.Capsule(hip, knee, 7.f, dark);
        p.Capsule(knee, knee + Vec2{std::sin(k * 1.4f) * 16.f, 26.f}, 6.f, dark);
    }
    p.Capsule(hip, hip + Vec2{6, -50}, 15.f, armor);
    p.Circle(hip + Vec2{9, -72}, 15.f, skin);
    p.Capsule(hip + Vec2{2, -78}, hip + Vec2{18, -82}, 6.f, Color::Hex(0x6B3E1F) * tint);
    // The sword hand moves up and down with the stride; the blade and the guard are placed from it
    // and follow.
    const Vec2 hand = hip + Vec2{26, -36 - swing * 8.f};
    p.Capsule(hip + Vec2{8, -44}, hand, 5.f, skin);
    p.Capsule(hand, hand + Vec2{46, -30}, 4.f, Color::Hex(0xE9F1FF) * tint);
    p.Capsule(hand + Vec2{-4, 6}, hand + Vec2{6, -6}, 4.f, Color::Hex(0xF6C453) * tint);
    // Letterbox bars give the video its frame.
    p.Rect({r.x, r.y, r.w, 56.f}, Color{0, 0, 0, 0.85f} * tint);
    // The bars are painted last so that they cover the scenery.
    p.Rect({r.x, r.y + r.h - 56.f, r.w, 56.f}, Color{0, 0, 0, 0.85f} * tint);
}

ql::GameObject& BuildVideo(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "HouseAdVideo", 1000);
    auto& screen = UiKit::Fill(canvas, "VideoScreen").AddComponent<ql::Image>();
    // No shape of its own: the paint callback draws the whole screen.
    screen.shape = ql::Image::Shape::None;
    screen.paint = PaintVideo;

    // The caption, the timer and the close button are sized to lie on the 56 pixel bars: the
    // caption reaches 54 pixels up from the bottom, the other two 50 down from the top.
    ql::GameObject& caption = UiKit::Element(canvas, "VideoCaption", {0.5f, 1.f}, {0, -2}, {900, 52});
    auto& cap = UiKit::Label(caption, "VideoCaptionText", "Quillon - five heroes, endless waves", 26, true, P::Cream);
    cap.shadow = 3.f;
    AdTag(canvas, {0.f, 0.f}, {24, 14});

    // The countdown: a ring that fills as the video plays, with the seconds left inside.
    ql::GameObject& ringBox = UiKit::Element(canvas, "VideoTimer", {0.f, 0.f}, {100, 6}, {44, 44});
    auto& ringBack = ringBox.AddComponent<ql::Image>();
    ringBack.shape = ql::Image::Shape::Ellipse;
    ringBack.color = Color{1, 1, 1, 0.18f};
    ringBack.raycastTarget = false;
    // The ring is a filled disc with a smaller dark disc on top. The order of the children
    // matters: the gold sector first, then the hole, then the seconds, each over the one before.
    auto& ring = UiKit::Fill(ringBox, "VideoProgress").AddComponent<ql::Image>();
    ring.shape = ql::Image::Shape::Ellipse;
    ring.color = P::Gold;
    ring.fillMethod = ql::Image::FillMethod::Radial360;
    // Empty at the start; HouseAdVideo gets this image as Progress.
    ring.fillAmount = 0.f;
    ring.raycastTarget = false;
    auto& hole = UiKit::Fill(ringBox, "VideoTimerHole", 5.f).AddComponent<ql::Image>();
    hole.shape = ql::Image::Shape::Ellipse;
    hole.color = Color::Hex(0x111111);
    hole.raycastTarget = false;
    auto& seconds = UiKit::Label(ringBox, "VideoSeconds", "", 20, true, P::Cream);
    ql::GameObject& hint = UiKit::Element(canvas, "VideoHint", {0.f, 0.f}, {156, 14}, {400, 28});
    UiKit::Label(hint, "VideoHintText", "Watch to the end for your reward", 18, false, Color{1, 1, 1, 0.75f}, ql::TextAlign::Left);

    ql::GameObject& badge = UiKit::Element(canvas, "RewardBadge", {0.5f, 0.5f}, {0, -20}, {500, 150});
    UiKit::Panel(badge, Color::Hex(0x3A2F6E, 0.95f), Color::Hex(0x1E1840, 0.95f), 28.f).outlineColor = P::Gold;
    // The same gift painter as the daily gifts promotion, with a radius of 45 pixels in a box of
    // 100.
    Art(badge, "RewardIcon", {0.f, 0.5f}, {24, 0}, {100, 100},
        [](ql::Painter& p, const ql::Rect& r, Color tint) { IconGift(p, r.Center(), r.w * 0.45f, tint); });
    ql::GameObject& badgeText = UiKit::Element(badge, "RewardText", {1.f, 0.5f}, {-20, 0}, {340, 100});
    UiKit::Label(badgeText, "RewardTextLabel", "Reward earned!", 34, true, P::Gold, ql::TextAlign::Left).shadow = 2.f;
    badge.AddComponent<Pulse>().minAlpha = 0.8f;
    // Built complete but hidden; HouseAdVideo holds the pointer with which it can be shown.
    badge.SetActive(false);

    auto& video = canvas.AddComponent<HouseAdVideo>();
    auto& close = CloseButton(canvas, "VideoClose", {1.f, 0.f}, {-24, 6}, {140, 44}, "Skip");
    close.AddOperation(video, "Close");
    video.Countdown = &seconds;
    video.Progress = &ring;
    video.RewardBadge = &badge;
    // This path exists only because CloseButton got a label that is not empty. With an empty one
    // the children are not made, and there would be no text to fetch here.
    video.CloseLabel = close.gameObject().FindChild("Label/Text")->GetComponent<ql::Text>();
    return canvas;
}
}  // namespace

void RegisterAdTemplates() {
    // Only the builder is handed over here; a promotion is taken when the builder runs, not at
    // registration.
    ql::SceneRegistry::RegisterTemplate(HouseAdService::InterstitialTemplate, BuildInterstitial);
    ql::SceneRegistry::RegisterTemplate(HouseAdService::BannerTemplate, BuildBanner);
    ql::SceneRegistry::RegisterTemplate(HouseAdService::VideoTemplate, BuildVideo);
}
