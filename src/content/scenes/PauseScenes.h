#pragma once

namespace ql {
class Engine;
}

/// The pause overlay "PauseMenu" and "ModePickerTest", a review scene of the mode picker panel
/// on its own (the hub places the same panel).
void RegisterPauseScenes();

/// "PauseMenu": a card over the frozen battle with "Continue_OnClick", "Restart_OnClick",
/// "OtherLevel_OnClick", "Setting_OnClick" and "Main_Onclick" (pauseMenuControll, with its own
/// `player` holder); Esc or the gamepad's Start presses "Continue_OnClick".
void BuildPauseMenuScene(ql::Engine& engine);
/// "ModePickerTest": the mode picker panel over a backdrop, with a power read-out of 95/100.
void BuildModePickerTestScene(ql::Engine& engine);
