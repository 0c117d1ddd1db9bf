# args: --clock "2026-01-05 12:00:00"
# The daily gift from a fresh install: day 1 is open; claiming it adds 250 gold and locks every
# day. Back on the hub 23 hours later nothing opens; the hub entered 24 hours after the claim
# opens day 2, which gives 10 gems.
expect-scene StartGame
tap TapToPlay
frames 3
tap DailyGift_OnClick
wait-scene Daily 5
frames 2
expect-enabled PressGetGiftByDay1
expect-disabled PressGetGiftByDay2
expect-inactive Daily_Disable_Image_Day1
expect-active Daily_Disable_Image_Day2
screenshot /tmp/shots-i21/daily-gift.png
tap PressGetGiftByDay1
frames 2
expect-record PlayerDb Coin 250
expect-pref CheckDaNhanGiftDay 1
expect-disabled PressGetGiftByDay1
expect-active Daily_Disable_Image_Day1
tap actionBack_MenuGame
frames 3
expect-scene MainMenu
advance-clock 82800
tap DailyGift_OnClick
wait-scene Daily 5
frames 2
expect-disabled PressGetGiftByDay1
expect-disabled PressGetGiftByDay2
tap actionBack_MenuGame
frames 3
expect-pref IndexDayGift 1
advance-clock 3600
tap DailyGift_OnClick
wait-scene Daily 5
frames 2
tap actionBack_MenuGame
frames 3
expect-pref IndexDayGift 2
tap DailyGift_OnClick
wait-scene Daily 5
frames 2
expect-enabled PressGetGiftByDay2
tap PressGetGiftByDay2
frames 2
expect-record PlayerDb Gem 10
expect-record PlayerDb Coin 250
