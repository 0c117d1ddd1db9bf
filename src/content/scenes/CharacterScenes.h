#pragma once

namespace ql {
class Engine;
class GameObject;
}  // namespace ql

/// The hero and progression screens: the hero choice "ChoseCharacter" (alone), the upgrade hall
/// "UpgradeMenu" and the skill tree "skillMenu" (on top of the hub).
void RegisterCharacterScenes();

void BuildChoseCharacterScene(ql::Engine& engine);
void BuildUpgradeMenuScene(ql::Engine& engine);
void BuildSkillMenuScene(ql::Engine& engine);
/// The character slots on the hub's canvas: a hidden panel "PanelCharacters" (shown by the hub's
/// heroes button) and the button that opens it.
void BuildCharacterSlots(ql::GameObject& canvas);
/// The progress reset on the settings card: a small button "PressShowReset" that opens a
/// confirmation panel "PanelReset" with the reset itself ("PressReset") and its status line.
void BuildResetPanel(ql::GameObject& card);
