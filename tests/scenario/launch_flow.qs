# The first road through the game: title, hub, world map, loading screen, battle.
expect-scene StartGame
frames 2
expect-pref IsBuySuccessCung 1
set-pref IndexChooseHero 3
tap TapToPlay
frames 2
expect-scene MainMenu
expect-no-scene StartGame
expect-pref IndexChooseHero -1
tap actionPlayMenu
frames 3
tap MapCanvas/MapView/ViewContent/1
frames 2
expect-scene Loading
expect-active ProcessBar
frames 10
expect-text StatusText "Loading ...."
wait-scene Game 5
expect-no-scene Loading
