/*
 * Keeps a copy of the profile and writes its two balances to the screen. Start fills the copy,
 * Update refreshes it while more than one scene is loaded, and FixedUpdate formats whatever it
 * holds.
 */
#include "menus/InfoShow.h"

#include <exception>

#include "data/holders/player.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

void InfoShow::Reload() {
    // A damaged profile is logged once per run of failures; the read-out keeps what it showed.
    try {
        holder_->Load();
        // Copied only after Load returns, so a load that throws leaves the last good balances in
        // place.
        playerDb = holder_->Player;
        failing_ = false;
    } catch (const std::exception& e) {
        if (!failing_) ql::Log::Error(std::string("InfoShow: ") + e.what());
        failing_ = true;
    }
}

void InfoShow::Start() {
    holder_ = gameObject().GetComponent<player>();
    if (holder_) Reload();
}

void InfoShow::Update() {
    if (holder_ && engine().LoadedScenes().size() > 1) Reload();
}

void InfoShow::FixedUpdate() {
    if (coinShow && txtCoin) txtCoin->text = std::to_string(playerDb.Coin) + " Coin";
    if (IAPShow && txtIAP) txtIAP->text = std::to_string(playerDb.IAP) + IAPSuffix;
}
