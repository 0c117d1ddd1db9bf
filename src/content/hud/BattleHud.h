#pragma once

namespace ql {
class Engine;
class GameObject;
}

/// Builds the battle HUD canvas (root "BattleHud", sort order 10) in the scene being built and
/// returns its root. Every element the hero controller, the skill controller and the level
/// controller look up by name is here:
///   hero panel   "AvataImage", "LevelTxt", "HPImage" (fill), "LevelProgesImage" (mana fill);
///   level        "txtLevel", "WavePathImage" (fill), "txtTimeEnd";
///   counters     "txtGold", "txtDamage", "TextHit";
///   controls     "Joystick" (with "JoystickHandle"), "AttackNormalBtn"/"Image_Attack_Thuong",
///                "btnJump"/"Image_Jump", "Skill1"/"Image_Skill_01"/"ISkill1"/"ImageKhoa1",
///                "Skill2"/"Image_Skill_02"/"ISkill2"/"ImageKhoa2",
///                "SkillLuot"/"Image_Skill_Luot"/"ISkillLuot", "Skill3"/"Image_Skill_03",
///                "Skill4"/"Image_Skill_04", "btnPause".
/// The controls hold the virtual buttons "Attack", "Jump", "Skill1", "Skill2", "SkillLuot" and
/// "Pause" and the axis "Horizontal" (input sources 10 to 16); the root's HudInputBridge clicks
/// "btnJump", "Skill1", "Skill2", "SkillLuot" and "btnPause" when their virtual button goes down.
ql::GameObject& BuildBattleHud(ql::Engine& engine);
