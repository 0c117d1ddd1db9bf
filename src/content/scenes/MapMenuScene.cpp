/*
 * Builds the world map screen on one canvas and registers it, together with the campaign level
 * choice, under scene names. The builder adds the data holders first, then the map, the controller
 * that gets the map's content object, and the top bar with its back button, title and two balance
 * pills. One player holder serves the whole screen: the map, EnableMapMenu and the balance
 * read-out all get a pointer to it, so it has to exist before any of them is wired.
 */
#include "content/scenes/MenuScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/LevelMap.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/camping.h"
#include "data/holders/player.h"
#include "data/holders/saveMap.h"
#include "menus/BalanceReadout.h"
#include "menus/EnableMapMenu.h"
#include "menus/LoadLevelControll.h"
#include "menus/closeOnClick.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
using P = UiKit::Palette;

// The world map's top bar, in canvas pixels.
namespace Layout {
constexpr float CloseSize = 58;
constexpr float TitleX = 92;
// Pills are 200 wide, so the power pill runs from 820 to 1020 and the energy pill starts 30 pixels
// later; widening PillWidth past 230 makes them overlap.
constexpr float PowerX = 820, EnergyX = 1050;
constexpr float PillWidth = 200, PillY = 20;
}  // namespace Layout
}  // namespace

void BuildMapMenuScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "MapCanvas", 50);
    auto& profile = canvas.AddComponent<player>();
    canvas.AddComponent<saveMap>();
    engine.CreateObject("database", &canvas).AddComponent<camping>();

    const LevelMap::View map = LevelMap::Build(canvas, &profile);
    auto& list = canvas.AddComponent<LoadLevelControll>();
    list.Button = LevelMap::ButtonTemplate;
    list.ViewContent = &map.content;
    canvas.AddComponent<EnableMapMenu>().Player = &profile;

    ql::GameObject& bar = MenuKit::TopBar(canvas, LevelMap::Top);
    auto& close = canvas.AddComponent<closeOnClick>();
    auto& back = MenuKit::RoundButton(bar, "OnClickMapMenu", MenuIcons::Back, {0.f, 0.5f}, {20, 0}, Layout::CloseSize, MenuKit::Blue,
                                      MenuKit::BlueDeep);
    // The listener holds a reference to the closeOnClick component on the canvas, so that
    // component must live as long as the button can be pressed.
    back.AddListener([&close] { close.OnClick("MapMenu"); });
    canvas.AddComponent<BackKey>().target = &back;
    ql::GameObject& title = UiKit::Element(bar, "Title", {0.f, 0.5f}, {Layout::TitleX, 0}, {300, 50});
    auto& t = UiKit::Label(title, "TitleText", "World Map", 34, true, P::Gold, ql::TextAlign::Left);
    t.shadow = 3.f;
    t.shadowColor = ql::Color{0.25f, 0.08f, 0.02f, 0.85f};
    auto power = MenuKit::CurrencyPill(bar, "PowerPill", MenuIcons::Power, "TextPower", {0.f, 0.f}, {Layout::PowerX, Layout::PillY},
                                       Layout::PillWidth);
    auto energy = MenuKit::CurrencyPill(bar, "EnergyPill", MenuIcons::Energy, "TextEnergy", {0.f, 0.f},
                                        {Layout::EnergyX, Layout::PillY}, Layout::PillWidth);
    auto& readout = canvas.AddComponent<BalanceReadout>();
    readout.Player = &profile;
    readout.TextPower = &power.value;
    readout.TextEnergy = &energy.value;

    LevelMap::BuyPowerPanel(canvas);
}

void RegisterMenuScenes() {
    // Both scenes share the level-button template, so it is registered once here and not in either
    // builder.
    LevelMap::RegisterTemplates();
    ql::SceneRegistry::RegisterScene("MapMenu", BuildMapMenuScene);
    ql::SceneRegistry::RegisterScene("ChooseLevelCampaing", BuildChooseLevelCampaingScene);
}
