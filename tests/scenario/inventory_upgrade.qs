# The inventory's weapon tab: the weapon of the kind in play is checked and shown; with exactly
# its price in gold one upgrade takes the gold, raises the damage by a tenth (25 + 2.5, truncated)
# and half the price again; then the button is unusable and keeps the new price.
expect-scene StartGame
frames 2
set-record PlayerDb MC 1
set-record PlayerDb Coin 100
set-record ItemDbs ItemDbList[9].UpCoin 100
set-record ItemDbs ItemDbList[9].UpCoinIncrease 0.5
set-record ItemDbs ItemDbList[9].UpAbility 0.1
set-record ItemDbs ItemDbList[9].DameAtk 25
tap TapToPlay
frames 2
expect-scene MainMenu
tap Inventory_OnClick
wait-scene Inventory 5
frames 2
tap Weapon_onClick
frames 2
expect-active InventoryCanvas/ListPanel/ContentView/Item11/CheckView
expect-inactive InventoryCanvas/ListPanel/ContentView/Item12/CheckView
expect-text InventoryCanvas/ItemInventoryShow/NameItem/Text "Oathkeeper"
expect-text InventoryCanvas/ItemInventoryShow/chiSo1/Text/Value "25Damage+"
expect-text InventoryCanvas/ItemInventoryShow/ButtonUpgrade_OnClick/Text "100 Coin"
expect-enabled ButtonUpgrade_OnClick
screenshot /tmp/shots-i20/inventory.png
tap ButtonUpgrade_OnClick
frames 2
expect-record PlayerDb Coin 0
expect-record ItemDbs ItemDbList[9].UpCoin 150
expect-record ItemDbs ItemDbList[9].DameAtk 27
expect-record ItemDbs ItemDbList[9].Uplevel 1
expect-text InventoryCanvas/ItemInventoryShow/chiSo1/Text/Value "27Damage+"
expect-text InventoryCanvas/ItemInventoryShow/LevelItem/Text "Level: +1"
expect-text InventoryCanvas/ListPanel/ContentView/Item11/TextView/Text "Level: +1"
expect-text InventoryCanvas/ItemInventoryShow/ButtonUpgrade_OnClick/Text "150 Coin"
expect-disabled ButtonUpgrade_OnClick
expect-text InventoryCanvas/TopBar/CoinPill/TextCoin "0"
tap Armor_onClick
frames 2
expect-active InventoryCanvas/ListPanel/ContentView/Item21/CheckView
expect-text InventoryCanvas/ItemInventoryShow/chiSo1/Text/Value "2 AM+"
screenshot /tmp/shots-i20/inventory_armour.png
tap closeOnClick
frames 2
expect-no-scene Inventory
