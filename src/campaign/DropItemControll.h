#pragma once
#include <span>
#include <vector>

#include "campaign/ItemTemplate.h"
#include "platform/core/Behaviour.h"

namespace ql {
class GameObject;
}

/// A spawner that drops a whole set of pickups at one place (a chest, a boss's hoard). The
/// battle scene carries one beside the ListItemControll on "ItemControll".
class DropItemControll : public ql::Behaviour {
public:
    /// The pickup templates (scene value).
    std::vector<ItemTemplate> Items;

    /// Spawns, for every template whose IdItem is in `ids`, one copy at (x, y); `z` is added to
    /// the depth the pickup gives itself. A template is dropped once however often its id is
    /// listed. Returns the pickups spawned, in template order.
    std::vector<ql::GameObject*> DropItems(std::span<const int> ids, float x, float y, float z);

    bool WantsFrameHooks() const override { return false; }
};
