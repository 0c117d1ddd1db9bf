/*
 * Builds the tutorial's prompt panel under the HUD root, puts a hidden ring inside each control it
 * may point at and hands all of these to a TutorialGame component. The HUD's controls and its
 * HudInputBridge have to exist before the call, because they are looked up once, by name or type,
 * and a missing one is skipped. Afterwards touches reach the tutorial through the bridge, and
 * clicks on the rush control through its button.
 */
#include "content/hud/TutorialHud.h"

#include <string>

#include "campaign/TutorialGame.h"
#include "content/hud/HudArt.h"
#include "content/hud/HudInputBridge.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/Pulse.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
using P = UiKit::Palette;
using ql::Color;

// The first key bound to a button (or, for an axis, its two directions: "A / D").
std::string KeyOf(const ql::InputBindings& bindings, const std::string& name, bool axis) {
    // A button returns at its first match. An axis needs both signs: with A at -1 and D at 1 the
    // result is "A / D", and with either side missing it is empty.
    std::string minus, plus;
    for (const auto& k : bindings.keys) {
        if (k.button != name || k.axis != axis) continue;
        if (!axis) return k.key;
        if (k.axisValue < 0 && minus.empty()) minus = k.key;
        if (k.axisValue > 0 && plus.empty()) plus = k.key;
    }
    return axis && !minus.empty() && !plus.empty() ? minus + " / " + plus : std::string();
}

// A pulsing gold ring just outside a control.
ql::GameObject* Glow(ql::GameObject& hud, const char* control) {
    ql::GameObject* target = hud.FindDescendant(control);
    if (!target) return nullptr;
    ql::GameObject& glow = UiKit::Fill(*target, "TutorialGlow", -10.f);
    auto& ring = glow.AddComponent<ql::Image>();
    ring.shape = ql::Image::Shape::Ellipse;
    // Only the outline shows, so the control stays visible under the ring.
    ring.color = Color{0, 0, 0, 0};
    ring.outlineWidth = 6.f;
    ring.outlineColor = P::Gold;
    // The ring covers the control it belongs to, so as a raycast target it could take the touch
    // meant for that control.
    ring.raycastTarget = false;
    glow.AddComponent<Pulse>().period = 0.9f;
    glow.SetActive(false);
    return &glow;
}

// A finger pointing down: "touch the control that glows".
void PaintFinger(ql::Painter& p, const ql::Rect& r, Color tint) {
    const ql::Vec2 c = r.Center();
    const float s = r.h * 0.5f;
    const Color ink = P::Cream * tint;
    // With a picture 64 pixels high s is 32: the shaft runs from 3.2 to 38.4 below the top edge
    // and the arrowhead from 40 to 60.8.
    p.RoundedRect({c.x - s * 0.22f, r.y + s * 0.1f, s * 0.44f, s * 1.1f}, s * 0.2f, ink, ink);
    const ql::Vec2 tip[3] = {{c.x - s * 0.5f, c.y + s * 0.25f}, {c.x + s * 0.5f, c.y + s * 0.25f}, {c.x, c.y + s * 0.9f}};
    p.Polygon(tip, P::Gold * tint);
}
}  // namespace

TutorialGame& BuildTutorialPanel(ql::GameObject& hud) {
    ql::GameObject& panel = UiKit::Element(hud, "PanelTutorialGame", {0.5f, 0.f}, {0.f, 118.f}, {560.f, 92.f});
    auto& back = UiKit::Panel(panel, P::Panel, P::PanelDeep, 20.f);
    back.outlineColor = P::Gold.WithAlpha(0.6f);
    back.raycastTarget = false;  // it shows, it never takes a touch meant for the battle

    auto& tutorial = panel.AddComponent<TutorialGame>();
    tutorial.PanelTutorialGame = &panel;
    ql::GameObject& picture = UiKit::Element(panel, "ImageTutorial", {0.f, 0.5f}, {16.f, 0.f}, {64.f, 64.f});
    tutorial.ImageTutorial = &UiKit::Painted(picture, PaintFinger);
    tutorial.ImagePressMove = PaintFinger;
    tutorial.ImagePressAttack = HudArt::Blade;
    tutorial.ImagePressJump = HudArt::Jump;
    tutorial.ImagePressLuot = HudArt::Dash;
    tutorial.ImageComplete = MenuIcons::StarLit;
    tutorial.TextTutorial = &UiKit::Label(UiKit::Element(panel, "TextTutorial", {0.f, 0.f}, {96.f, 10.f}, {450.f, 44.f}), "Text",
                                          tutorial.FirstPrompt, 28.f, true, P::Cream, ql::TextAlign::Left);
    tutorial.TextKey = &UiKit::Label(UiKit::Element(panel, "TextKey", {0.f, 0.f}, {96.f, 54.f}, {450.f, 30.f}), "Text", "", 21.f,
                                     false, P::Gold, ql::TextAlign::Left);
    // It has no text yet, so it starts hidden.
    tutorial.TextKey->gameObject().SetActive(false);

    tutorial.PointJoystick = Glow(hud, "Joystick");
    tutorial.PointAttack = Glow(hud, "AttackNormalBtn");
    tutorial.PointJump = Glow(hud, "btnJump");
    tutorial.PointLuot = Glow(hud, "SkillLuot");

    // Key names are read once, here, from bindings built with empty settings; a name with no key
    // gives an empty string.
    const ql::InputBindings keys = ql::InputBindings::FromSettings({});
    tutorial.KeyMove = KeyOf(keys, "Horizontal", true);
    tutorial.KeyAttack = KeyOf(keys, "Attack", false);
    tutorial.KeyJump = KeyOf(keys, "Jump", false);
    tutorial.KeyLuot = KeyOf(keys, "SkillLuot", false);

    if (ql::GameObject* luot = hud.FindDescendant("SkillLuot"))
        if (auto* button = luot->GetComponent<ql::Button>()) button->AddOperation(tutorial, "PressBtnLuot");
    if (auto* bridge = hud.GetComponent<HudInputBridge>()) {
        // The bridge has no call to remove a listener, so this one can outlive the tutorial. The
        // Ref is checked on each touch instead of keeping a bare pointer.
        ql::Ref<TutorialGame> ref(&tutorial);
        bridge->AddTouchListener([ref](std::string_view control) {
            if (TutorialGame* t = ref.get()) t->OnControlTouched(control);
        });
    }
    return tutorial;
}
