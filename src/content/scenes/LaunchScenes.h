#pragma once

namespace ql {
class Engine;
}

/// The launch flow's scenes: the title "StartGame", the hub "MainMenu", the full-screen loader
/// "Loading", the loading overlay "LoadPopUp" and the battle "Game".
void RegisterLaunchScenes();

void BuildStartGameScene(ql::Engine& engine);
void BuildMainMenuScene(ql::Engine& engine);
void BuildLoadingScene(ql::Engine& engine);
void BuildLoadPopUpScene(ql::Engine& engine);
void BuildGameScene(ql::Engine& engine);
