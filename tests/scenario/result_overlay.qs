# args: --scene winloseMenu
# The result overlay opened alone, as after a level that left the level results at their start
# values (won, no health, no score): it records the win on its own profile, replaces the earlier
# stars, raises the hero one level, and "Menu" leads back to the hub.
set-record SaveMaps SaveMapList[0].Star 3
set-record PlayerDb Score 200
frames 2
expect-active PanelWin
expect-inactive PanelLose
expect-active btnContinue
expect-inactive Star1
expect-text txtBonus "+0"
expect-record SaveMaps SaveMapList[0].Star 0
expect-record PlayerDb LvCamping 1
expect-record PlayerDb Score 200
expect-record MCDbs MC[0].LevelUp 2
expect-pref IsTutorialGame 1
expect-pref CountAdmod 2
tap btnMenu
frames 2
expect-scene MainMenu
expect-no-scene winloseMenu
