/*
 * Registers the builders of the hero choice, upgrade and skill tree screens under their scene
 * names.
 */
#include "content/scenes/CharacterScenes.h"

#include "platform/core/SceneRegistry.h"

void RegisterCharacterScenes() {
    ql::SceneRegistry::RegisterScene("ChoseCharacter", BuildChoseCharacterScene);
    ql::SceneRegistry::RegisterScene("UpgradeMenu", BuildUpgradeMenuScene);
    ql::SceneRegistry::RegisterScene("skillMenu", BuildSkillMenuScene);
}
