# args: --autoplay --hero 1 --level 1
# The bot plays level 1 with the sword hero through to the result screen; the script runs after
# the result line, on the same process. The result screen has opened over the battle and run its
# start (it has counted its visit), and the bot's choices were written where a player's are.
expect-scene Game
expect-scene winloseMenu
expect-record PlayerDb MC 1
expect-pref ModePlay 1
expect-pref IsTutorialGame 1
expect-pref CountAdmod 2
expect-tag Player 1
# The win is recorded: stars by health, the campaign opened to level 2, score and gold paid.
expect-active PanelWin
expect-record SaveMaps SaveMapList[0].Star >=2
expect-record PlayerDb LvCamping 1
expect-record PlayerDb Score >=85
expect-record PlayerDb Coin >=1
expect-pref CountMonsterDie >=5
