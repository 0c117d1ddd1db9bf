/*
 * Freezes the level on start and offers the ways out of the pause. Continue is the one handler
 * here that restarts time; the others leave it at 0 for the next screen to deal with. Restart,
 * other level and main menu go through Ask, which leaves the question in PublicClass and swaps
 * this overlay for the confirmation box.
 */
#include "menus/pauseMenuControll.h"

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/holders/player.h"
#include "menus/settingControll.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/files/PreferenceStore.h"
#include "services/Ads.h"

namespace {
constexpr const char* kScene = "PauseMenu";
}

void pauseMenuControll::Start() {
    ql::Time::SetTimeScale(0.f);
    if (auto* holder = gameObject().GetComponent<player>()) {
        try {
            holder->Load();
            // Copied, so Main_Onclick can read the hero kind without the holder. If loading fails,
            // Player keeps its default values and the menu still works.
            Player = holder->Player;
        } catch (const std::exception& e) {
            ql::Log::Warning(std::string("pause menu: the profile cannot be read: ") + e.what());
        }
    }
}

void pauseMenuControll::Continue_OnClick() {
    ql::Time::SetTimeScale(1.f);
    engine().UnloadScene(kScene);
}

void pauseMenuControll::Restart_OnClick() {
    // The ad is requested before the question, so it does not depend on whether the player then
    // answers Yes or No.
    Ads::Get().ShowInterstitial();
    Ask(1, "Loading");
}

void pauseMenuControll::OtherLevel_OnClick() {
    Ads::Get().ShowInterstitial();
    Ask(2, "MainMenu");
}

void pauseMenuControll::Setting_OnClick() {
    // The settings overlay brings this one back when it closes; time stays frozen meanwhile.
    engine().UnloadScene(kScene);
    settingControll::Open(engine(), kScene);
}

void pauseMenuControll::Main_Onclick() {
    Ads::Get().ShowInterstitial();
    Ads::Get().HideBanner();
    Ask(4, MainMenuFor(Player.MC));
}

// Kinds 1 and 3 need no purchase flag. Kind 2 with its flag at 1 gives "MainMenu"; with the flag
// unset, GetInt falls back to 0 and the result is "ChoseCharacter", as it is for kind 6.
std::string pauseMenuControll::MainMenuFor(int heroKind) {
    const char* key = nullptr;
    switch (heroKind) {
        case 1:
        case 3: return "MainMenu";
        case 2: key = PrefKeys::IsBuySuccessCung; break;
        case 4: key = PrefKeys::IsBuySuccessSung; break;
        case 5: key = PrefKeys::IsBuySuccessPhep; break;
        default: return "ChoseCharacter";
    }
    return ql::PreferenceStore::GetInt(key, 0) == 1 ? "MainMenu" : "ChoseCharacter";
}

void pauseMenuControll::Ask(int indexNotify, const std::string& next) {
    // The three values are set before the load because the box reads them when it starts and again
    // when it is answered. ScenePrev names this overlay, so a No brings it back.
    PublicClass::ScenePrev = kScene;
    PublicClass::SceneNext = next;
    PublicClass::indexNotify = indexNotify;
    engine().LoadScene("NotifyBoxGame", ql::LoadSceneMode::Additive);
    engine().UnloadScene(kScene);
}

const ql::OperationTable* pauseMenuControll::Operations() const {
    static const auto table = ql::OperationTable::Of<pauseMenuControll>({{"Continue_OnClick", &pauseMenuControll::Continue_OnClick},
                                                                          {"Restart_OnClick", &pauseMenuControll::Restart_OnClick},
                                                                          {"OtherLevel_OnClick", &pauseMenuControll::OtherLevel_OnClick},
                                                                          {"Setting_OnClick", &pauseMenuControll::Setting_OnClick},
                                                                          {"Main_Onclick", &pauseMenuControll::Main_Onclick}});
    return &table;
}
