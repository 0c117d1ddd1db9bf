# The sword fighter's skills through their on-screen buttons, as a player presses them.
# First the practice field on level 0 (no campaign level, not a trial): skill 1 stays shut.
set-record PlayerDb MC 1
set-level 0
load-scene HeroArena
wait 8
expect-active ImageKhoa1
expect-fill ISkill1 <0.01
click Skill1
frames 1
expect-fill LevelProgesImage 1
expect-anim tag:Player ~^HeroSword/
# Level 3, its first monster a lone Mossling (no dodge) that walks up to the hero, the others
# held back; full mana.
set-record CampaingDbs CampaingDbList[2].PhaseList[0].TurnList[0].IdMonster 1
set-record CampaingDbs CampaingDbList[2].PhaseList[0].TurnList[0].Xstay 400
set-record CampaingDbs CampaingDbList[2].PhaseList[0].TurnList[1].Delay 90000
set-record CampaingDbs CampaingDbList[2].PhaseList[0].TurnList[2].Delay 90000
set-record CampaingDbs CampaingDbList[2].PhaseList[0].TurnList[3].Delay 90000
expect-record SkillDbs SkillList[1].DameSkill 70
set-level 3
load-scene Loading
wait-scene Game 5
wait 7
expect-tag Enemy 1
expect-fill LevelProgesImage 1
expect-fill ISkill1 0
# Skill 1: 5 of its 200 mana, the skill's own animation set, and the monster it reaches takes the skill's
# damage as a critical hit: 70 doubled.
click Skill1
frames 1
expect-fill LevelProgesImage 0.975
expect-anim tag:Player ~^HeroSwordSkill1/Skill1$
expect-fill ISkill1 >0.9
wait 0.4
expect-text DamageLabel "140"
wait 1
expect-anim tag:Player ~^HeroSword/
# Skill 2: the hero steps to depth 2 for the frame of the click and is back at 0 the next.
wait 3
click Skill2
expect-pos tag:Player z 2
frames 1
expect-pos tag:Player z 0
expect-fill LevelProgesImage 0.925
expect-anim tag:Player ~^HeroSwordSkill2/
wait 1.5
# The dash: to the left wall, face right, and dash.
axis -1
wait 2.5
expect-pos tag:Player x <-2.5
axis 1
frames 3
axis 0
wait 0.3
expect-pos tag:Player x <-2
click SkillLuot
expect-anim tag:Player ~^HeroSwordLuot/Run$
wait 0.6
expect-pos tag:Player x >0.5
expect-anim tag:Player ~^HeroSword/
