/*
 * Runs one hero row in the temple: showing it, buying it, equipping it and opening its details.
 * The row stores no hero record, only its index into the list's records, and Load picks the
 * button's label and action from the prices and the hero in play. Buying and equipping change the
 * holders in memory, save, and then ask the list to load again.
 */
#include "menus/ItemTempleControll.h"

#include <exception>
#include <string>

#include "data/PublicClass.h"
#include "data/RecordJournal.h"
#include "data/holders/item.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "menus/ItemTempleLoad.h"
#include "menus/ItemTempleShow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void SetLabel(ql::Button* button, const std::string& label) {
    if (!button) return;
    if (auto* text = button->gameObject().GetComponentInChildren<ql::Text>(true)) text->text = label;
}
}  // namespace

// Looks the record up afresh on each call, and gives null for a missing list or holder or an index
// out of range, so callers must check.
MCDb* ItemTempleControll::Record() const {
    if (!List || !List->Mc || index < 0 || index >= static_cast<int>(List->Mc->Player.MC.size())) return nullptr;
    return &List->Mc->Player.MC[static_cast<size_t>(index)];
}

// A price of 0 is met by any balance that isn't negative, so a kind with one price needs only that
// one covered.
bool ItemTempleControll::CanBuy(const MCDb& kind, int coin, int iap) { return coin >= kind.CoinUnlock && iap >= kind.IAPUnlock; }

void ItemTempleControll::Load() {
    if (RowButton) {
        // Load can run more than once on the same row; without clearing, every run would add
        // another handler to the click.
        RowButton->RemoveAllListeners();
        RowButton->AddListener([this] { Item_OnClick(); });
    }
    try {
        if (Player) Player->Load();
        if (Item) Item->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("temple row: cannot load the profile or the items: ") + e.what());
        return;
    }
    const MCDb* kind = Record();
    if (!kind || !Player || !BuyButton) return;
    if (TextName) TextName->text = kind->NameMC.str();
    if (Viewer) Viewer->paint = ql::ArtRegistry::Find("Player/Default/" + std::to_string(kind->IdMC));
    // Cleared before the state is chosen, so a button that once bought can't still do so after it
    // becomes "Equip", and "Equipped" is left with no action.
    BuyButton->RemoveAllListeners();
    const PlayerDb& profile = Player->Player;
    // A kind counts as unlocked only when both prices are 0. With prices of 500 gold and 20
    // premium the label shows just "500 Coin", but CanBuy still asks for both.
    if (kind->CoinUnlock != 0 || kind->IAPUnlock != 0) {
        SetLabel(BuyButton, kind->CoinUnlock != 0 ? std::to_string(kind->CoinUnlock) + " Coin" : std::to_string(kind->IAPUnlock) + " IAP");
        BuyButton->interactable = CanBuy(*kind, profile.Coin, profile.IAP);
        BuyButton->AddListener([this] { BuyMC_OnClick(); });
    } else if (kind->IdMC == profile.MC) {
        SetLabel(BuyButton, "Equipped");
        BuyButton->interactable = false;
    } else {
        SetLabel(BuyButton, "Equip");
        BuyButton->interactable = true;
        // The id is captured by value, so the handler doesn't depend on the record pointer staying
        // valid.
        const int id = kind->IdMC;
        BuyButton->AddListener([this, id] { EquipMC_OnClick(id); });
    }
}

void ItemTempleControll::BuyMC_OnClick() {
    MCDb* kind = Record();
    if (!kind || !Player || !List || !List->Mc) return;
    // Checked again at the click against the balances now in memory. Since each balance covers its
    // price, neither subtraction goes below zero: 600 gold less 500 leaves 100.
    if (!CanBuy(*kind, Player->Player.Coin, Player->Player.IAP)) return;
    Player->Player.Coin -= kind->CoinUnlock;
    Player->Player.IAP -= kind->IAPUnlock;
    // Zeroing both prices is the unlock itself: no separate flag exists in this code, and Load
    // then takes the equip branches. It must come after the subtractions, which read these prices.
    kind->CoinUnlock = 0;
    kind->IAPUnlock = 0;
    // The balances and the unlock are in different records, so they are committed through one
    // journal.
    RecordJournal change;
    change.Add(Player->Player);
    change.Add(List->Mc->Player);
    change.Commit();
    List->Load();
}

void ItemTempleControll::EquipMC_OnClick(int idMC) {
    if (!Player || !List) return;
    Player->Player.MC = idMC;
    // Only the profile changes here, so it is saved directly without a journal.
    Player->Save();
    List->Load();
}

void ItemTempleControll::Item_OnClick() {
    const MCDb* kind = Record();
    if (!kind || !List || !List->Detail) return;
    // Open takes no argument, so the chosen record is copied to this shared place before the call.
    PublicClass::Player = *kind;
    List->Detail->Open();
}

const ql::OperationTable* ItemTempleControll::Operations() const {
    using C = ItemTempleControll;
    static const auto table = ql::OperationTable::Of<C>({{"Load", &C::Load},
                                                         {"BuyMC_OnClick", &C::BuyMC_OnClick},
                                                         {"EquipMC_OnClick", &C::EquipMC_OnClick},
                                                         {"Item_OnClick", &C::Item_OnClick}});
    return &table;
}
