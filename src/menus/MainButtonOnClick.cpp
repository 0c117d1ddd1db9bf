/*
 * Maps the hub's buttons to screens. Nearly all handlers hand a scene name and a load type to
 * ScreenRoute::PopUp and keep no state of their own; the link button goes to UrlOpener instead.
 * Operations publishes the handlers by name.
 */
#include "menus/MainButtonOnClick.h"

#include "data/PublicClass.h"
#include "menus/ScreenRoute.h"
#include "platform/core/Engine.h"
#include "platform/host/UrlOpener.h"

void MainButtonOnClick::Setting_OnClick() {
    // indexNotify is shared between screens, so a value left by an earlier one, such as the 100
    // that the character screen's delete button writes, is replaced before the settings open.
    PublicClass::indexNotify = -1;
    ScreenRoute::PopUp(engine(), "settingMenu", 0);
}

void MainButtonOnClick::Energy_OnClick() { ScreenRoute::PopUp(engine(), "BuyEnergy", 0); }
void MainButtonOnClick::Coin_OnClick() { ScreenRoute::PopUp(engine(), "BuyCoin", 0); }
void MainButtonOnClick::DailyGift_OnClick() { ScreenRoute::PopUp(engine(), "Daily", 0); }
void MainButtonOnClick::Quest_OnClick() { ScreenRoute::PopUp(engine(), "Quest", 0); }
void MainButtonOnClick::ItemReward_OnClick() { ScreenRoute::PopUp(engine(), "rewardMenu", 0); }
void MainButtonOnClick::Skill_OnClick() { ScreenRoute::PopUp(engine(), "Skill", 0); }
void MainButtonOnClick::Inventory_OnClick() { ScreenRoute::PopUp(engine(), "Inventory", 0); }
void MainButtonOnClick::Temple_OnClick() { ScreenRoute::PopUp(engine(), "Temple", 0); }
// The sole handler here that passes 1, the type that closes the hub instead of opening on top of
// it.
void MainButtonOnClick::PlayCampaing_OnClick() { ScreenRoute::PopUp(engine(), "ChooseLevelCampaing", 1); }
void MainButtonOnClick::More_OnClick() { ql::UrlOpener::Open(developerPage); }

const ql::OperationTable* MainButtonOnClick::Operations() const {
    using M = MainButtonOnClick;
    // The handlers with empty bodies are listed as well, so their names still lead to an
    // operation, one that does nothing.
    static const auto table = ql::OperationTable::Of<M>({
        {"Setting_OnClick", &M::Setting_OnClick},
        {"Energy_OnClick", &M::Energy_OnClick},
        {"Coin_OnClick", &M::Coin_OnClick},
        {"DailyGift_OnClick", &M::DailyGift_OnClick},
        {"Quest_OnClick", &M::Quest_OnClick},
        {"ItemReward_OnClick", &M::ItemReward_OnClick},
        {"Skill_OnClick", &M::Skill_OnClick},
        {"Inventory_OnClick", &M::Inventory_OnClick},
        {"Temple_OnClick", &M::Temple_OnClick},
        {"PlayCampaing_OnClick", &M::PlayCampaing_OnClick},
        {"More_OnClick", &M::More_OnClick},
        {"IAP_OnClick", &M::IAP_OnClick},
        {"FreeCoin_OnClick", &M::FreeCoin_OnClick},
        {"BaseDefense_OnClick", &M::BaseDefense_OnClick},
        {"BloodCastle_OnClick", &M::BloodCastle_OnClick},
        {"Rank_OnClick", &M::Rank_OnClick},
        {"ExitGame_OnClick", &M::ExitGame_OnClick},
    });
    return &table;
}
