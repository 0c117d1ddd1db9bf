#pragma once

class TutorialGame;
namespace ql {
class GameObject;
}

/// The first-level tutorial over the battle HUD `hud` (BuildBattleHud's root): the prompt panel
/// "PanelTutorialGame" at the top ("TextTutorial", "ImageTutorial", "TextKey"), a glow over each
/// control it asks for ("TutorialGlow" under "Joystick", "AttackNormalBtn", "btnJump",
/// "SkillLuot"), the HUD's touches and the rush button wired to it.
TutorialGame& BuildTutorialPanel(ql::GameObject& hud);
