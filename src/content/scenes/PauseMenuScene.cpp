/*
 * Builds the pause overlay: a card with a heading, a line naming the current level, and five
 * buttons with icons drawn in code. MenuButton makes each button and hands its icon function to a
 * painted element, which calls it with a centre, a size and a tint whenever it draws. The scene
 * builder then attaches the click sound to every button, followed by an operation on the one
 * shared pauseMenuControll, named by the same string as the button. The back key is pointed at the
 * Continue button, so it takes the same route as a press.
 */
#include <cmath>
#include <functional>
#include <string>

#include "campaign/CampingControl.h"
#include "content/scenes/PauseScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/UiKit.h"
#include "data/PublicClass.h"
#include "data/holders/player.h"
#include "menus/pauseMenuControll.h"
#include "menus/soundEffectControll.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;
using Icon = std::function<void(ql::Painter&, Vec2, float, Color)>;

constexpr float kPi = 3.14159265f;

// Multiplying by the tint lets fixed icon colours follow the tint the element is drawn with; a
// white, opaque tint leaves them unchanged.
Color C(unsigned rgb, Color tint, float a = 1.f) { return Color::Hex(rgb, a) * tint; }

void PlayIcon(ql::Painter& p, Vec2 c, float s, Color tint) {
    const Vec2 tri[3] = {{c.x - s * 0.35f, c.y - s * 0.5f}, {c.x + s * 0.5f, c.y}, {c.x - s * 0.35f, c.y + s * 0.5f}};
    p.Polygon(tri, C(0xFFF4DC, tint));
}

// A circular arrow.
void RestartIcon(ql::Painter& p, Vec2 c, float s, Color tint) {
    p.Arc(c, s * 0.36f, s * 0.54f, 40.f, 330.f, C(0xFFF4DC, tint), 28);
    const float a = 40.f * kPi / 180.f;
    // The radius 0.45 is midway between the ring's 0.36 and 0.54, and the angle is the arc's 40
    // degree start, so the arrowhead sits on the end of the band. Change the arc and this point
    // must change with it.
    const Vec2 tip{c.x + s * 0.45f * std::cos(a), c.y + s * 0.45f * std::sin(a)};
    const Vec2 head[3] = {{tip.x - s * 0.3f, tip.y - s * 0.02f}, {tip.x + s * 0.22f, tip.y - s * 0.22f}, {tip.x + s * 0.08f, tip.y + s * 0.3f}};
    p.Polygon(head, C(0xFFF4DC, tint));
}

// A folded map.
void MapIcon(ql::Painter& p, Vec2 c, float s, Color tint) {
    const float w = s * 0.36f, h = s * 0.5f;
    for (int i = -1; i <= 1; ++i) {
        const float x = c.x + i * w;
        // The middle panel slants the opposite way to its neighbours, so shared edges meet: the
        // left panel's right edge and the middle panel's left edge both start at c.y - h - 0.08 *
        // s.
        const float dy = (i == 0) ? s * 0.08f : -s * 0.08f;
        const Vec2 panel[4] = {{x - w * 0.5f, c.y - h - dy}, {x + w * 0.5f, c.y - h + dy}, {x + w * 0.5f, c.y + h + dy}, {x - w * 0.5f, c.y + h - dy}};
        p.Polygon(panel, C(i == 0 ? 0xF6DDA6 : 0xFFF4DC, tint));
    }
    p.Circle({c.x + s * 0.05f, c.y - s * 0.05f}, s * 0.11f, C(0xE0524B, tint));
}

void GearIcon(ql::Painter& p, Vec2 c, float s, Color tint) {
    const int teeth = 8;
    std::vector<Vec2> rim;
    for (int i = 0; i < teeth * 4; ++i) {
        const float a = (static_cast<float>(i) / (teeth * 4)) * 2.f * kPi;
        // Each tooth takes four rim points, two on the outer radius and two on the inner, which
        // gives flat tips and flat gaps; 8 teeth make 32 points, 11.25 degrees apart.
        const float r = (i % 4 < 2) ? s * 0.55f : s * 0.4f;
        rim.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    p.Polygon(rim, C(0xFFF4DC, tint));
    p.Circle(c, s * 0.18f, C(0x323C70, tint));
}

void HomeIcon(ql::Painter& p, Vec2 c, float s, Color tint) {
    const Vec2 roof[3] = {{c.x - s * 0.6f, c.y - s * 0.02f}, {c.x, c.y - s * 0.58f}, {c.x + s * 0.6f, c.y - s * 0.02f}};
    p.Polygon(roof, C(0xFFF4DC, tint));
    p.Rect({c.x - s * 0.4f, c.y - s * 0.05f, s * 0.8f, s * 0.55f}, C(0xFFF4DC, tint));
    p.Rect({c.x - s * 0.12f, c.y + s * 0.14f, s * 0.24f, s * 0.36f}, C(0x323C70, tint));
}

// A menu button: a pill with an icon at its left and the label centred in the rest.
ql::Button& MenuButton(ql::GameObject& card, const std::string& name, const std::string& label, float y, DialogKit::Role role,
                       Icon icon, float height = 62.f) {
    const Vec2 size{400.f, height};
    auto& button = DialogKit::Action(card, name, label, {0.5f, 0.f}, {0.f, y}, size, role);
    // The icon box scales with the button and the icon again within its box: a height of 62 gives
    // a box of about 38 and an icon size of about 24.
    UiKit::Painted(UiKit::Element(button.gameObject(), "Icon", {0.f, 0.5f}, {22.f, 0.f}, {height * 0.62f, height * 0.62f}),
                   [icon](ql::Painter& p, const ql::Rect& r, Color tint) { icon(p, r.Center(), r.w * 0.62f, tint); });
    if (auto* text = button.gameObject().FindChild("Text")) {
        auto* rect = text->GetComponent<ql::UIRect>();
        rect->Fill();
        // The label is narrowed by 0.8 of the height and moved right by half of that, so the whole
        // cut falls on the icon's side. At height 62 it loses 49.6 and shifts 24.8, leaving its
        // right edge in place.
        rect->sizeDelta.x = -height * 0.8f;
        rect->anchoredPosition.x = height * 0.4f;
        text->GetComponent<ql::Text>()->fontSize = height * 0.4f;
    }
    return button;
}

// The text is composed once, while the scene is built. Level 3 in a campaign named "Forest" gives
// "Level 3  ·  Forest"; with no CampingControl instance or an empty name it is just "Level 3".
std::string LevelLine() {
    std::string line = "Level " + std::to_string(PublicClass::level);
    if (const CampingControl* level = CampingControl::InstanceCampingControl)
        if (!level->MyCamp.NameCampaing.empty()) line += "  ·  " + level->MyCamp.NameCampaing.str();
    return line;
}
}  // namespace

void BuildPauseMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "PauseMenuCanvas", 200, 0.55f);
    ql::GameObject& card = DialogKit::Card(canvas, "PauseCard", {500.f, 590.f}, {0.f, 26.f});
    DialogKit::Badge(card, "PauseBadge", DialogKit::Emblem::Pause);
    DialogKit::Heading(card, "PauseTitle", "Paused", 58.f, 40.f);
    auto& level = DialogKit::Message(card, "PauseLevel", LevelLine(), 112.f, {440.f, 30.f}, 20.f);
    level.color = Color{1, 1, 1, 0.7f};
    level.wrap = false;
    DialogKit::Divider(card, "PauseDivider", 152.f);

    // Continue is 72 tall and ends at 244, 18 above Restart. The other four are 62 tall and start
    // 76 apart, leaving gaps of 14, and the last ends at 552 within the 590 card.
    auto& resume = MenuButton(card, "Continue_OnClick", "Continue", 172.f, DialogKit::Role::Confirm, PlayIcon, 72.f);
    auto& restart = MenuButton(card, "Restart_OnClick", "Restart", 262.f, DialogKit::Role::Primary, RestartIcon);
    auto& other = MenuButton(card, "OtherLevel_OnClick", "Other level", 338.f, DialogKit::Role::Cancel, MapIcon);
    auto& settings = MenuButton(card, "Setting_OnClick", "Settings", 414.f, DialogKit::Role::Cancel, GearIcon);
    auto& home = MenuButton(card, "Main_Onclick", "Main menu", 490.f, DialogKit::Role::Cancel, HomeIcon);

    canvas.AddComponent<player>();
    auto& pause = canvas.AddComponent<pauseMenuControll>();
    // Each button clicks on the battle camera's speaker before it acts.
    auto& sounds = canvas.AddComponent<soundEffectControll>();
    for (ql::Button* b : {&resume, &restart, &other, &settings, &home})
        b->AddListener([&sounds] { sounds.PlaySound("Sounds/click"); });
    resume.AddOperation(pause, "Continue_OnClick");
    restart.AddOperation(pause, "Restart_OnClick");
    other.AddOperation(pause, "OtherLevel_OnClick");
    settings.AddOperation(pause, "Setting_OnClick");
    home.AddOperation(pause, "Main_Onclick");
    canvas.AddComponent<BackKey>().target = &resume;
}
