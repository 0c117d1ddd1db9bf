#pragma once

namespace ql {
class Engine;
}

/// The settings overlay "settingMenu".
void RegisterSettingScenes();

/// "settingMenu": a card with two panels. "PanelSetting": the sliders "Music" and "soundFx"
/// (settingControll), "PressShowContact" and "PressExitGame"; "PanelContact" (hidden):
/// "PressMoreGame" and "PressLinkFB" (the store and support addresses of the settings
/// "storeLink" and "supportLink") and "PressCloseContact" (SettingMenu). The round "Close" button
/// closes the overlay; so do Esc and the gamepad's Start.
void BuildSettingMenuScene(ql::Engine& engine);
