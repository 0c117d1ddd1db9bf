/*
 * Builds the inventory rows for one item type. Start loads both holders and then LoadItem replaces
 * the rows from what they hold in memory, while ReLoadItem keeps the rows and has each one refresh
 * its labels.
 */
#include "menus/ItemInventoryLoad.h"

#include <exception>
#include <memory>
#include <vector>

#include "data/holders/item.h"
#include "data/holders/player.h"
#include "menus/ItemInventoryControll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIRect.h"

void ItemInventoryLoad::Start() {
    try {
        if (Items) Items->Load();
        if (Player) Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("inventory: cannot load the items or the profile: ") + e.what());
        return;
    }
    LoadItem();
}

void ItemInventoryLoad::LoadItem() {
    if (!ContentView || !Items || !Player) return;
    // The pointers are gathered first so that the loop doesn't walk the child list while Destroy
    // may be changing it.
    std::vector<ql::GameObject*> old;
    for (const auto& child : ContentView->children()) old.push_back(child.get());
    for (ql::GameObject* row : old) engine().Destroy(*row);
    int n = 0;
    for (const ItemDb& it : Items->Player.ItemDbList) {
        if (it.TypeItem != TypeItem) continue;
        ql::GameObject* row = engine().Spawn(ItemInventory, {0, 0}, 0.f, ContentView);
        if (!row) return;
        row->SetName("Item" + std::to_string(it.IdItem));
        // n counts only the rows made, so skipped types leave no gaps: with RowStep 96 the offsets
        // are 0, 96, 192.
        if (auto* rect = row->GetComponent<ql::UIRect>()) rect->At({0.f, 0.f}, {0.f, RowStep * static_cast<float>(n)}, rect->sizeDelta);
        if (auto* control = row->GetComponent<ItemInventoryControll>()) {
            control->IdItem = it.IdItem;
            control->IdMC = Player->Player.MC;
            // Every row shares this one holder, so a record changed there is seen by all of them.
            control->Items = Items;
        }
        ++n;
    }
}

void ItemInventoryLoad::ReLoadItem() {
    if (!ContentView) return;
    // Each row's Load reads the items again by itself; children without the row component are
    // skipped.
    for (const auto& child : ContentView->children())
        if (auto* control = child->GetComponent<ItemInventoryControll>()) control->Load();
}

const ql::OperationTable* ItemInventoryLoad::Operations() const {
    using L = ItemInventoryLoad;
    static const auto table = ql::OperationTable::Of<L>({{"LoadItem", &L::LoadItem}, {"ReLoadItem", &L::ReLoadItem}});
    return &table;
}
