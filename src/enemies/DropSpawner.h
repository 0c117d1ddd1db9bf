#pragma once
#include "platform/core/Vec2.h"

namespace ql {
class GameObject;
}

/// Where a dying monster's pickups come from: the battle's drop spawner, on the object named
/// "ItemControll", implements it. A monster asks it once per drop-list entry that passed its
/// drop test.
class DropSpawner {
public:
    virtual ~DropSpawner() = default;
    /// Spawns the pickup of item `id` at `at`; `z` is added to the depth the pickup gives itself.
    /// Returns the pickup, or null when the spawner has none of that id.
    virtual ql::GameObject* SpawnDrop(int id, ql::Vec2 at, float z) = 0;

    /// The drop spawner of the loaded scenes (the object "ItemControll"), or null.
    static DropSpawner* Find();
};
