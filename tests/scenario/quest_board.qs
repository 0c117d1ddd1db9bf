# The quest board from the hub: progress copied from the score and the kill counter, a claim
# that pays once and leaves the row unusable after the rebuild, the notice it shows.
# args: --offline
expect-scene StartGame
frames 2
tap TapToPlay
frames 2
expect-scene MainMenu
set-record PlayerDb Score 99
set-pref CountMonsterDie 70
tap actionShowQuest
frames 3
expect-scene questMenu
expect-text QuestCanvas/QuestCard/Content/QuestItem0/Value "99/100"
expect-disabled QuestCanvas/QuestCard/Content/QuestItem0/Reward
expect-text QuestCanvas/QuestCard/Content/QuestItem1/Value "70/50"
expect-enabled QuestCanvas/QuestCard/Content/QuestItem1/Reward
expect-text QuestCanvas/QuestCard/Content/QuestItem4/Value "70/100"
expect-disabled QuestCanvas/QuestCard/Content/QuestItem4/Reward
tap QuestCanvas/QuestCard/Close_OnClick
frames 3
expect-scene MainMenu
set-record PlayerDb Score 100
tap actionShowQuest
frames 3
expect-text QuestCanvas/QuestCard/Content/QuestItem0/Value "100/100"
expect-enabled QuestCanvas/QuestCard/Content/QuestItem0/Reward
tap QuestCanvas/QuestCard/Content/QuestItem0/Reward
frames 3
expect-record PlayerDb Coin 10
expect-record QuestDbs QuestList[0].Rewarded 1
expect-public indexNotify 7
expect-scene NotifyBoxGame
expect-disabled QuestCanvas/QuestCard/Content/QuestItem0/Reward
