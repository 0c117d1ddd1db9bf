#pragma once
#include <vector>

#include "campaign/ItemTemplate.h"
#include "enemies/DropSpawner.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace ql {
class GameObject;
}

/// The drop spawner of the battle scene, on the object named "ItemControll". Dying monsters and
/// bosses ask it (as their DropSpawner) for one pickup per drop-list entry that passed its drop test.
class ListItemControll : public ql::Behaviour, public DropSpawner {
public:
    /// The pickup templates (scene value), searched in order.
    std::vector<ItemTemplate> Items;

    /// Spawns the first template whose IdItem is `id` at (x, y) with no rotation and no parent;
    /// `z` is added to the depth the pickup gives itself. Does nothing for an id no template has.
    /// Returns the pickup, or null when none was spawned.
    ql::GameObject* BornItem(int id, float x, float y, float z);
    ql::GameObject* BornItem(int id, ql::Vec2 at, float z = 0.f) { return BornItem(id, at.x, at.y, z); }
    ql::GameObject* SpawnDrop(int id, ql::Vec2 at, float z) override { return BornItem(id, at, z); }

    /// The drop spawner of the loaded scenes (the object "ItemControll"), or null.
    static ListItemControll* Find();

    bool WantsFrameHooks() const override { return false; }
};
