#pragma once
#include <vector>

#include "data/ItemDb.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class item;
class mainController;

/// Puts the hero's equipped items to work, on the hero object. 0.8 s after it starts it copies
/// every item of the hero's kind that is equipped (Status 1), in list order, and adds each one's
/// attack, critical chance and life steal to the hero as they stand in the record: an item's
/// upgrades have already raised those values, so no bonus factor applies. Items bought in the
/// level's shop are added at once through GetItem, with the factor.
class mainItemControll : public ql::Behaviour {
public:
    static constexpr float ApplyDelay = 0.8f;

    /// The `item` holder of the object "database", taken at start.
    item* Items = nullptr;
    /// Copies of the equipped items applied to the hero.
    std::vector<ItemDb> myItem;
    /// The hero controller the items went to.
    ql::Ref<mainController> main;

    /// Applies the equipped items (scheduled 0.8 s after start; by name "ApplyItems").
    void ApplyItems();
    /// A purchase of the level's shop: adds the item's attack (truncated), critical chance and
    /// life steal times its bonus factor, and pays its UpCoin from the hero's profile, saved at
    /// once. Refused (false, nothing changes) when there is no hero or its profile has less gold
    /// than the price.
    bool GetItem(const ItemDb& item);

    /// Whether `item` is applied at level start to hero kind `heroKind`.
    static bool IsEquippedFor(const ItemDb& item, int heroKind) { return item.IdMC == heroKind && item.Status == 1; }

    void Awake() override;
    void Start() override;
    const ql::OperationTable* Operations() const override;
    bool WantsFrameHooks() const override { return false; }

private:
    mainController* Hero();
};
