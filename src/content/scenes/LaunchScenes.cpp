/*
 * Ties the launch flow's scene names to their builder functions; a name must be registered here
 * before LoadScene can open it.
 */
#include "content/scenes/LaunchScenes.h"

#include "platform/core/SceneRegistry.h"

void RegisterLaunchScenes() {
    ql::SceneRegistry::RegisterScene("StartGame", BuildStartGameScene);
    ql::SceneRegistry::RegisterScene("MainMenu", BuildMainMenuScene);
    ql::SceneRegistry::RegisterScene("Loading", BuildLoadingScene);
    ql::SceneRegistry::RegisterScene("LoadPopUp", BuildLoadPopUpScene);
    ql::SceneRegistry::RegisterScene("Game", BuildGameScene);
}
