# The in-level shop: its button shows over a level that has not started yet; the level waits
# while the shop is open. With exactly 30 gold the Battle Tonic row is bought and leaves 0 gold,
# after which no row can be bought. "Close in: 9" shortly after opening; the shop closes itself
# at 10 s, the button goes once the fight is on and the clock starts.
set-record PlayerDb MC 1
set-record PlayerDb Coin 30
expect-scene StartGame
frames 2
tap TapToPlay
frames 2
tap actionPlayMenu
frames 3
tap MapCanvas/MapView/ViewContent/1
wait-scene Game 5
frames 2
expect-active OpenCustomShop
tap OpenCustomShop
frames 3
expect-scene CustomShop
wait 0.3
expect-text textClose "Close in: 9"
expect-text textGold "30 Gold"
expect-text CustomShopCanvas/CustomShopCard/Content/1/ContentItem/NameItem "Battle Tonic"
expect-text textGold "30 Gold"
screenshot /tmp/shots-i21/custom-shop.png
tap CustomShopCanvas/CustomShopCard/Content/1/RightItem/BuyItem
frames 2
expect-record PlayerDb Coin 0
expect-text textGold "0 Gold"
expect-disabled CustomShopCanvas/CustomShopCard/Content/1/RightItem/BuyItem
wait 5
expect-scene CustomShop
expect-text txtTimeEnd "03:20"
wait 5
expect-no-scene CustomShop
wait 3
expect-inactive OpenCustomShop
expect-text txtTimeEnd "~^03:1[6-9]$"
