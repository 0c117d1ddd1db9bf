/*
 * Registers the pause overlay and the mode picker's test scene with their builders.
 */
#include "content/scenes/PauseScenes.h"

#include "platform/core/SceneRegistry.h"

void RegisterPauseScenes() {
    ql::SceneRegistry::RegisterScene("PauseMenu", BuildPauseMenuScene);
    ql::SceneRegistry::RegisterScene("ModePickerTest", BuildModePickerTestScene);
}
