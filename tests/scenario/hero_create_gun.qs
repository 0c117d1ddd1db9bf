# A first character from a fresh profile: the hub's heroes panel, create, the hero choice, the
# gun hero refused with 49 gems and bought with 50, a name typed on the letters, confirm; the
# slot holds the gunner and the hub plays it: level 1 is played with it to its result (the bot
# cannot win with the gunner yet, so the script asks only for the end).
expect-scene StartGame
frames 2
tap TapToPlay
frames 2
expect-scene MainMenu
tap PressShowCharacters
frames 2
expect-active ListBox_1
expect-inactive ListBox_2
tap PressCreate
frames 3
expect-scene ChoseCharacter
set-record PlayerDb Gem 49
tap SelectCharacter4
expect-active Sung
expect-text PressBuy "50"
expect-inactive ChooseCharacterPlayGame
tap PressBuy
frames 2
expect-scene NotifyBoxBuySuccess
expect-public indexAlertShop 5
expect-record PlayerDb Gem 49
set-record PlayerDb Gem 50
tap PressBuy
expect-record PlayerDb Gem 0
expect-pref IsBuySuccessSung 1
expect-active ChooseCharacterPlayGame
tap PressLetter17
tap PressLetter4
tap PressLetter23
expect-text InputField "Rex"
tap ChooseCharacterPlayGame
frames 3
expect-scene MainMenu
expect-record ChooseCharacters CharacterPlayerList[0].IdMC 4
expect-record ChooseCharacters CharacterPlayerList[0].Name Rex
expect-pref IndexChooseHero 1
tap PressShowCharacters
frames 2
expect-record PlayerDb MC 4
expect-text Name_Player_Txt "Rex"
expect-active sung
tap PressPlay
frames 3
expect-scene MapMenu
tap MapCanvas/MapView/ViewContent/1
frames 2
wait-scene Game 5
expect-tag Player 1
autoplay end
expect-scene winloseMenu
