/*
 * Builds the skill tree overlay: a column of skill tiles on the left and a detail area on the
 * right with an icon, texts, level pips, cost and an upgrade button. SkillMenu gets the data
 * holders, the art and pointers to the widgets it has to fill, so texts start empty and pips
 * unlit. A tile click passes the skill number to it, and the upgrade button calls its operation by
 * name. Closing goes through a separate closeOnClick component.
 */
#include <string>

#include "content/scenes/CharacterScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/DialogKit.h"
#include "content/ui/HeroArt.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/coinUpgrade.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/SkillMenu.h"
#include "menus/closeOnClick.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
using ql::Color;
using ql::Vec2;
using P = UiKit::Palette;

constexpr Vec2 kCard{900.f, 560.f};
}  // namespace

void BuildSkillMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = DialogKit::Overlay(engine, "SkillMenuCanvas", 240);
    ql::GameObject& card = DialogKit::Card(canvas, "SkillCard", kCard, {0.f, 10.f});
    auto& menu = canvas.AddComponent<SkillMenu>();
    menu.Items = &canvas.AddComponent<skill>();
    menu.coinup = &canvas.AddComponent<coinUpgrade>();
    menu.Player = &canvas.AddComponent<player>();
    auto& close = canvas.AddComponent<closeOnClick>();
    menu.ImageTrue = HeroArt::PipLit();
    menu.ImageFalse = HeroArt::PipUnlit();
    menu.ImageLock = HeroArt::Lock();
    // Icon sets are stored for five kinds, with kind k at index k - 1.
    for (int k = 1; k <= 5; ++k) menu.ImageSkillByKind[static_cast<size_t>(k - 1)] = HeroArt::SkillIcons(k);

    DialogKit::Heading(card, "SkillTitle", "Skill Tree", 40.f);
    // Four tiles are real skills; the fifth shows a lock and "Soon". It has no icon pointer in the
    // menu, yet a click on it still sends 5, so PressButtonSkill has to accept that number.
    for (int s = 1; s <= 5; ++s) {
        auto tile = MenuKit::IconTile(card, "PressButtonSkill" + std::to_string(s), s == 5 ? "Soon" : "", s == 5 ? HeroArt::Lock() : ql::Image::Paint{},
                                      {0.f, 0.f}, {50, 90.f + (s - 1) * 86.f}, 70, MenuKit::Violet, MenuKit::VioletDeep);
        if (s <= 4) menu.pSkills[static_cast<size_t>(s - 1)] = &tile.icon;
        tile.button.AddListener([&menu, s] { menu.PressButtonSkill(s); });
    }
    // The area spans 180 to 860 across and 90 to 510 down, inside the 900 by 560 card.
    ql::GameObject& right = UiKit::Element(card, "SkillDetail", {0.f, 0.f}, {180, 90}, {680, 420});
    UiKit::Panel(right, Color{1, 1, 1, 0.08f}, Color{1, 1, 1, 0.04f}, 18.f).raycastTarget = false;
    ql::GameObject& big = UiKit::Element(right, "pImageSkillRight", {0.f, 0.f}, {30, 30}, {150, 150});
    menu.pImageSkillRight = &UiKit::Painted(big, {});
    // Creates a left-aligned, empty text in the detail area and names it after its element. It
    // captures right by reference, which is fine because it is called only while this function
    // runs.
    auto label = [&right](const std::string& name, Vec2 at, Vec2 size, float font, bool bold, Color color) -> ql::Text& {
        return UiKit::Label(UiKit::Element(right, name, {0.f, 0.f}, at, size), name + "Text", "", font, bold, color, ql::TextAlign::Left);
    };
    menu.TenSkill = &label("TenSkill", {210, 30}, {440, 44}, 30, true, P::Gold);
    menu.LevelSkill = &label("LevelSkill", {210, 84}, {200, 34}, 22, true, P::Cream);
    menu.ThongTinSkill = &label("ThongTinSkill", {210, 130}, {440, 40}, 24, false, P::Cream);
    ql::GameObject& pips = UiKit::Element(right, "Level_Fill", {0.f, 0.f}, {30, 220}, {620, 56});
    // A step of 68 leaves 12 between pips 56 wide; the ninth ends at 8 * 68 + 56 = 600, within the
    // 620 wide strip.
    for (int i = 1; i <= 9; ++i) {
        ql::GameObject& pip = UiKit::Element(pips, "Skill_Level" + std::to_string(i), {0.f, 0.5f}, {(i - 1) * 68.f, 0}, {56, 56});
        // The stored image belongs to a child that fills the pip, so swapping its paint leaves the
        // pip object itself alone.
        menu.level[static_cast<size_t>(i - 1)] = &UiKit::Painted(UiKit::Fill(pip, "Skill_Level_NangCap"), HeroArt::PipUnlit());
    }
    UiKit::Painted(UiKit::Element(right, "CoinIcon", {0.f, 0.f}, {30, 318}, {40, 40}), MenuIcons::Coin);
    menu.VangCanUpSkill = &label("VangCanUpSkill", {80, 316}, {240, 44}, 28, true, P::Gold);
    UiKit::PillButton(right, "UpgradeSkill", "Upgrade", {1.f, 0.f}, {-130, 310}, {220, 60}, P::Green, P::GreenDeep)
        .AddOperation(menu, "UpgradeSkill");
    auto& x = DialogKit::CloseButton(card, "Close");
    // The scene to close is given by name, so this string must follow any renaming of the overlay.
    x.AddListener([&close] { close.OnClick("skillMenu"); });
    canvas.AddComponent<BackKey>().target = &x;
}
