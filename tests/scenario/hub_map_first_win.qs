# A first game through the real menus, from a fresh profile: the hub shows its balances, the
# world map opens level 1 only, choosing it pays 10 power and level 1's energy and opens the
# battle through the loading screen; the bot wins it; back on the map, level 2 is open and
# level 1 shows its stars.
expect-scene StartGame
frames 2
tap TapToPlay
frames 2
expect-scene MainMenu
expect-text TextCoin "0"
expect-text TextGem "0"
expect-text TextPower "150/100"
tap actionPlayMenu
frames 3
expect-scene MapMenu
expect-scene MainMenu
expect-text MapCanvas/TopBar/PowerPill/TextPower "150/100"
expect-text MapCanvas/TopBar/EnergyPill/TextEnergy "30"
expect-enabled MapCanvas/MapView/ViewContent/1
expect-disabled MapCanvas/MapView/ViewContent/2
expect-disabled MapCanvas/MapView/ViewContent/30
expect-text MapCanvas/MapView/ViewContent/1/Plate/Title "Vale Outskirts"
expect-text MapCanvas/MapView/ViewContent/1/Plate/PriceRow/Price "1 Energy"
expect-inactive MapCanvas/MapView/ViewContent/1/StarPanel/Star01
tap MapCanvas/MapView/ViewContent/1
frames 2
expect-scene Loading
expect-record PlayerDb Power 140
expect-record PlayerDb Energy 29
wait-scene Game 5
autoplay win
expect-scene winloseMenu
expect-active PanelWin
expect-record PlayerDb LvCamping 1
tap btnMenu
frames 2
expect-scene MainMenu
expect-text TextPower "140/100"
tap actionPlayMenu
frames 3
expect-enabled MapCanvas/MapView/ViewContent/1
expect-enabled MapCanvas/MapView/ViewContent/2
expect-disabled MapCanvas/MapView/ViewContent/3
expect-active MapCanvas/MapView/ViewContent/1/StarPanel/Star01
expect-active MapCanvas/MapView/ViewContent/1/StarPanel/Star03
expect-record SaveMaps SaveMapList[0].Star 3
