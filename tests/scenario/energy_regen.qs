# args: --clock "2026-01-05 12:00:00"
# The campaign energy comes back with wall-clock time. The last save left 120 s on a 300 s
# countdown and was 1000 s ago: two points (880 s after the countdown ran out), 280 s left. A
# clock then set back an hour pays nothing on the campaign screen, whose own engine resumes the
# countdown. The exchange there buys 20 of the 25 premium credits.
set-record PlayerDb Energy 12
set-record PlayerDb IAP 25
set-record RealTimeDb LastTimeUpdate "2026-01-05T11:43:20"
set-record RealTimeDb TimeEnergy 120
expect-scene StartGame
tap TapToPlay
frames 3
expect-scene MainMenu
expect-record PlayerDb Energy 14
expect-text Canvas/EnergyPill/TextEnergy "14/30 Energy"
expect-text Canvas/TextEnergyRegen/TextEnergyRegenText "04:40"
screenshot /tmp/shots-i21/hub-energy.png
wait 3
expect-text Canvas/TextEnergyRegen/TextEnergyRegenText "~^04:3[78]$"
clock "2026-01-05 11:00:00"
tap PlayCampaing_OnClick
wait-scene ChooseLevelCampaing 5
frames 3
expect-record PlayerDb Energy 14
expect-text Canvas/TopBar/EnergyPill/TextEnergy "14/30 Energy"
expect-text Canvas/TopBar/TextEnergyRegen/TextEnergyRegenText "~^04:3[0-9]$"
tap BuyEnergy_OnClick
wait-scene BuyEnergy 5
wait 0.5
tap Add_Onclick
frames 1
expect-text TextView "20"
screenshot /tmp/shots-i21/buy-energy.png
tap Buy_OnClick
frames 2
expect-scene notifyBox
expect-no-scene BuyEnergy
expect-record PlayerDb Energy 34
expect-record PlayerDb IAP 5
expect-text Content "Energy purchased! It has been added to your reserve."
tap BtnNo
frames 2
expect-no-scene notifyBox
expect-text Canvas/TopBar/EnergyPill/TextEnergy "34/30 Energy"
