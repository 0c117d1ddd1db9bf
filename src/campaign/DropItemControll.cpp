/*
 * Drops several pickups at one spot by walking the templates and testing each id against the
 * request, so a repeated id adds nothing and an unknown one is ignored.
 */
#include "campaign/DropItemControll.h"

#include <algorithm>

#include "platform/core/Engine.h"

std::vector<ql::GameObject*> DropItemControll::DropItems(std::span<const int> ids, float x, float y, float z) {
    std::vector<ql::GameObject*> spawned;
    for (const ItemTemplate& t : Items) {
        if (std::find(ids.begin(), ids.end(), t.IdItem) == ids.end()) continue;
        if (ql::GameObject* pickup = engine().Spawn(t.Content, {x, y})) {
            pickup->transform().SetZ(pickup->transform().z() + z);
            spawned.push_back(pickup);
        }
    }
    return spawned;
}
