/*
 * Turns button presses into scene loads and unloads, keeping no state of its own. The pause button
 * depends on which scenes are loaded at that moment, the alert's OK on the code left in
 * PublicClass::indexAlertShop, which has to be set before the box is answered.
 */
#include "menus/PauseMenuGame.h"

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "platform/core/Engine.h"
#include "platform/files/PreferenceStore.h"

bool PauseMenuGame::PauseBlocked(const ql::Engine& engine) {
    for (const char* scene : {"PauseMenu", "NotifyBoxGame", "NotifyBoxBuySuccess", "settingMenu", "winloseMenu"})
        if (engine.IsSceneLoaded(scene)) return true;
    return false;
}

void PauseMenuGame::Pause_OnClick() {
    if (PauseBlocked(engine())) return;
    engine().LoadScene("PauseMenu", ql::LoadSceneMode::Additive);
}

void PauseMenuGame::BackToMainMenu() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }

void PauseMenuGame::PressOkBuySuccess() {
    const int code = PublicClass::indexAlertShop;
    switch (code) {
        // Codes 3 and 4 load with Single, which replaces the open scenes, the alert box among
        // them, so they need no CloseAlert. Codes 5 and 10 load additively and have to unload the
        // box themselves.
        case 3:
            engine().LoadScene("ChoseCharacter", ql::LoadSceneMode::Single);
            return;
        case 4:
            ql::PreferenceStore::SetInt(PrefKeys::IndexChooseHero, -1);
            engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
            return;
        case 5:
            ql::PreferenceStore::SetInt(PrefKeys::IndexChooseHero, -1);
            // The page is stored before the shop is loaded, so it is already in place when the
            // shop's scripts start.
            ql::PreferenceStore::SetInt(PrefKeys::indexPanel, 3);
            engine().LoadScene("shopMenu", ql::LoadSceneMode::Additive);
            CloseAlert();
            return;
        case 10:
            if (!engine().IsSceneLoaded("UpgradeMenu")) engine().LoadScene("UpgradeMenu", ql::LoadSceneMode::Additive);
            CloseAlert();
            return;
        default:
            if (code > 0) CloseAlert();
            return;
    }
}

void PauseMenuGame::CloseAlert() { engine().UnloadScene("NotifyBoxBuySuccess"); }

const ql::OperationTable* PauseMenuGame::Operations() const {
    static const auto table = ql::OperationTable::Of<PauseMenuGame>({{"Pause_OnClick", &PauseMenuGame::Pause_OnClick},
                                                                     {"BackToMainMenu", &PauseMenuGame::BackToMainMenu},
                                                                     {"PressOkBuySuccess", &PauseMenuGame::PressOkBuySuccess}});
    return &table;
}
