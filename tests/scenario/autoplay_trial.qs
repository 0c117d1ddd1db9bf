# args: --autoplay --hero 5 --level 1 --mode 2
# The magic hero is not owned, so the level is a trial: it ends at the buy panel instead of the
# result screen, and the bot's result line comes once the panel is up.
expect-scene Game
expect-no-scene winloseMenu
expect-active PanelTryBuy
expect-record PlayerDb MC 5
expect-pref ModePlay 2
