/*
 * Builds the campaign's level-picking screen on one canvas: the data holders go on first, then the
 * level map, then the controllers that work on it, and the top bar last. The map, the lock
 * controller and the balance readout share the canvas's single player component by pointer, so
 * they work from the same profile. Buttons reach the screen controller through operation names
 * given as strings.
 */
#include "content/scenes/MenuScenes.h"
#include "content/ui/BackKey.h"
#include "content/ui/EnergyMeter.h"
#include "content/ui/LevelMap.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuKit.h"
#include "content/ui/UiKit.h"
#include "data/holders/camping.h"
#include "data/holders/player.h"
#include "data/holders/saveMap.h"
#include "menus/BalanceReadout.h"
#include "menus/ChooseCompaingControll.h"
#include "menus/LoadLevelControll.h"
#include "menus/enableLevelChoose.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
using P = UiKit::Palette;

// The campaign screen's top bar, in canvas pixels.
namespace Layout {
constexpr float BackSize = 58;
constexpr float TitleX = 92;
// Each pill is 220 wide, so the power pill ends at 980 and leaves 20 pixels before the energy
// pill, which runs from 1000 to 1220.
constexpr float PowerX = 760, EnergyX = 1000;
constexpr float PillWidth = 220, PillY = 20;
}  // namespace Layout
}  // namespace

void BuildChooseLevelCampaingScene(ql::Engine& engine) {
    ql::GameObject& canvas = ql::Canvas::Create(engine, "Canvas");
    auto& profile = canvas.AddComponent<player>();
    canvas.AddComponent<saveMap>();
    engine.CreateObject("database", &canvas).AddComponent<camping>();

    const LevelMap::View map = LevelMap::Build(canvas, &profile);
    auto& list = canvas.AddComponent<LoadLevelControll>();
    list.Button = LevelMap::ButtonTemplate;
    // The controller gets the map's content object together with the template name above; it needs
    // both to know what to create and where to put it.
    list.ViewContent = &map.content;
    auto& locks = canvas.AddComponent<enableLevelChoose>();
    locks.typeMap = TypeMap::Campaing;
    locks.Player = &profile;
    auto& screen = canvas.AddComponent<ChooseCompaingControll>();

    ql::GameObject& bar = MenuKit::TopBar(canvas, LevelMap::Top);
    auto& back =
        MenuKit::RoundButton(bar, "Back_OnClick", MenuIcons::Back, {0.f, 0.5f}, {20, 0}, Layout::BackSize, MenuKit::Blue, MenuKit::BlueDeep);
    // The operation is looked up by this string, so it has to match the name the controller knows;
    // the compiler does not check it.
    back.AddOperation(screen, "Back_OnClick");
    canvas.AddComponent<BackKey>().target = &back;
    ql::GameObject& title = UiKit::Element(bar, "Title", {0.f, 0.5f}, {Layout::TitleX, 0}, {400, 50});
    auto& t = UiKit::Label(title, "TitleText", "Campaign", 34, true, P::Gold, ql::TextAlign::Left);
    t.shadow = 3.f;
    t.shadowColor = ql::Color{0.25f, 0.08f, 0.02f, 0.85f};
    auto power = MenuKit::CurrencyPill(bar, "PowerPill", MenuIcons::Power, "TextPower", {0.f, 0.f}, {Layout::PowerX, Layout::PillY},
                                       Layout::PillWidth);
    auto energy = MenuKit::CurrencyPill(bar, "EnergyPill", MenuIcons::Energy, "TextEnergy", {0.f, 0.f},
                                        {Layout::EnergyX, Layout::PillY}, Layout::PillWidth, "BuyEnergy_OnClick");
    // The energy pill was given a button name, so its plus button can be wired here; the power
    // pill is built without one.
    energy.plus->AddOperation(screen, "BuyEnergy_OnClick");
    auto& readout = canvas.AddComponent<BalanceReadout>();
    readout.Player = &profile;
    readout.TextPower = &power.value;
    // The energy pill belongs to the regeneration engine: amount of cap and the countdown under it.
    EnergyMeter::Attach(canvas, &energy.value,
                        &EnergyMeter::CountdownLabel(bar, {0.f, 0.f}, {Layout::EnergyX + 50, Layout::PillY + 44}, {Layout::PillWidth - 60, 22}));

    LevelMap::BuyPowerPanel(canvas);
}
