/*
 * Makes level buttons unusable when they lie too far past the campaign progress. Start reads that
 * progress from the profile once, and Update applies it to the tagged buttons on every frame.
 */
#include "menus/EnableMapMenu.h"

#include <exception>

#include "data/holders/player.h"
#include "menus/chooseLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void EnableMapMenu::Start() {
    if (!Player) Player = gameObject().GetComponentInParent<player>();
    if (!Player) return;
    try {
        Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("map locks: cannot load the profile: ") + e.what());
        return;
    }
    // Reached only after a successful load. Otherwise Update does nothing, rather than locking by
    // the default maxLevel of 0.
    loaded_ = true;
    maxLevel = Player->Player.LvCamping;
}

void EnableMapMenu::Update() {
    if (!loaded_) return;
    for (ql::GameObject* o : engine().FindGameObjectsWithTag("buttonChoose")) {
        const auto* choose = o->GetComponent<chooseLevel>();
        auto* button = o->GetComponent<ql::Button>();
        // With maxLevel 3, level 4 stays usable and level 5 is locked.
        if (choose && button && button->interactable && choose->Level > maxLevel + 1) button->SetInteractable(false);
    }
}
