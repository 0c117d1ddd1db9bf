/*
 * Turns a tab press into a new filter on the item list.
 */
#include "menus/ChooseItemInventory.h"

#include "menus/ItemInventoryLoad.h"

void ChooseItemInventory::Choose(int type) {
    if (!show) return;
    // LoadItem takes no argument, so the type must be in place before it runs.
    show->TypeItem = type;
    show->LoadItem();
}

const ql::OperationTable* ChooseItemInventory::Operations() const {
    using C = ChooseItemInventory;
    static const auto table = ql::OperationTable::Of<C>(
        {{"Weapon_onClick", &C::Weapon_onClick}, {"Armor_onClick", &C::Armor_onClick}, {"Pedal_onClick", &C::Pedal_onClick}});
    return &table;
}
