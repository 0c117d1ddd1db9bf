/*
 * Spawns single pickups by id. The first template with the id settles the result: if its spawn
 * fails, later templates with that id are not tried.
 */
#include "campaign/ListItemControll.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneRegistry.h"

ql::GameObject* ListItemControll::BornItem(int id, float x, float y, float z) {
    for (const ItemTemplate& t : Items) {
        if (t.IdItem != id) continue;
        ql::GameObject* pickup = engine().Spawn(t.Content, {x, y});
        if (pickup) pickup->transform().SetZ(pickup->transform().z() + z);
        return pickup;
    }
    return nullptr;
}

ListItemControll* ListItemControll::Find() {
    // Lets callers ask before an engine exists.
    if (!ql::Engine::Exists()) return nullptr;
    ql::GameObject* go = ql::Engine::Get().Find("ItemControll");
    return go ? go->GetComponent<ListItemControll>() : nullptr;
}
