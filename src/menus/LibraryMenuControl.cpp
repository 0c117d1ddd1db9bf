/*
 * Switches a screen between two panels and leads back to the main menu. Start and both page
 * buttons go through ShowPage, which sets the two panels to opposite states in one call, so they
 * cannot drift apart.
 */
#include "menus/LibraryMenuControl.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void LibraryMenuControl::Start() { PressShowMonster_Des(); }

void LibraryMenuControl::ShowPage(bool monsters) {
    // An unassigned panel is skipped and the other still switches.
    if (pMonster_Des) pMonster_Des->SetActive(monsters);
    if (pBoss_Des) pBoss_Des->SetActive(!monsters);
}

void LibraryMenuControl::PressShowMonster_Des() { ShowPage(true); }
void LibraryMenuControl::PressShowBoss_Des() { ShowPage(false); }
void LibraryMenuControl::PressBackToMainMenu() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }

const ql::OperationTable* LibraryMenuControl::Operations() const {
    using L = LibraryMenuControl;
    static const auto table = ql::OperationTable::Of<L>({
        {"PressShowMonster_Des", &L::PressShowMonster_Des},
        {"PressShowBoss_Des", &L::PressShowBoss_Des},
        {"PressBackToMainMenu", &L::PressBackToMainMenu},
    });
    return &table;
}
