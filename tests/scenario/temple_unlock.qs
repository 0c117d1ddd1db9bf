# The temple: a kind priced 0 gold and 50 IAP shows "50 IAP"; with 49 IAP it cannot be bought,
# with 50 it can; once bought it reads "Equip", and equipping it moves "Equipped" from the kind in
# play to it. Its detail shows its totals with its items.
expect-scene StartGame
frames 2
set-record PlayerDb MC 1
set-record PlayerDb IAP 49
set-record MCDbs MC[3].CoinUnlock 0
set-record MCDbs MC[3].IAPUnlock 50
tap TapToPlay
frames 2
tap Temple_OnClick
wait-scene Temple 5
frames 2
expect-text TempleCanvas/ContentView/Temple4/BuyButton/Text "50 IAP"
expect-disabled TempleCanvas/ContentView/Temple4/BuyButton
expect-text TempleCanvas/ContentView/Temple1/BuyButton/Text "Equipped"
expect-disabled TempleCanvas/ContentView/Temple1/BuyButton
expect-text TempleCanvas/ContentView/Temple3/BuyButton/Text "Equip"
screenshot /tmp/shots-i20/temple.png
tap closeOnClick
frames 2
expect-no-scene Temple
set-record PlayerDb IAP 50
tap Temple_OnClick
wait-scene Temple 5
frames 2
expect-enabled TempleCanvas/ContentView/Temple4/BuyButton
tap TempleCanvas/ContentView/Temple4/BuyButton
frames 2
expect-record PlayerDb IAP 0
expect-record MCDbs MC[3].IAPUnlock 0
expect-text TempleCanvas/ContentView/Temple4/BuyButton/Text "Equip"
tap TempleCanvas/ContentView/Temple4/BuyButton
frames 2
expect-record PlayerDb MC 4
expect-text TempleCanvas/ContentView/Temple4/BuyButton/Text "Equipped"
expect-text TempleCanvas/ContentView/Temple1/BuyButton/Text "Equip"
tap TempleCanvas/ContentView/Temple4
frames 2
expect-active TempleCanvas/ItemTempleShow
expect-text TempleCanvas/ItemTempleShow/Card/Name/Text "Ember Gunner"
expect-text TempleCanvas/ItemTempleShow/Card/DamageContent/Text "14 Damage"
screenshot /tmp/shots-i20/temple_detail.png
tap CloseDetail
frames 1
expect-inactive TempleCanvas/ItemTempleShow
tap closeOnClick
frames 2
expect-scene MainMenu
expect-no-scene Temple
tap Inventory_OnClick
wait-scene Inventory 5
frames 2
expect-active InventoryCanvas/ListPanel/ContentView/Item14/CheckView
expect-inactive InventoryCanvas/ListPanel/ContentView/Item11/CheckView
