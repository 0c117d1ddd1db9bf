#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class item;
class player;
namespace ql {
class GameObject;
}

/// The inventory's item list (object tagged "ItemInventoryContent"): one row per item of the
/// chosen tab (`TypeItem` 0 weapons, 1 armour, 2 boots), in list order, each told the hero kind
/// in play.
class ItemInventoryLoad : public ql::Behaviour {
public:
    /// The row template (a registered template name).
    std::string ItemInventory;
    ql::GameObject* ContentView = nullptr;
    int TypeItem = 0;
    item* Items = nullptr;
    player* Player = nullptr;
    /// Rows sit this far apart, top to bottom.
    float RowStep = 96.f;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void LoadItem();
    /// Refreshes every row's level label.
    void ReLoadItem();

    const ql::OperationTable* Operations() const override;
};
