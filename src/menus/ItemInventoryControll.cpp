/*
 * Fills one inventory row from the shared items holder and hands its item to the detail panel. The
 * row keeps only an id and looks the record up when it needs it, so IdItem, IdMC and Items must be
 * set before Start runs.
 */
#include "menus/ItemInventoryControll.h"

#include <exception>
#include <string>

#include "data/holders/item.h"
#include "menus/ItemInventoryShow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// The result points into the holder's own list, or is null when there is no holder or no such id.
// It is used at once and not stored.
const ItemDb* FindItem(const item* items, int id) {
    if (!items) return nullptr;
    for (const ItemDb& it : items->Player.ItemDbList)
        if (it.IdItem == id) return &it;
    return nullptr;
}
}  // namespace

void ItemInventoryControll::Start() {
    Load();
    const ItemDb* it = FindItem(Items, IdItem);
    const bool inPlay = it && it->IdMC == IdMC;
    if (CheckView) CheckView->SetActive(inPlay);
    if (ButtonShow) ButtonShow->AddListener([this] { ButtonShow_OnClick(); });
    if (ImageView) ImageView->paint = ql::ArtRegistry::Find("Items/Icons/" + std::to_string(IdItem));
    // If several rows match the hero kind, each overwrites the panel's item, so the last one to
    // start stays shown.
    if (inPlay) ButtonShow_OnClick();
}

void ItemInventoryControll::Load() {
    if (!Items) return;
    try {
        Items->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("inventory row: cannot load the items: ") + e.what());
        return;
    }
    const ItemDb* it = FindItem(Items, IdItem);
    // An id that is not in the list leaves the labels as they were.
    if (!it) return;
    if (TextView) TextView->text = "Level: +" + std::to_string(it->Uplevel);
    if (textName) textName->text = it->NameItem.str();
}

void ItemInventoryControll::ButtonShow_OnClick() {
    ql::GameObject* panel = engine().FindWithTag("ItemInventoryShow");
    auto* show = panel ? panel->GetComponent<ItemInventoryShow>() : nullptr;
    if (!show) return;
    // The panel's Load looks up its own IdItem, so the id has to be set first.
    show->IdItem = IdItem;
    show->Load();
}

const ql::OperationTable* ItemInventoryControll::Operations() const {
    using C = ItemInventoryControll;
    static const auto table = ql::OperationTable::Of<C>({{"ButtonShow_OnClick", &C::ButtonShow_OnClick}, {"Load", &C::Load}});
    return &table;
}
