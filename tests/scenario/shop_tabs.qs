# The shop from the hub: its gold tab; the first gold pack with exactly its 25 gems; the energy
# pack 6 refused with 4999 gems, after which the next opening shows the energy tab; a gem pack,
# a gift, always goes through.
set-record PlayerDb Gem 25
expect-scene StartGame
tap TapToPlay
frames 3
tap actionShopMenuGame
frames 3
expect-scene shopMenu
expect-active GoldPanel
screenshot /tmp/shots-i21/shop-gold.png
tap PressBuyGoldByIndex1
frames 2
expect-scene NotifyBoxBuySuccess
expect-text NotifyBoxBuySuccessCanvas "~Buy Success!"
expect-record PlayerDb Gem 0
expect-record PlayerDb Coin 500
expect-pref indexPanel 1
tap PressOkBuySuccess
frames 2
tap actionPressPanelByIndex2
frames 1
screenshot /tmp/shots-i21/shop-energy.png
set-record PlayerDb Gem 4999
tap PressBuyPowerByIndex6
frames 2
expect-record PlayerDb Gem 4999
expect-record PlayerDb Power 150
expect-pref indexPanel 2
tap PressOkBuySuccess
frames 2
tap actionPressPanelByIndex3
frames 1
screenshot /tmp/shots-i21/shop-gems.png
tap PressBuyGemByIndex2
frames 2
expect-record PlayerDb Gem 5118
tap actionBack_MenuShop
frames 3
expect-scene MainMenu
expect-text TextGem "5118"
tap actionBuyMorePowerShop
frames 3
expect-active GemPanel
# The gold exchange through the hub's pop-up route: 25 premium credits buy the 20-credit row.
tap actionBack_MenuShop
frames 3
set-record PlayerDb IAP 25
tap Coin_OnClick
wait-scene BuyCoin 5
frames 2
expect-enabled buy_OnClick2
expect-disabled buy_OnClick3
screenshot /tmp/shots-i21/buy-coin.png
tap buy_OnClick2
frames 2
expect-scene notifyBox
expect-record PlayerDb IAP 5
expect-record PlayerDb Coin 3000
expect-text Content "Gold purchased! It has been added to your purse."
