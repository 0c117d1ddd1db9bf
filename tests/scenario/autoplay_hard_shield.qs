# args: --autoplay --hero 3 --level 1 --mode 2
# The shield hero in hard mode: whether the bot wins, runs out of time or falls, the level ends
# at the result screen (the shield hero is always owned), and the script then finds the bot's
# choices recorded and the result screen's visit counted.
expect-scene Game
expect-scene winloseMenu
expect-no-scene Loading
expect-record PlayerDb MC 3
expect-pref ModePlay 2
expect-pref CountAdmod 2
