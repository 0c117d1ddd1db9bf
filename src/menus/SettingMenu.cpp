/*
 * Handles the settings screen's buttons by swapping its two panels, changing scenes or opening a
 * configured address. Most handlers stand alone; the exit question also passes its details to the
 * next scene through PublicClass, so those must be set before that scene is loaded.
 */
#include "menus/SettingMenu.h"

#include "data/PublicClass.h"
#include "menus/settingControll.h"
#include "platform/core/Engine.h"
#include "platform/host/UrlOpener.h"

// The two panels are switched as a pair so that one replaces the other; a panel that isn't set is
// skipped.
void SettingMenu::PressShowContact() {
    if (PanelContact) PanelContact->SetActive(true);
    if (PanelSetting) PanelSetting->SetActive(false);
}

void SettingMenu::PressCloseContact() {
    if (PanelContact) PanelContact->SetActive(false);
    if (PanelSetting) PanelSetting->SetActive(true);
}

void SettingMenu::PressCloseSceneSetting() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }

void SettingMenu::PressExitGame() {
    // These values are shared statics, so they outlive this scene and are in place when the
    // question box opens.
    PublicClass::ScenePrev = "settingMenu";
    PublicClass::SceneNext = "StartGame";
    PublicClass::indexNotify = 101;
    settingControll::KeepReturnForExitQuestion();
    // Added on top rather than loaded alone, so the scene beneath the settings stays loaded; only
    // the settings overlay is then removed.
    engine().LoadScene("NotifyBoxGame", ql::LoadSceneMode::Additive);
    engine().UnloadScene("settingMenu");
}

void SettingMenu::PressMoreGame() { ql::UrlOpener::Open(StoreLink); }

void SettingMenu::PressLinkFB() { ql::UrlOpener::Open(FacebookSupport); }

const ql::OperationTable* SettingMenu::Operations() const {
    // One table serves every instance, as it stores member pointers only.
    static const auto table = ql::OperationTable::Of<SettingMenu>({{"PressShowContact", &SettingMenu::PressShowContact},
                                                                   {"PressCloseContact", &SettingMenu::PressCloseContact},
                                                                   {"PressCloseSceneSetting", &SettingMenu::PressCloseSceneSetting},
                                                                   {"PressExitGame", &SettingMenu::PressExitGame},
                                                                   {"PressMoreGame", &SettingMenu::PressMoreGame},
                                                                   {"PressLinkFB", &SettingMenu::PressLinkFB},
                                                                   {"PressShareMail", &SettingMenu::PressShareMail}});
    return &table;
}
