/*
 * Shows hero records as a row of spawned entries under ContentView. Start reads the records
 * through Mc and then calls Load, which empties the container and spawns one entry per record from
 * what Mc holds in memory, so a later call to Load does not read them again. Each entry's control
 * gets a pointer back to this list.
 */
#include "menus/ItemTempleLoad.h"

#include <exception>
#include <vector>

#include "data/holders/mc.h"
#include "menus/ItemTempleControll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIRect.h"

void ItemTempleLoad::Start() {
    if (!Mc) return;
    try {
        Mc->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("temple: cannot load the hero kinds: ") + e.what());
        return;
    }
    Load();
}

void ItemTempleLoad::Load() {
    if (!ContentView || !Mc) return;
    std::vector<ql::GameObject*> old;
    // Collected first, so destroying rows cannot disturb the child list while it is being walked.
    for (const auto& child : ContentView->children()) old.push_back(child.get());
    for (ql::GameObject* row : old) engine().Destroy(*row);
    for (size_t i = 0; i < Mc->Player.MC.size(); ++i) {
        ql::GameObject* row = engine().Spawn(ItemTemple, {0, 0}, 0.f, ContentView);
        if (!row) return;
        row->SetName("Temple" + std::to_string(Mc->Player.MC[i].IdMC));
        // With the default RowStep of 244, the entry at i = 2 is offset 488 horizontally.
        if (auto* rect = row->GetComponent<ql::UIRect>()) rect->At({0.f, 0.f}, {RowStep * static_cast<float>(i), 0.f}, rect->sizeDelta);
        if (auto* control = row->GetComponent<ItemTempleControll>()) {
            control->List = this;
            // This is the zero-based position in Player.MC, whereas the object's name carries
            // IdMC.
            control->index = static_cast<int>(i);
        }
    }
}

void ItemTempleLoad::OnClick(const std::string& NameScene) {
    if (engine().IsSceneLoaded(NameScene)) engine().UnloadScene(NameScene);
}

const ql::OperationTable* ItemTempleLoad::Operations() const {
    using L = ItemTempleLoad;
    static const auto table = ql::OperationTable::Of<L>({{"Load", &L::Load}, {"OnClick", &L::OnClick}});
    return &table;
}
