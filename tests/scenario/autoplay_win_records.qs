# args: --autoplay --hero 1 --level 1
# before: --autoplay --hero 1 --level 1
# Two wins of level 1 by the bot in one profile. After the second, the result screen has shown the
# win, kept three stars for a healthy finish, kept the campaign at level 1, and raised the hero one
# level once the score (kills plus a tenth of the time bonus, twice) passed the level table.
expect-scene winloseMenu
expect-active PanelWin
expect-inactive PanelLose
expect-record SaveMaps SaveMapList[0].Star 3
expect-record PlayerDb LvCamping 1
expect-record PlayerDb Score >=180
expect-record PlayerDb Coin >=2
expect-record MCDbs MC[0].LevelUp 2
expect-pref CountMonsterDie >=10
