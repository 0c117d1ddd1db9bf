# Level 1 with the sword fighter (hero kind 1), entered through the loading screen.
# It drops in from the top of the view; it stands still for the first two seconds while the
# clock waits, then runs right under the stick, jumps, and the clock counts down.
set-record PlayerDb MC 1
expect-scene StartGame
frames 2
tap TapToPlay
frames 2
tap actionPlayMenu
frames 3
tap MapCanvas/MapView/ViewContent/1
wait-scene Game 5
expect-tag Player 1
expect-pos tag:Player x 0
expect-text txtTimeEnd "03:20"
axis 1
wait 1.8
expect-pos tag:Player x 0
expect-text txtTimeEnd "03:20"
wait 3
expect-pos tag:Player x >2
expect-text txtTimeEnd ~^03:1[5-8]$
axis 0
wait 0.5
click Jump
wait 0.3
expect-pos tag:Player y >-1.5
wait 2
expect-pos tag:Player y <-2.4
expect-text txtTimeEnd ~^03:1[2-5]$
