/*
 * Start picks the progress that fits the map's kind once, while Update reads the energy afresh
 * from the holder each frame and disables the buttons out of reach. Without a loaded profile,
 * Update leaves the buttons alone.
 */
#include "menus/enableLevelChoose.h"

#include <charconv>
#include <exception>

#include "data/holders/player.h"
#include "menus/chooseLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void enableLevelChoose::Start() {
    if (!Player) Player = gameObject().GetComponentInParent<player>();
    if (!Player) return;
    try {
        Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("level locks: cannot load the profile: ") + e.what());
        return;
    }
    loaded_ = true;
    const PlayerDb& p = Player->Player;
    maxLevel = typeMap == TypeMap::Bloodcastle ? p.LvBloodCastle : typeMap == TypeMap::Defendsebase ? p.LvDefenseBase : p.LvCamping;
}

void enableLevelChoose::Update() {
    if (!loaded_) return;
    maxEnergy = Player->Player.Energy;
    for (ql::GameObject* o : engine().FindGameObjectsWithTag("buttonChoose")) {
        const std::string& name = o->name();
        int n = 0;
        // Reads the leading digits of the name, so a tagged object whose name does not start with
        // a number is skipped.
        if (std::from_chars(name.data(), name.data() + name.size(), n).ec != std::errc{}) continue;
        const auto* choose = o->GetComponent<chooseLevel>();
        auto* button = o->GetComponent<ql::Button>();
        if (!button || !button->interactable) continue;
        // With maxLevel 3, button 4 stays open as the next level and button 5 is locked.
        if (n > maxLevel + 1 || (choose && maxEnergy < choose->Energy)) button->SetInteractable(false);
    }
}
