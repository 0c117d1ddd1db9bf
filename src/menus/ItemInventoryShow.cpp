/*
 * Shows one item in the detail panel and sells its upgrades. An inventory row sets IdItem and
 * calls Load, which reads the holders again, fills the texts and decides whether the upgrade
 * button is usable. The click handler relies on that decision, changes the records in memory,
 * commits them, and then refreshes both the panel and the list.
 */
#include "menus/ItemInventoryShow.h"

#include <exception>
#include <string>

#include "data/RecordJournal.h"
#include "data/holders/item.h"
#include "data/holders/player.h"
#include "menus/ItemInventoryLoad.h"
#include "menus/ItemUpgrade.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Returns the holder's own record rather than a copy, so an upgrade made through it is what gets
// saved with Items->Player.
ItemDb* FindItem(item* items, int id) {
    if (!items) return nullptr;
    for (ItemDb& it : items->Player.ItemDbList)
        if (it.IdItem == id) return &it;
    return nullptr;
}

// Fills one stat line; stat is the name of the icon under "UI/Items/Icons/". A line without a text
// or an icon simply skips that part.
void Line(ChiSo& line, const std::string& text, const char* stat) {
    if (line.Text) line.Text->text = text;
    if (line.Icon) line.Icon->paint = ql::ArtRegistry::Find(std::string("UI/Items/Icons/") + stat);
}

void SetLabel(ql::Button* button, const std::string& label) {
    if (!button) return;
    if (auto* text = button->gameObject().GetComponentInChildren<ql::Text>(true)) text->text = label;
}
}  // namespace

void ItemInventoryShow::Load() {
    if (!Items || !Player) return;
    try {
        Items->Load();
        Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("item detail: cannot load the items or the profile: ") + e.what());
        return;
    }
    const ItemDb* it = FindItem(Items, IdItem);
    // With no matching item the panel keeps what it last showed.
    if (!it) return;
    if (NameItem) NameItem->text = it->NameItem.str();
    if (LevelItem) LevelItem->text = "Level: +" + std::to_string(it->Uplevel);
    if (ImageView) ImageView->paint = ql::ArtRegistry::Find("UI/Items/Icons/" + std::to_string(IdItem));
    if (ButtonUpgrade) {
        // At Uplevel 4 of UpMax 5 the price is offered; at 5 of 5 the button is unusable however
        // much gold there is. Both branches set interactable, so nothing carries over from the
        // item shown before.
        if (it->Uplevel < it->UpMax) {
            SetLabel(ButtonUpgrade, std::to_string(it->UpCoin) + " Coin");
            ButtonUpgrade->interactable = Player->Player.Coin >= it->UpCoin;
        } else {
            SetLabel(ButtonUpgrade, "In Max Level Upgrade");
            ButtonUpgrade->interactable = false;
        }
    }
    using U = ItemUpgrade;
    switch (it->TypeItem) {
        case 0:
            Line(chiSo1, U::Whole(it->DameAtk) + "Damage+", "DameAtk");
            // Ratios are multiplied by 100 for display: a CristUp of 0.25 is passed on as 25.
            // Damage, AM, HP and MR are passed unscaled.
            Line(chiSo2, U::Whole(it->CristUp * 100.0) + "%Crist", "CristUp");
            Line(chiSo3, U::Whole(it->Vamp * 100.0) + "%Vamp", "Vamp");
            break;
        case 1:
            Line(chiSo1, U::Whole(it->AMIncrease) + " AM+", "AMIncrease");
            Line(chiSo2, U::Whole(it->HpIncrease) + " HP+", "HpIncrease");
            Line(chiSo3, U::Whole(it->DodgeIncrease * 100.0) + "%Dodge", "DodgeIncrease");
            break;
        case 2:
            Line(chiSo1, U::Whole(it->MRIncrease) + "MR+", "MRIncrease");
            Line(chiSo2, U::Whole(it->HpIncrease) + "HP+", "HpIncrease");
            Line(chiSo3, U::Whole(it->DodgeIncrease * 100.0) + "%Dodge", "DodgeIncrease");
            break;
        // Any other type leaves the three stat lines as they were.
        default: break;
    }
}

void ItemInventoryShow::ButtonUpgrade_OnClick() {
    ItemDb* it = FindItem(Items, IdItem);
    // The gold is not compared with the price here: interactable carries the result of the last
    // Load, which also covers the top level.
    if (!it || !Player || !ButtonUpgrade || !ButtonUpgrade->interactable) return;
    // The price is taken before the upgrade, because ItemUpgrade::Item is given the whole record
    // to change and UpCoin is part of it.
    Player->Player.Coin -= it->UpCoin;
    ItemUpgrade::Item(*it);
    // The payment and the upgrade touch two records, so both go into one journal and are committed
    // together.
    RecordJournal change;
    change.Add(Player->Player);
    change.Add(Items->Player);
    change.Commit();
    // Load reads the holders again, so it has to come after Commit. It also sets the button for
    // the new level and the remaining gold.
    Load();
    if (ql::GameObject* list = engine().FindWithTag("ItemInventoryContent"))
        if (auto* load = list->GetComponent<ItemInventoryLoad>()) load->ReLoadItem();
}

const ql::OperationTable* ItemInventoryShow::Operations() const {
    using S = ItemInventoryShow;
    static const auto table = ql::OperationTable::Of<S>({{"Load", &S::Load}, {"ButtonUpgrade_OnClick", &S::ButtonUpgrade_OnClick}});
    return &table;
}
