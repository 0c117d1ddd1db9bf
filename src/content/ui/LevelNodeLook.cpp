/*
 * Works out a level button's state from the profile's progress, then switches its number, padlock,
 * sockets and price colour to match; values are compared first, so unchanged texts and objects are
 * left alone.
 */
#include "content/ui/LevelNodeLook.h"

#include <string>

#include "content/ui/UiKit.h"
#include "data/holders/player.h"
#include "menus/chooseLevel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void LevelNodeLook::Awake() {
    if (!level) level = gameObject().GetComponent<chooseLevel>();
    if (!button) button = gameObject().GetComponent<ql::Button>();
}

void LevelNodeLook::LateUpdate() {
    if (!level || !button) return;
    const PlayerDb* profile = level->McPlayer && level->profileLoaded() ? &level->McPlayer->Player : nullptr;
    const int progress = profile ? profile->LvCamping : 0;
    // With a progress of 3, levels from 5 up are locked and 1 to 3 are won. Level 4 is won if it
    // has stars, otherwise Next or Open as the button allows. Without a loaded profile, progress
    // counts as 0.
    if (level->Level > progress + 1) state_ = State::Locked;
    else if (level->Level <= progress || level->stars() > 0) state_ = State::Won;
    else if (button->interactable) state_ = State::Next;
    else state_ = State::Open;
    const bool locked = state_ == State::Locked;
    if (numberText) {
        const std::string n = std::to_string(level->Level);
        if (numberText->text != n) numberText->text = n;
    }
    if (number && number->activeSelf() == locked) number->SetActive(!locked);
    if (lockIcon && lockIcon->activeSelf() != locked) lockIcon->SetActive(locked);
    if (sockets && sockets->activeSelf() == locked) sockets->SetActive(!locked);
    if (price) price->color = profile && profile->Energy < level->Energy ? UiKit::Palette::Red : UiKit::Palette::Cream;
}
