/*
 * Registers the inventory, skill and temple templates ahead of the four progression screens; the
 * library is the one screen with no template step here.
 */
#include "content/scenes/ProgressionScenes.h"

#include "platform/core/SceneRegistry.h"

void RegisterProgressionScenes() {
    RegisterInventoryTemplates();
    RegisterSkillTemplates();
    RegisterTempleTemplates();
    ql::SceneRegistry::RegisterScene("libraryMenu", BuildLibraryMenuScene);
    ql::SceneRegistry::RegisterScene("Inventory", BuildInventoryScene);
    ql::SceneRegistry::RegisterScene("Skill", BuildSkillScene);
    ql::SceneRegistry::RegisterScene("Temple", BuildTempleScene);
}
