# The upgrade hall from a fresh profile with exactly the price of the sword's first attack level:
# the upgrade takes all the gold, the weapon hits 2 harder, the row shows level 1 and the
# level-2 price; in the next battle the hero's attack is the new value.
set-record PlayerDb Coin 60
expect-scene StartGame
frames 2
tap TapToPlay
frames 2
expect-scene MainMenu
tap actionUpgradeMenu
frames 2
expect-scene UpgradeMenu
expect-text TextLevelatk "Lv 0"
expect-text TextCurrentatk "+22"
expect-text TextNextatk "+2"
expect-text TextCostatk "60"
tap PressUpgrade1
expect-record PlayerDb Coin 0
expect-record ItemDbs ItemDbList[9].DameAtk 24
expect-record UpgradePlayers UpgradeList[0].UpLevel 1
expect-text TextLevelatk "Lv 1"
expect-text TextCurrentatk "+24"
expect-text TextCostatk "120"
tap PressUpgrade1
frames 2
expect-scene NotifyBoxBuySuccess
expect-public indexAlertShop 10
expect-record UpgradePlayers UpgradeList[0].UpLevel 1
tap actionPlayMenu
frames 3
tap MapCanvas/MapView/ViewContent/1
wait-scene Game 5
wait 3
expect-pref damgeAttack 24
