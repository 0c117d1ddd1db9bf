/*
 * Builds the settings overlay: one card on which a settings panel, a contact panel and the reset
 * panel share the same area. Sliders report to settingControll, which also handles closing, while
 * SettingMenu receives the button operations and the pointers to the first two panels. Both
 * components are created before the panels, because the panel builders bind their controls to
 * them. The slider icons are drawn from shapes by two paint functions passed to the slider
 * builder.
 */
#include <cmath>

#include "content/scenes/CharacterScenes.h"
#include "content/scenes/SettingScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/UiKit.h"
#include "content/ui/VolumeSlider.h"
#include "menus/SettingMenu.h"
#include "menus/settingControll.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/Settings.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

// Shared with the panel builders, which derive their content widths from it.
constexpr Vec2 kCard{660.f, 470.f};

// Multiplying by the tint lets the caller recolour or fade an icon as a whole; a tint of all ones
// leaves the colour as given.
Color C(unsigned rgb, Color tint, float a = 1.f) { return Color::Hex(rgb, a) * tint; }

// Two beamed notes: music.
void PaintNote(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    // Offsets are fractions of half the height, so the icon scales with its rectangle. At height
    // 40, s is 20 and the left note head sits 9 left of the centre and 10 below it.
    const float s = r.h * 0.5f;
    const Color ink = C(0xF6C453, tint);
    p.Ellipse({c.x - s * 0.45f, c.y + s * 0.5f}, {s * 0.3f, s * 0.22f}, ink, ink, 20);
    p.Ellipse({c.x + s * 0.45f, c.y + s * 0.35f}, {s * 0.3f, s * 0.22f}, ink, ink, 20);
    p.Line({c.x - s * 0.18f, c.y + s * 0.5f}, {c.x - s * 0.18f, c.y - s * 0.6f}, s * 0.12f, ink);
    p.Line({c.x + s * 0.72f, c.y + s * 0.35f}, {c.x + s * 0.72f, c.y - s * 0.75f}, s * 0.12f, ink);
    // The beam slants up to the right and reaches slightly past the stem tops, 0.62 against 0.6 on
    // the left and 0.8 against 0.75 on the right, so no gap shows at the joints.
    const Vec2 beam[4] = {{c.x - s * 0.24f, c.y - s * 0.62f}, {c.x + s * 0.78f, c.y - s * 0.8f}, {c.x + s * 0.78f, c.y - s * 0.5f},
                          {c.x - s * 0.24f, c.y - s * 0.32f}};
    p.Polygon(beam, ink);
}

// A speaker with sound waves: effects.
void PaintSpeaker(ql::Painter& p, const ql::Rect& r, Color tint) {
    const Vec2 c = r.Center();
    const float s = r.h * 0.5f;
    const Color ink = C(0xF6C453, tint);
    // The outline runs along the top edge and returns along the bottom: a narrow box at the back,
    // then a cone widening to 0.75 s above and below the centre.
    const Vec2 cone[6] = {{c.x - s * 0.85f, c.y - s * 0.3f}, {c.x - s * 0.45f, c.y - s * 0.3f}, {c.x + s * 0.05f, c.y - s * 0.75f},
                          {c.x + s * 0.05f, c.y + s * 0.75f}, {c.x - s * 0.45f, c.y + s * 0.3f}, {c.x - s * 0.85f, c.y + s * 0.3f}};
    p.Polygon(cone, ink);
    // Both waves share a centre just in front of the cone and open to the right; the outer one
    // spans a slightly wider angle.
    p.Arc({c.x + s * 0.1f, c.y}, s * 0.38f, s * 0.5f, -45.f, 45.f, ink, 12);
    p.Arc({c.x + s * 0.1f, c.y}, s * 0.7f, s * 0.82f, -50.f, 50.f, ink, 14);
}

ql::GameObject& SettingsPanel(ql::GameObject& card, settingControll& control, SettingMenu& menu) {
    ql::GameObject& panel = UiKit::Fill(card, "PanelSetting");
    DialogKit::Badge(panel, "SettingBadge", DialogKit::Emblem::Gear);
    DialogKit::Heading(panel, "SettingTitle", "Settings", 58.f, 40.f);
    // Leaves 48 on each side, matching the sliders' x: 660 - 96 = 564.
    const float width = kCard.x - 96.f;
    ql::Slider& music = VolumeSlider::Build(panel, "Music", "Music", {48.f, 136.f}, width, PaintNote);
    ql::Slider& effects = VolumeSlider::Build(panel, "soundFx", "Sound effects", {48.f, 216.f}, width, PaintSpeaker);
    // Each slider is linked in both directions: a change calls the named operation, and the
    // pointers stored below let the control reach the slider itself.
    music.AddOperation(control, "MusicOnChange");
    effects.AddOperation(control, "SoundFxOnChange");
    control.Music = &music;
    control.soundFx = &effects;
    DialogKit::Divider(panel, "SettingDivider", 306.f);
    // Offsets of 130 either side of the centre, with buttons 230 wide, leave 30 between the pair.
    auto& contact = DialogKit::Action(panel, "PressShowContact", "Contact", {0.5f, 1.f}, {-130.f, -40.f}, {230.f, 66.f},
                                      DialogKit::Role::Cancel);
    auto& exit = DialogKit::Action(panel, "PressExitGame", "Quit game", {0.5f, 1.f}, {130.f, -40.f}, {230.f, 66.f},
                                   DialogKit::Role::Danger);
    contact.AddOperation(menu, "PressShowContact");
    exit.AddOperation(menu, "PressExitGame");
    return panel;
}

ql::GameObject& ContactPanel(ql::GameObject& card, SettingMenu& menu) {
    ql::GameObject& panel = UiKit::Fill(card, "PanelContact");
    DialogKit::Badge(panel, "ContactBadge", DialogKit::Emblem::Mail);
    DialogKit::Heading(panel, "ContactTitle", "Contact us", 58.f, 40.f);
    DialogKit::Message(panel, "ContactText",
                       "Quillon is made by Tavro. Questions, ideas or a bug to report? Write to us on our support page: we "
                       "read every message.",
                       120.f, {kCard.x - 110.f, 120.f}, 24.f);
    auto& more = DialogKit::Action(panel, "PressMoreGame", "More games", {0.5f, 0.f}, {-130.f, 262.f}, {230.f, 62.f},
                                   DialogKit::Role::Primary);
    auto& support = DialogKit::Action(panel, "PressLinkFB", "Support page", {0.5f, 0.f}, {130.f, 262.f}, {230.f, 62.f},
                                      DialogKit::Role::Confirm);
    DialogKit::Divider(panel, "ContactDivider", 350.f);
    auto& back = DialogKit::Action(panel, "PressCloseContact", "Back", {0.5f, 1.f}, {0.f, -30.f}, {230.f, 62.f}, DialogKit::Role::Cancel);
    more.AddOperation(menu, "PressMoreGame");
    support.AddOperation(menu, "PressLinkFB");
    back.AddOperation(menu, "PressCloseContact");
    // Settings come first, so this panel stays hidden until it is activated through the pointer
    // kept in SettingMenu.
    panel.SetActive(false);
    return panel;
}
}  // namespace

void BuildSettingMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "SettingMenuCanvas", 250);
    ql::GameObject& card = DialogKit::Card(canvas, "SettingCard", kCard, {0.f, 24.f});

    auto& control = canvas.AddComponent<settingControll>();
    auto& menu = canvas.AddComponent<SettingMenu>();
    // Both addresses are read while the scene is being built, so a changed setting is picked up
    // the next time the builder runs.
    menu.StoreLink = ql::Settings::String("storeLink");
    menu.FacebookSupport = ql::Settings::String("supportLink");
    menu.PanelSetting = &SettingsPanel(card, control, menu);
    menu.PanelContact = &ContactPanel(card, menu);
    // Attached to the card rather than to either panel, and added after them so that it covers
    // them when open.
    BuildResetPanel(card);

    // Added after the reset panel, which fills the card, so the close button lies on top and can
    // be reached while that panel is open. The back key presses this same button.
    auto& close = DialogKit::CloseButton(card, "Close");
    close.AddOperation(control, "Close");
    canvas.AddComponent<BackKey>().target = &close;
}

void RegisterSettingScenes() { ql::SceneRegistry::RegisterScene("settingMenu", BuildSettingMenuScene); }
