/*
 * Copies the profile's balances into the labels every frame, so code that changes the record need
 * not notify the read-outs.
 */
#include "menus/BalanceReadout.h"

#include <string>

#include "data/holders/player.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {
void Set(ql::Text* t, const std::string& s) {
    // Writes only on a difference, leaving an unchanged label untouched.
    if (t && t->text != s) t->text = s;
}
}  // namespace

void BalanceReadout::Awake() {
    // A holder set beforehand wins over the search.
    if (!Player) Player = gameObject().GetComponentInParent<player>();
}

void BalanceReadout::LateUpdate() {
    if (!Player) return;
    const PlayerDb& p = Player->Player;
    Set(TextPower, std::to_string(p.Power) + "/100");
    Set(TextEnergy, std::to_string(p.Energy));
    Set(TextCoin, std::to_string(p.Coin));
    Set(TextGem, std::to_string(p.Gem));
}
