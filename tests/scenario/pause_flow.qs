# args: --scene Loading --offline
# The pause overlay in a level: Esc or the gamepad's Start (the button "Pause") freezes the battle
# and opens it; restart asks first, and No comes back to the pause overlay with the clock still
# stopped; Continue (Esc again) lets the clock run on; restart answered Yes plays the level anew.
set-record PlayerDb MC 1
wait-scene Game 5
wait 4
click Pause
frames 2
expect-scene PauseMenu
expect-text PauseTitle "Paused"
expect-text PauseLevel "Level 1  ·  Vale Outskirts"
expect-text txtTimeEnd "03:17"
tap Restart_OnClick
frames 2
expect-scene NotifyBoxGame
expect-no-scene PauseMenu
expect-public indexNotify 1
expect-text Content "Restart this level? The battle so far will be lost."
expect-text BtnYes "Yes"
wait 3
expect-text txtTimeEnd "03:17"
tap BtnNo
frames 2
expect-scene PauseMenu
expect-no-scene NotifyBoxGame
wait 3
expect-text txtTimeEnd "03:17"
click Pause
frames 2
expect-no-scene PauseMenu
wait 3
expect-text txtTimeEnd "03:14"
click Pause
frames 2
tap Restart_OnClick
frames 2
tap BtnYes
wait-scene Loading 2
expect-no-scene NotifyBoxGame
wait-scene Game 5
frames 2
expect-text txtTimeEnd "03:20"
