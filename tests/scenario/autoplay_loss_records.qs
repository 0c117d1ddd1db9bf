# args: --autoplay --hero 1 --level 30
# A fresh sword hero cannot take the last level: the result screen shows the loss and writes no
# stars and no campaign progress.
expect-scene winloseMenu
expect-active PanelLose
expect-inactive PanelWin
expect-record SaveMaps SaveMapList[29].Star 0
expect-record PlayerDb LvCamping 0
