#include "menus/settingControll.h"

#include "data/PublicClass.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"
#include "platform/ui/Slider.h"

namespace {
constexpr const char* kScene = "settingMenu";
}

void settingControll::Open(ql::Engine& engine, const std::string& returnTo) {
    PublicClass::ScenePrev = returnTo;
    PublicClass::indexNotify = returnTo.empty() ? -1 : 0;
    returnTo_ = returnTo;
    exitQuestion_ = false;
    opening_ = true;
    engine.LoadScene(kScene, ql::LoadSceneMode::Additive);
}

void settingControll::KeepReturnForExitQuestion() { exitQuestion_ = true; }

void settingControll::Start() {
    // Back from the exit question (its No reopens ScenePrev, which it set to this overlay): the
    // screen to return to was kept. Any other opening that did not come through Open returns
    // nowhere.
    if (exitQuestion_ && PublicClass::ScenePrev == kScene) PublicClass::ScenePrev = returnTo_;
    else if (!opening_) returnTo_.clear();
    exitQuestion_ = false;
    opening_ = false;
    if (Music) {
        Music->SetValue(PublicClass::music);
        Music->Select();
    }
    if (soundFx) soundFx->SetValue(PublicClass::sound);
}

void settingControll::Update() {
    ql::Input& in = engine().input();
    if (!Music || !soundFx) return;
    if (in.GetKeyDown(ql::KeyCodes::Up) || in.GetKeyDown(ql::KeyCodes::Down) || in.GetKeyDown(ql::KeyCodes::Tab))
        (ql::Slider::Selected() == Music ? soundFx : Music)->Select();
}

void settingControll::OnDestroy() {
    // Gone for good (not for the exit question): nothing to return to any more.
    if (!exitQuestion_) returnTo_.clear();
}

void settingControll::MusicOnChange() {
    if (Music) PublicClass::music = Music->value();
}

void settingControll::SoundFxOnChange() {
    if (soundFx) PublicClass::sound = soundFx->value();
}

void settingControll::Close() {
    const std::string back = returnTo_;
    returnTo_.clear();
    if (!back.empty() && back != kScene && !engine().IsSceneLoaded(back) && ql::SceneRegistry::HasScene(back))
        engine().LoadScene(back, ql::LoadSceneMode::Additive);
    engine().UnloadScene(kScene);
}

const ql::OperationTable* settingControll::Operations() const {
    static const auto table = ql::OperationTable::Of<settingControll>({{"MusicOnChange", &settingControll::MusicOnChange},
                                                                        {"SoundFxOnChange", &settingControll::SoundFxOnChange},
                                                                        {"Close", &settingControll::Close}});
    return &table;
}
