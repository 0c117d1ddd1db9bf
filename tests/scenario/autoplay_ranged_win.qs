# args: --autoplay --hero 2 --level 1
# The bow hero, played by the bot, wins level 1 with its arrows: every monster of the level
# killed from range.
expect-scene winloseMenu
expect-active PanelWin
expect-pref CountMonsterDie >=7
