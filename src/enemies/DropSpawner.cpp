/*
 * Looks the spawner up afresh on each call, giving null without an engine, object or component.
 */
#include "enemies/DropSpawner.h"

#include "platform/core/Engine.h"

DropSpawner* DropSpawner::Find() {
    if (!ql::Engine::Exists()) return nullptr;
    ql::GameObject* go = ql::Engine::Get().Find("ItemControll");
    return go ? go->GetComponent<DropSpawner>() : nullptr;
}
