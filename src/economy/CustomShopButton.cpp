/*
 * Ties the shop button to the state of the level. Update hides the button's object once the
 * level's update flag is set, and Open tests that flag again before adding the shop scene.
 */
#include "economy/CustomShopButton.h"

#include "campaign/CampingControl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneRegistry.h"

void CustomShopButton::Update() {
    const auto* level = engine().FindObjectOfType<CampingControl>();
    if (level && level->update) gameObject().SetActive(false);
}

void CustomShopButton::Open() {
    const auto* level = engine().FindObjectOfType<CampingControl>();
    // Without a level object opening is still allowed; the loaded-scene test prevents a second
    // copy of the shop.
    if ((level && level->update) || engine().IsSceneLoaded("CustomShop") || !ql::SceneRegistry::HasScene("CustomShop")) return;
    engine().LoadScene("CustomShop", ql::LoadSceneMode::Additive);
}

const ql::OperationTable* CustomShopButton::Operations() const {
    static const auto table = ql::OperationTable::Of<CustomShopButton>({{"Open", &CustomShopButton::Open}});
    return &table;
}
