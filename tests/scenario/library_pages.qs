# The library opens on the monsters' page; the bosses' tab swaps the pages, one at a time; the
# back button returns to the hub alone.
expect-scene StartGame
frames 2
tap TapToPlay
frames 2
tap actionLibraryMenu
frames 2
expect-scene libraryMenu
expect-active pMonster_Des
expect-inactive pBoss_Des
expect-text "LibraryCanvas/pMonster_Des/CardPowder Imp/Name/NameText" "Powder Imp"
screenshot /tmp/shots-i20/library_monsters.png
tap PressShowBoss_Des
frames 1
expect-inactive pMonster_Des
expect-active pBoss_Des
expect-text LibraryCanvas/pBoss_Des/CardThornmother/Name/NameText "Thornmother"
screenshot /tmp/shots-i20/library_bosses.png
tap PressShowMonster_Des
frames 1
expect-active pMonster_Des
expect-inactive pBoss_Des
tap PressBackToMainMenu
frames 2
expect-scene MainMenu
expect-no-scene libraryMenu
