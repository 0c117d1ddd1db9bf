/*
 * Both handlers hand their result on through the preference store, so PressTapToPlay writes the
 * index -1 before it asks for the scene that replaces this one.
 */
#include "menus/TapToPlay.h"

#include "data/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/files/PreferenceStore.h"

void TapToPlay::Start() { ql::PreferenceStore::SetInt(PrefKeys::IsBuySuccessCung, 1); }

void TapToPlay::PressTapToPlay() {
    ql::PreferenceStore::SetInt(PrefKeys::IndexChooseHero, -1);
    engine().LoadScene("MainMenu", ql::LoadSceneMode::Single);
}

const ql::OperationTable* TapToPlay::Operations() const {
    static const auto table = ql::OperationTable::Of<TapToPlay>({{"PressTapToPlay", &TapToPlay::PressTapToPlay}});
    return &table;
}
