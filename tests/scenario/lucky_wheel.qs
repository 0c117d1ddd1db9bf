# The lucky wheel from the hub: the free spin pays at once and moves the ladder to the video
# step; the wheel turns for 10 s, then the result panel shows; closed without Claim and opened
# again, the wheel offers the video step, not a second free spin.
expect-scene StartGame
tap TapToPlay
frames 3
tap PressShowSpinWheel
frames 3
expect-scene SpinWheel
expect-text spin "Free"
screenshot /tmp/shots-i21/wheel-rest.png
tap spin
frames 2
expect-pref NumberQuayThuong 2
expect-disabled HideSpins
wait 3
screenshot /tmp/shots-i21/wheel-mid-spin.png
wait 8
expect-active EffectPanel
expect-text quantity "~^Check it out! You've received \+[0-9]+ (Gold|Power|Gem) $"
screenshot /tmp/shots-i21/wheel-result.png
tap HideSpins
frames 3
expect-scene MainMenu
tap PressShowSpinWheel
frames 3
expect-text spin "Watch video"
