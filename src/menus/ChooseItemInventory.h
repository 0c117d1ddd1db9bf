/*
 * Gives each inventory tab its own click operation, which passes a fixed type number to the shared
 * Choose.
 */
#pragma once
#include "platform/core/Behaviour.h"

class ItemInventoryLoad;

/// The inventory's tabs: weapons, armour, boots.
class ChooseItemInventory : public ql::Behaviour {
public:
    // May be null; a tab press then does nothing.
    ItemInventoryLoad* show = nullptr;

    bool WantsFrameHooks() const override { return false; }

    void Weapon_onClick() { Choose(0); }
    void Armor_onClick() { Choose(1); }
    void Pedal_onClick() { Choose(2); }

    const ql::OperationTable* Operations() const override;

private:
    void Choose(int type);
};
