# The item skills of the kind in play: the last of its skills is shown first; the first skill with
# cool-down 10 and growth 0.1 reads 9.0 after one upgrade; the next price is out of reach and the
# button says so.
expect-scene StartGame
frames 2
set-record PlayerDb MC 1
set-record PlayerDb Coin 100
set-record SkillDbs SkillList[0].CoolDown 10
set-record SkillDbs SkillList[0].AblityUp 0.1
set-record SkillDbs SkillList[0].CoinUp 100
set-record SkillDbs SkillList[0].CoinupInCrease 0.5
set-record SkillDbs SkillList[0].DameSkill 40
tap TapToPlay
frames 2
expect-scene MainMenu
tap Skill_OnClick
wait-scene Skill 5
frames 2
expect-text SkillCanvas/ItemSkillShow/NameSkill/Text "Warhorse Dash"
expect-active SkillCanvas/ListPanel/ContentView/Skill1
expect-inactive SkillCanvas/ListPanel/ContentView/Skill5
tap SkillCanvas/ListPanel/ContentView/Skill1
frames 1
expect-text SkillCanvas/ItemSkillShow/Description/Text "War falls from the sky, dealing 40 damage and repelling everything around 10.0 of cooldown."
expect-text SkillCanvas/ItemSkillShow/CoinUpdate/Text "100 Coin to up level 2"
expect-text SkillCanvas/ItemSkillShow/Update_Onclick/Text "Upgrade"
screenshot /tmp/shots-i20/skills.png
tap SkillCanvas/ItemSkillShow/Update_Onclick
frames 2
expect-record PlayerDb Coin 0
expect-record SkillDbs SkillList[0].UpLevel 2
expect-record SkillDbs SkillList[0].CoinUp 150
expect-text SkillCanvas/ItemSkillShow/Description/Text "War falls from the sky, dealing 44 damage and repelling everything around 9.0 of cooldown."
expect-text SkillCanvas/ItemSkillShow/Process/Text "Level: +2/9"
expect-text SkillCanvas/ListPanel/ContentView/Skill1/Process/Text "+2/9"
expect-text SkillCanvas/ItemSkillShow/Update_Onclick/Text "Not enough coin"
expect-disabled SkillCanvas/ItemSkillShow/Update_Onclick
tap closeOnClick
frames 2
expect-no-scene Skill
