# args: --scene Loading --offline
# before: --scene settingMenu --script @DIR@/before/settings_volumes_changed.qs
# The settings overlay from the pause menu of a level. The run before this one turned the music
# down to 10% and the effects up to 90%; the volumes are never saved, so after the restart both
# sliders show 40% again. The level stays frozen behind the overlay; the exit question answered
# No brings the overlay back, and closing it (Esc) returns to the pause menu.
set-record PlayerDb MC 1
wait-scene Game 5
wait 4
click Pause
frames 2
tap Setting_OnClick
frames 2
expect-scene settingMenu
expect-no-scene PauseMenu
expect-public music 0.4
expect-public sound 0.4
expect-text MusicValue "40%"
expect-text soundFxValue "40%"
expect-text txtTimeEnd "03:17"
slide Music 0
frames 1
expect-public music 0
expect-text MusicValue "0%"
tap PressShowContact
frames 1
expect-active PanelContact
expect-inactive PanelSetting
tap PressCloseContact
frames 1
expect-active PanelSetting
tap PressExitGame
frames 2
expect-scene NotifyBoxGame
expect-no-scene settingMenu
expect-text Content "Do you really want to leave Quillon?"
tap BtnNo
frames 2
expect-scene settingMenu
expect-no-scene NotifyBoxGame
expect-text MusicValue "0%"
wait 2
expect-text txtTimeEnd "03:17"
click Pause
frames 2
expect-no-scene settingMenu
expect-scene PauseMenu
tap Continue_OnClick
wait 3
expect-text txtTimeEnd "03:14"
expect-public music 0
