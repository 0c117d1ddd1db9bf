/*
 * Shows one skill as a list row and passes its id to the detail panel on a click. The row works
 * from its own copy of the skill in item, which whoever creates the row must fill before calling
 * Load. Load sets the icon and then leaves the name and level bar to ReLoad.
 */
#include "menus/ItemSkillControll.h"

#include <string>

#include "menus/ItemSkillShow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ItemSkillControll::Start() {
    // bound_ keeps a repeated Start from adding a second listener, which would run the handler
    // twice per click.
    if (Button && !bound_) {
        Button->AddListener([this] { Show_OnClick(); });
        bound_ = true;
    }
}

void ItemSkillControll::Load() {
    if (ImageSkill) ImageSkill->paint = ql::ArtRegistry::Find("Skills/Icons/" + std::to_string(item.IdSkill));
    ReLoad();
}

void ItemSkillControll::ReLoad() {
    if (NameSkill) NameSkill->text = item.NameSkill.str();
    // A skill with UpMax 0 gets an empty bar instead of a division by zero. The casts matter too:
    // level 3 of 5 gives 0.6, where integer division would give 0.
    if (Process) Process->fillAmount = item.UpMax > 0 ? static_cast<float>(item.UpLevel) / static_cast<float>(item.UpMax) : 0.f;
    if (ProcessText) {
        // Built piece by piece: GCC 12 warns falsely about "+" + std::string.
        std::string label(1, '+');
        label += std::to_string(item.UpLevel);
        label += '/';
        label += std::to_string(item.UpMax);
        ProcessText->text = label;
    }
}

void ItemSkillControll::Show_OnClick() {
    ql::GameObject* panel = engine().FindWithTag("ItemSkillShow");
    auto* show = panel ? panel->GetComponent<ItemSkillShow>() : nullptr;
    if (!show) return;
    // Only the id is handed over; the panel finds the record in its own holder.
    show->IdSkill = item.IdSkill;
    show->Load();
}

const ql::OperationTable* ItemSkillControll::Operations() const {
    using C = ItemSkillControll;
    static const auto table =
        ql::OperationTable::Of<C>({{"Load", &C::Load}, {"Show_OnClick", &C::Show_OnClick}, {"ReLoad", &C::ReLoad}});
    return &table;
}
