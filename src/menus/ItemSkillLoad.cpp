/*
 * Rebuilds the skill rows for the hero kind in play. Load and OnLoadItem share Build and differ
 * only in whether each new row is also sent to the detail panel. Build reads both holders again
 * each time, so rows made after an upgrade show the committed values.
 */
#include "menus/ItemSkillLoad.h"

#include <exception>
#include <vector>

#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/ItemSkillControll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIRect.h"

void ItemSkillLoad::Load() { Build(true); }
// Used by the detail panel after an upgrade: passing true would replace the skill the player has
// just upgraded with the last one in the list.
void ItemSkillLoad::OnLoadItem() { Build(false); }

void ItemSkillLoad::Build(bool show) {
    if (!ContentView || !Skills || !Player) return;
    // Loading comes before the old rows are destroyed, so a failed load leaves the current list on
    // screen.
    try {
        Skills->Load();
        Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("skill list: cannot load the skills or the profile: ") + e.what());
        return;
    }
    std::vector<ql::GameObject*> old;
    for (const auto& child : ContentView->children()) old.push_back(child.get());
    for (ql::GameObject* row : old) engine().Destroy(*row);
    int n = 0;
    for (const SkillDb& s : Skills->Skill.SkillList) {
        if (s.IdMC != Player->Player.MC) continue;
        ql::GameObject* row = engine().Spawn(ItemSkill, {0, 0}, 0.f, ContentView);
        if (!row) return;
        row->SetName("Skill" + std::to_string(s.IdSkill));
        if (auto* rect = row->GetComponent<ql::UIRect>()) rect->At({0.f, 0.f}, {0.f, RowStep * static_cast<float>(n)}, rect->sizeDelta);
        if (auto* control = row->GetComponent<ItemSkillControll>()) {
            // The row gets a copy, so later changes to the holder don't reach it until the list is
            // built again.
            control->item = s;
            control->IdMC = s.IdMC;
            // Needs item to be set already, since the row draws itself from it.
            control->Load();
            if (show) control->Show_OnClick();
        }
        ++n;
    }
}

void ItemSkillLoad::OnClick(const std::string& NameScene) {
    // A scene that isn't loaded is left alone, so a repeated click does nothing more.
    if (engine().IsSceneLoaded(NameScene)) engine().UnloadScene(NameScene);
}

const ql::OperationTable* ItemSkillLoad::Operations() const {
    using L = ItemSkillLoad;
    static const auto table = ql::OperationTable::Of<L>({{"Load", &L::Load}, {"OnLoadItem", &L::OnLoadItem}, {"OnClick", &L::OnClick}});
    return &table;
}
