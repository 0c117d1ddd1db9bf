/*
 * Handles the two buttons of the level choice, one leaving for the hub and one laying the energy
 * exchange over this screen.
 */
#include "menus/ChooseCompaingControll.h"

#include "data/PublicClass.h"
#include "menus/ScreenRoute.h"
#include "platform/core/Engine.h"

void ChooseCompaingControll::Back_OnClick() { ScreenRoute::OpenAlone(engine(), "MainMenu", true); }

void ChooseCompaingControll::BuyEnergy_OnClick() {
    const ql::Scene* active = engine().ActiveScene();
    // Stored before the overlay opens, so it names the scene underneath; it is empty without an
    // active scene.
    PublicClass::ScenePrev = active ? active->name() : std::string();
    ScreenRoute::OpenOverlay(engine(), "BuyEnergy");
}

const ql::OperationTable* ChooseCompaingControll::Operations() const {
    using C = ChooseCompaingControll;
    static const auto table = ql::OperationTable::Of<C>({
        {"Back_OnClick", &C::Back_OnClick},
        {"BuyEnergy_OnClick", &C::BuyEnergy_OnClick},
    });
    return &table;
}
