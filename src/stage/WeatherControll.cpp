/*
 * Start hides the panel of a finished tutorial before any early return, then draws a weather
 * through Pick and spawns its effect under the camera.
 */
#include "stage/WeatherControll.h"

#include "data/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/files/PreferenceStore.h"

int WeatherControll::Pick(float r) const {
    // With three weathers, r = 1.4 selects 1 and r = 2 selects none; an empty list gives -1.
    for (int i = 0; i < static_cast<int>(weathers.size()); ++i)
        if (static_cast<float>(i) < r && r < static_cast<float>(i + 1)) return i;
    return -1;
}

void WeatherControll::Start() {
    if (PanelTutorialGame && ql::PreferenceStore::GetInt(PrefKeys::IsTutorialGame, 0) == 1) PanelTutorialGame->SetActive(false);
    const int i = Pick(ql::Random::Range(0.f, static_cast<float>(weathers.size())));
    if (i < 0) return;
    ql::GameObject* camera = engine().FindWithTag("MainCamera");
    if (!camera) return;
    effect_ = engine().Spawn(weathers[static_cast<size_t>(i)].Content, camera->transform().position(), 0.f, camera);
}
