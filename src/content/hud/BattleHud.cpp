/*
 * Builds the battle HUD as a tree of named elements under one canvas and wires its on-screen
 * controls to virtual buttons. BuildBattleHud creates the root and its HudInputBridge first, then
 * lets one function per screen area add its elements; the counters and the action buttons also
 * bind to that bridge. Small helpers make the repeated pieces: bars, round buttons, cooldown
 * shades, lock badges and price tags. Texts, fills and badges only get their starting states here,
 * and other code finds them by name, so a renamed element is lost to its user.
 */
#include "content/hud/BattleHud.h"

#include <string>

#include "content/hud/HudArt.h"
#include "content/hud/HudButton.h"
#include "content/hud/HudInputBridge.h"
#include "content/hud/HudJoystick.h"
#include "content/hud/HudTextPop.h"
#include "content/ui/UiKit.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using Palette = UiKit::Palette;

// Input sources of the on-screen controls (keyboard and gamepad use their own).
constexpr int kSourceStick = 10;
constexpr int kSourceAttack = 11;
constexpr int kSourceJump = 12;
constexpr int kSourceSkill1 = 13;
constexpr int kSourceSkill2 = 14;
constexpr int kSourceLuot = 15;
constexpr int kSourcePause = 16;


// Wraps a plain HudArt function as the element's paint callback. A null `fn` becomes an empty
// callback, used for pictures that get their drawing later: the portrait and the icons of Skill1
// and Skill2.
ql::Image& Art(ql::GameObject& go, void (*fn)(ql::Painter&, const ql::Rect&, ql::Color)) {
    return UiKit::Painted(go, fn ? std::function<void(ql::Painter&, const ql::Rect&, ql::Color)>(fn) : nullptr);
}

// A bar: a dark rounded trough with a gradient fill element `fillName` inside.
ql::Image& Bar(ql::GameObject& parent, const std::string& frameName, const std::string& fillName, ql::Vec2 at, ql::Vec2 offset,
               ql::Vec2 size, ql::Color top, ql::Color bottom) {
    ql::GameObject& frame = UiKit::Element(parent, frameName, at, offset, size);
    auto& trough = frame.AddComponent<ql::Image>();
    trough.shape = ql::Image::Shape::Rounded;
    // Half the height gives fully round ends. The 30 high health bar gets 15 here, and its fill, 3
    // in on each side and so 24 high, gets 12 below.
    trough.cornerRadius = size.y * 0.5f;
    trough.color = ql::Color::Hex(0x0C0A1C, 0.85f);
    trough.outlineWidth = 2.f;
    trough.outlineColor = Palette::Gold.WithAlpha(0.55f);
    trough.raycastTarget = false;
    ql::GameObject& fillGo = UiKit::Fill(frame, fillName, 3.f);
    auto& fill = fillGo.AddComponent<ql::Image>();
    fill.shape = ql::Image::Shape::Rounded;
    fill.cornerRadius = (size.y - 6.f) * 0.5f;
    fill.gradient = true;
    fill.color = top;
    fill.bottomColor = bottom;
    fill.fillMethod = ql::Image::FillMethod::Horizontal;
    // Bars start full; a caller that wants another start, such as the wave bar, sets `fillAmount`
    // on the returned image.
    fill.fillAmount = 1.f;
    fill.raycastTarget = false;
    // A gloss line across the top of the fill.
    fill.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
        // The strip scales with the fill: at 24 high it is 7.2 high with 3.6 corners, fading from
        // 28% to 5% white.
        p.RoundedRect({r.x + 4, r.y + 2, r.w - 8, r.h * 0.3f}, r.h * 0.15f, ql::Color{1, 1, 1, 0.28f} * tint, ql::Color{1, 1, 1, 0.05f} * tint);
    };
    return fill;
}

// Makes a square element placed from the parent's lower right corner, with the painted face on the
// element itself and the icon on a child inset by 17% of the size: a 156 button leaves about 103
// for its icon. Returns the button so the caller can add overlays and bind it.
HudButton& RoundButton(ql::GameObject& parent, const std::string& name, const std::string& iconName, ql::Vec2 offset, float size,
                       ql::Color rim, const char* virtualButton, int source, void (*icon)(ql::Painter&, const ql::Rect&, ql::Color)) {
    ql::GameObject& go = UiKit::Element(parent, name, {1.f, 1.f}, offset, {size, size});
    auto& face = go.AddComponent<ql::Image>();
    face.shape = ql::Image::Shape::None;  // painted below; the rectangle takes the pointer
    // `rim` is captured by value because the face is painted after this call has returned.
    face.paint = [rim](ql::Painter& p, const ql::Rect& r, ql::Color tint) { HudArt::ButtonFace(p, r, rim, tint); };
    Art(UiKit::Fill(go, iconName, size * 0.17f), icon);
    auto& button = go.AddComponent<HudButton>();
    // A std::string must not be built from a null pointer; null becomes the empty name, with which
    // HudButton ignores presses.
    button.virtualButton = virtualButton ? virtualButton : "";
    button.source = source;
    button.pressedScale = 0.92f;
    return button;
}

// The dark pie that runs down over a skill icon while it cools down.
void CooldownOverlay(ql::GameObject& button, const std::string& name) {
    auto& img = UiKit::Fill(button, name, 6.f).AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::Ellipse;
    img.color = ql::Color::Hex(0x05030D, 0.62f);
    img.fillMethod = ql::Image::FillMethod::Radial360;
    // At 0 nothing of the shade is drawn, so the skill looks ready until a cooldown writes a
    // fraction.
    img.fillAmount = 0.f;
    img.raycastTarget = false;
}

// A small lock badge at the lower right of a skill button; shown while the skill is shut.
void LockBadge(ql::GameObject& button, const std::string& name) {
    ql::GameObject& badge = UiKit::Element(button, name, {1.f, 1.f}, {4, 4}, {34, 34});
    auto& img = badge.AddComponent<ql::Image>();
    img.shape = ql::Image::Shape::Ellipse;
    img.color = Palette::Ink;
    img.outlineWidth = 2.f;
    img.outlineColor = Palette::Gold;
    // The badge lies over the button, so it must let the pointer through to it.
    img.raycastTarget = false;
    img.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
        HudArt::Lock(p, {r.x + 5, r.y + 5, r.w - 10, r.h - 10}, tint);
    };
    // Hidden at the start, so the skill looks open until other code shows the badge.
    badge.SetActive(false);
}

// Declared ahead because PriceTag uses it before its definition below.
ql::Text& HudText(ql::GameObject& parent, const std::string& name, ql::Vec2 at, ql::Vec2 offset, ql::Vec2 size, const std::string& text,
                  float fontSize, bool bold, ql::Color color, ql::TextAlign align);

// The mana a skill costs, on a small blue tag at the lower left of its button; the hero writes
// the number ("txtMpSkill1", "txtMpSkill2").
void PriceTag(ql::GameObject& button, const std::string& textName) {
    // The tag's name is derived from the text's ("txtMpSkill1Tag"), which keeps the tags of the
    // two skills apart and leaves the plain name to the text alone.
    ql::GameObject& tag = UiKit::Element(button, textName + "Tag", {0.f, 1.f}, {-8, 6}, {52, 28});
    auto& pill = tag.AddComponent<ql::Image>();
    pill.shape = ql::Image::Shape::Rounded;
    pill.cornerRadius = 14.f;
    pill.gradient = true;
    pill.color = ql::Color::Hex(0x3F8FE8);
    pill.bottomColor = ql::Color::Hex(0x1D4FA8);
    pill.outlineWidth = 2.f;
    pill.outlineColor = Palette::Ink;
    pill.raycastTarget = false;
    Art(UiKit::Element(tag, "Drop", {0.f, 0.5f}, {5, 0}, {16, 18}), HudArt::Drop);
    // The number starts empty and is right-aligned, so it grows leftwards towards the drop; this
    // small text takes a thinner shadow than HudText's 2.
    HudText(tag, textName, {1.f, 0.5f}, {-6, 0}, {30, 26}, "", 18, true, Palette::Cream, ql::TextAlign::Right).shadow = 1.f;
}

// Adds one line of text: wrapping is off, so a long value does not break into a second line. The
// returned reference lets a caller change the shadow or attach more to the object.
ql::Text& HudText(ql::GameObject& parent, const std::string& name, ql::Vec2 at, ql::Vec2 offset, ql::Vec2 size, const std::string& text,
                  float fontSize, bool bold, ql::Color color, ql::TextAlign align) {
    ql::GameObject& go = UiKit::Element(parent, name, at, offset, size);
    auto& t = go.AddComponent<ql::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.bold = bold;
    t.color = color;
    t.alignment = align;
    t.shadow = 2.f;
    t.wrap = false;
    return t;
}

// Places its parts by offsets from the panel's upper left corner. The health bar starts at 144 and
// is 282 wide, so it ends at 426, 14 short of the 440 wide panel's edge.
void BuildHeroPanel(ql::GameObject& canvas) {
    ql::GameObject& panel = UiKit::Element(canvas, "HeroPanel", {0.f, 0.f}, {14, 12}, {440, 112});
    UiKit::Panel(panel, ql::Color::Hex(0x2A2350, 0.88f), ql::Color::Hex(0x120E26, 0.9f), 22.f).raycastTarget = false;

    ql::GameObject& frame = UiKit::Element(panel, "AvatarFrame", {0.f, 0.f}, {9, 9}, {94, 94});
    auto& ring = frame.AddComponent<ql::Image>();
    ring.shape = ql::Image::Shape::Ellipse;
    ring.gradient = true;
    ring.color = ql::Color::Hex(0x4B3F8F);
    ring.bottomColor = ql::Color::Hex(0x1B1630);
    ring.outlineWidth = 4.f;
    ring.outlineColor = Palette::Gold;
    ring.raycastTarget = false;
    // The hero's portrait is painted into this one.
    Art(UiKit::Fill(frame, "AvataImage", 4.f), nullptr);

    ql::GameObject& level = UiKit::Element(panel, "LevelBadge", {0.f, 0.f}, {72, 70}, {40, 36});
    auto& badge = level.AddComponent<ql::Image>();
    badge.shape = ql::Image::Shape::Rounded;
    badge.cornerRadius = 14.f;
    badge.gradient = true;
    badge.color = Palette::Gold;
    badge.bottomColor = Palette::GoldDeep;
    badge.outlineWidth = 2.f;
    badge.outlineColor = Palette::Ink;
    badge.raycastTarget = false;
    auto& levelText = UiKit::Label(level, "LevelTxt", "1", 20, true, Palette::Ink);
    levelText.wrap = false;

    Art(UiKit::Element(panel, "HPIcon", {0.f, 0.f}, {114, 22}, {24, 24}), HudArt::Heart);
    Bar(panel, "HPBar", "HPImage", {0.f, 0.f}, {144, 18}, {282, 30}, ql::Color::Hex(0xFF7A6B), ql::Color::Hex(0xB8241F));
    Art(UiKit::Element(panel, "MPIcon", {0.f, 0.f}, {115, 64}, {22, 22}), HudArt::Drop);
    // This fill is the mana, despite its name: it stands beside the drop and is looked up as
    // "LevelProgesImage", so the odd spelling has to stay.
    Bar(panel, "MPBar", "LevelProgesImage", {0.f, 0.f}, {144, 62}, {230, 22}, ql::Color::Hex(0x7FD0FF), ql::Color::Hex(0x2B62C9));
}

void BuildLevelPanel(ql::GameObject& canvas) {
    ql::GameObject& panel = UiKit::Element(canvas, "LevelPanel", {0.5f, 0.f}, {0, 10}, {380, 112});
    HudText(panel, "txtLevel", {0.5f, 0.f}, {0, 0}, {380, 30}, "", 22, true, Palette::Gold, ql::TextAlign::Center);
    auto& wave = Bar(panel, "WavePath", "WavePathImage", {0.5f, 0.f}, {0, 34}, {320, 18}, Palette::Gold, Palette::GoldDeep);
    wave.fillAmount = 0.f;
    // The bar is centred and 320 wide, so its right end lies 160 from the middle; 176 puts the 28
    // wide flag just beyond it, from 162 to 190, the panel's own edge.
    Art(UiKit::Element(panel, "WaveFlag", {0.5f, 0.f}, {176, 28}, {28, 30}), HudArt::Flag);

    ql::GameObject& clock = UiKit::Element(panel, "Clock", {0.5f, 0.f}, {0, 60}, {132, 44});
    UiKit::Panel(clock, ql::Color::Hex(0x2A2350, 0.9f), ql::Color::Hex(0x120E26, 0.92f), 22.f).raycastTarget = false;
    auto& t = UiKit::Label(clock, "txtTimeEnd", "00:00", 28, true, Palette::Cream);
    t.shadow = 2.f;
    t.wrap = false;
}

void BuildCounters(ql::GameObject& canvas, HudInputBridge& bridge) {
    ql::GameObject& gold = UiKit::Element(canvas, "GoldPanel", {1.f, 0.f}, {-92, 18}, {200, 54});
    UiKit::Panel(gold, ql::Color::Hex(0x2A2350, 0.88f), ql::Color::Hex(0x120E26, 0.9f), 27.f).raycastTarget = false;
    Art(UiKit::Element(gold, "GoldIcon", {0.f, 0.5f}, {8, 0}, {40, 40}), HudArt::Coin);
    HudText(gold, "txtGold", {1.f, 0.5f}, {-16, 0}, {140, 40}, "0", 26, true, Palette::Gold, ql::TextAlign::Right);

    ql::GameObject& pauseGo = UiKit::Element(canvas, "btnPause", {1.f, 0.f}, {-16, 16}, {60, 60});
    // Unlike the gold panel, this background stays a pointer target, since the press has to land
    // on the button's element.
    UiKit::Panel(pauseGo, ql::Color::Hex(0x4B3F8F), ql::Color::Hex(0x1B1630), 18.f);
    Art(UiKit::Fill(pauseGo, "Image_Pause", 8.f), HudArt::Pause);
    auto& pause = pauseGo.AddComponent<HudButton>();
    pause.virtualButton = "Pause";
    pause.source = kSourcePause;
    // The name is given twice, to the button and to the bridge, and the two must match: a press
    // sets the first, and the bridge clicks on the second.
    bridge.Bind("Pause", pause);

    HudText(canvas, "TextHit", {1.f, 0.5f}, {-36, -150}, {300, 64}, "", 46, true, Palette::Gold, ql::TextAlign::Right).shadow = 4.f;
    auto& damage = HudText(canvas, "txtDamage", {0.5f, 0.5f}, {0, -170}, {320, 56}, "", 18, false, Palette::Cream, ql::TextAlign::Center);
    damage.shadow = 3.f;
    damage.gameObject().AddComponent<ql::Animator>().SetController(HudTextPop::Machine());
}

void BuildJoystick(ql::GameObject& canvas) {
    ql::GameObject& stick = UiKit::Element(canvas, "Joystick", {0.f, 1.f}, {56, -40}, {210, 210});
    auto& base = stick.AddComponent<ql::Image>();
    base.shape = ql::Image::Shape::None;  // painted below; the rectangle takes the touches
    base.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color tint) {
        const ql::Vec2 c = r.Center();
        p.Ellipse(c, {r.w * 0.5f, r.h * 0.5f}, ql::Color::Hex(0x2A2350, 0.45f) * tint, ql::Color::Hex(0x120E26, 0.6f) * tint);
        p.Arc(c, r.w * 0.46f, r.w * 0.5f, 0.f, 360.f, Palette::Gold.WithAlpha(0.5f) * tint);
        // Direction marks left and right.
        for (float dir : {-1.f, 1.f}) {
            // `dir` mirrors one formula to both sides: at 210 wide the mark's tip stands 87.6 from
            // the centre and its back 71.6, inside the ring that begins at 96.6.
            const float x = c.x + dir * r.w * 0.36f;
            const ql::Vec2 tri[3] = {{x + dir * 12.f, c.y}, {x - dir * 4.f, c.y - 13.f}, {x - dir * 4.f, c.y + 13.f}};
            p.Polygon(tri, Palette::Cream.WithAlpha(0.7f) * tint);
        }
    };
    ql::GameObject& knob = UiKit::Element(stick, "JoystickHandle", {0.5f, 0.5f}, {0, 0}, {96, 96});
    auto& k = knob.AddComponent<ql::Image>();
    k.shape = ql::Image::Shape::None;
    // Touches on the knob must reach the base beneath, where HudJoystick sits.
    k.raycastTarget = false;
    k.paint = [](ql::Painter& p, const ql::Rect& r, ql::Color tint) { HudArt::ButtonFace(p, r, Palette::Gold, tint); };
    auto& js = stick.AddComponent<HudJoystick>();
    js.source = kSourceStick;
    js.radius = 75.f;
}

void BuildActionButtons(ql::GameObject& canvas, HudInputBridge& bridge) {
    // The attack is not bound to the bridge: it holds "Attack" while pressed and gets no click
    // from there.
    RoundButton(canvas, "AttackNormalBtn", "Image_Attack_Thuong", {-44, -38}, 156, Palette::Gold, "Attack", kSourceAttack, HudArt::Blade);

    auto& jump = RoundButton(canvas, "btnJump", "Image_Jump", {-222, -30}, 108, ql::Color::Hex(0x7FD8FF), "Jump", kSourceJump, HudArt::Jump);
    bridge.Bind("Jump", jump);

    auto& luot = RoundButton(canvas, "SkillLuot", "Image_Skill_Luot", {-346, -40}, 88, ql::Color::Hex(0x7FD8FF), "SkillLuot", kSourceLuot,
                             HudArt::Dash);
    CooldownOverlay(luot.gameObject(), "ISkillLuot");
    bridge.Bind("SkillLuot", luot);

    auto& s1 = RoundButton(canvas, "Skill1", "Image_Skill_01", {-214, -160}, 100, ql::Color::Hex(0xFF9A5A), "Skill1", kSourceSkill1, nullptr);
    CooldownOverlay(s1.gameObject(), "ISkill1");
    LockBadge(s1.gameObject(), "ImageKhoa1");
    PriceTag(s1.gameObject(), "txtMpSkill1");
    bridge.Bind("Skill1", s1);

    auto& s2 = RoundButton(canvas, "Skill2", "Image_Skill_02", {-70, -214}, 100, ql::Color::Hex(0xC58BFF), "Skill2", kSourceSkill2, nullptr);
    CooldownOverlay(s2.gameObject(), "ISkill2");
    LockBadge(s2.gameObject(), "ImageKhoa2");
    PriceTag(s2.gameObject(), "txtMpSkill2");
    bridge.Bind("Skill2", s2);

    // Two further slots the game does not open yet: shown locked.
    for (auto [name, icon, offset] : {std::tuple{"Skill3", "Image_Skill_03", ql::Vec2{-448, -46}},
                                      std::tuple{"Skill4", "Image_Skill_04", ql::Vec2{-526, -46}}}) {
        // Without a virtual button these take no press and need no binding, so source 0 is never
        // sent.
        auto& b = RoundButton(canvas, name, icon, offset, 66, ql::Color::Hex(0x8A84A8), nullptr, 0, HudArt::Lock);
        b.SetInteractable(false);
    }
}
}  // namespace

ql::GameObject& BuildBattleHud(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "BattleHud", 10);
    // The bridge sits on the root and comes before the controls: the builders below bind to it,
    // and each HudButton finds it through its parents to report touches.
    auto& bridge = canvas.AddComponent<HudInputBridge>();
    BuildHeroPanel(canvas);
    BuildLevelPanel(canvas);
    BuildCounters(canvas, bridge);
    BuildJoystick(canvas);
    BuildActionButtons(canvas, bridge);
    return canvas;
}
