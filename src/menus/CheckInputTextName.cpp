/*
 * Polls the name label and, once it holds text while the tutorial flag is 0, switches the tutorial
 * objects to the next step.
 */
#include "menus/CheckInputTextName.h"

#include "data/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Text.h"

void CheckInputTextName::Awake() { text_ = gameObject().GetComponent<ql::Text>(); }

void CheckInputTextName::Update() {
    if (!text_ || text_->text.empty() || ql::PreferenceStore::GetInt(PrefKeys::IsTutorialChooseGame, 0) != 0) return;
    // These calls repeat each frame while both conditions hold.
    if (Tutorial_01) Tutorial_01->SetActive(false);
    if (Tutorial_02) Tutorial_02->SetActive(false);
    if (Tutorial_02_CheNhanVat) Tutorial_02_CheNhanVat->SetActive(true);
    if (Tutorial_03) Tutorial_03->SetActive(true);
}
