# The character slots' panel layout: three characters as cards (the fourth card offers creation,
# the fifth is hidden); choosing one previews it and its skills without changing the kind in play;
# its delete deletes its own choice (slot 2), not the list layout's (slot 1), and the later slot
# moves up; Play makes the chosen kind the one in play.
expect-scene StartGame
frames 2
set-record ChooseCharacters CharacterPlayerList[0].IdMC 1
set-record ChooseCharacters CharacterPlayerList[0].Name Ayla
set-record ChooseCharacters CharacterPlayerList[0].Level 3
set-record ChooseCharacters CharacterPlayerList[1].IdMC 4
set-record ChooseCharacters CharacterPlayerList[1].Name Rex
set-record ChooseCharacters CharacterPlayerList[1].Level 2
set-record ChooseCharacters CharacterPlayerList[2].IdMC 5
set-record ChooseCharacters CharacterPlayerList[2].Name Mira
tap TapToPlay
frames 2
tap PressShowCharacters
frames 2
expect-record PlayerDb MC 1
tap PressShowSelectCharacter
wait-scene SelectCharacter 5
frames 2
expect-text SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_01/Lv/Text "Lv: 3"
expect-text SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_01/Ten_NhanVat/Text "Ayla"
expect-inactive SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_01/CreateNewCharacter
expect-active SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_04/CreateNewCharacter
expect-inactive SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_04/Anh_NhanVat
expect-inactive SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_05
expect-active SelectCharacterCanvas/SelectCharacterCard/pHero_PreView/dao
tap SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_02
frames 1
expect-active SelectCharacterCanvas/SelectCharacterCard/pHero_PreView/sung
expect-inactive SelectCharacterCanvas/SelectCharacterCard/pHero_PreView/dao
expect-text SelectCharacterCanvas/SelectCharacterCard/NameSkill1/Text "Quick Draw"
expect-text SelectCharacterCanvas/SelectCharacterCard/LvSkill2/Text "Lv: 1"
expect-record PlayerDb MC 1
screenshot /tmp/shots-menus/slots-panels.png
tap SelectCharacterCanvas/SelectCharacterCard/PressDelete
frames 2
expect-scene NotifyBoxGame
tap BtnYes
frames 3
expect-scene MainMenu
expect-no-scene SelectCharacter
expect-record ChooseCharacters CharacterPlayerList[0].Name Ayla
expect-record ChooseCharacters CharacterPlayerList[1].IdMC 5
expect-record ChooseCharacters CharacterPlayerList[1].Name Mira
expect-record ChooseCharacters CharacterPlayerList[2].IdMC 0
expect-record ChooseCharacters CharacterPlayerList[2].Name Tavro
expect-pref IndexChooseHero -1
tap PressShowCharacters
frames 2
tap PressShowSelectCharacter
wait-scene SelectCharacter 5
frames 2
tap SelectCharacterCanvas/SelectCharacterCard/pCreateNhanVat/CreatePlayer_02
frames 1
tap SelectCharacterCanvas/SelectCharacterCard/PressNext
frames 3
expect-scene MainMenu
expect-no-scene SelectCharacter
expect-record PlayerDb MC 5
expect-pref IndexChooseHero 2
