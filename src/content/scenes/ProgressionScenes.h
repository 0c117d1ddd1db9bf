#pragma once

namespace ql {
class Engine;
}

/// The hub's reference and progression screens: the library "libraryMenu", the inventory
/// "Inventory", the item skills "Skill" and the temple "Temple".
void RegisterProgressionScenes();

void BuildLibraryMenuScene(ql::Engine& engine);
void BuildInventoryScene(ql::Engine& engine);
void BuildSkillScene(ql::Engine& engine);
void RegisterInventoryTemplates();
void RegisterSkillTemplates();
void BuildTempleScene(ql::Engine& engine);
void RegisterTempleTemplates();
