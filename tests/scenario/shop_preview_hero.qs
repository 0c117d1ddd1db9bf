# The shop's preview hero is the kind in play: its attack button plays the ground steps (two
# presses, two steps) and the recovery takes it back to "Idle"; its skill buttons play the skills
# at once, each ending in "Idle" again.
expect-scene StartGame
set-record PlayerDb MC 5
tap TapToPlay
frames 3
tap actionShopMenuGame
frames 3
expect-scene shopMenu
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/Idle$"
tap ShopMenuCanvas/ShopCard/PreviewHero/Attack
frames 2
tap ShopMenuCanvas/ShopCard/PreviewHero/Attack
frames 2
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/McAtkGroundStepa$"
wait 0.5
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/McAtkGroundStepB$"
wait 1.5
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/Idle$"
tap ShopMenuCanvas/ShopCard/PreviewHero/Skill1
frames 2
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/Skill1$"
frames 6
screenshot /tmp/shots-menus/shop-preview-skill.png
wait 1.5
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/Idle$"
tap ShopMenuCanvas/ShopCard/PreviewHero/Skill2
frames 2
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/Skill2$"
wait 2
expect-anim ShopMenuCanvas/ShopCard/PreviewHero/Model "~/Idle$"
