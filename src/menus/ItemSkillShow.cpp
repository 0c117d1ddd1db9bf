/*
 * Shows one skill in the detail panel and sells its upgrades. Load does not read storage itself:
 * it shows what the holders on MainEvent have in memory, which the skill list loads when it builds
 * its rows. An upgrade therefore commits first, then has the list rebuild, and only then redraws
 * the panel.
 */
#include "menus/ItemSkillShow.h"

#include <string>

#include "data/RecordJournal.h"
#include "data/holders/player.h"
#include "data/holders/skill.h"
#include "menus/ItemSkillLoad.h"
#include "menus/ItemUpgrade.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Returns the holder's own record so that Update_Onclick can change it in place; null when the
// holder or the id is missing.
SkillDb* FindSkill(skill* skills, int id) {
    if (!skills) return nullptr;
    for (SkillDb& s : skills->Skill.SkillList)
        if (s.IdSkill == id) return &s;
    return nullptr;
}

void SetLabel(ql::Button* button, const std::string& label) {
    if (!button) return;
    if (auto* text = button->gameObject().GetComponentInChildren<ql::Text>(true)) text->text = label;
}
}  // namespace

void ItemSkillShow::Load() {
    // The holders are looked up again on each call. Without MainEvent, the ones already assigned
    // are used.
    if (MainEvent) {
        Player = MainEvent->GetComponent<player>();
        Items = MainEvent->GetComponent<skill>();
    }
    const SkillDb* s = FindSkill(Items, IdSkill);
    if (!s || !Player) return;
    if (ImageSkill) ImageSkill->paint = ql::ArtRegistry::Find("Skills/Icons/" + std::to_string(IdSkill));
    if (NameSkill) NameSkill->text = s->NameSkill.str();
    if (Process) Process->text = "Level: +" + std::to_string(s->UpLevel) + "/" + std::to_string(s->UpMax);
    // At UpLevel 2 with CoinUp 300 this reads "300 Coin to up level 3". The top-level case below
    // overwrites it.
    if (CoinUpdate) CoinUpdate->text = std::to_string(s->CoinUp) + " Coin to up level " + std::to_string(s->UpLevel + 1);
    if (Description) Description->text = ItemUpgrade::Description(*s);
    if (!UpdateButton) return;
    if (s->UpLevel < s->UpMax) {
        // Gold equal to the price is enough: 300 buys a 300 upgrade, 299 does not.
        const bool afford = Player->Player.Coin >= s->CoinUp;
        UpdateButton->interactable = afford;
        SetLabel(UpdateButton, afford ? "Upgrade" : "Not enough coin");
    } else {
        UpdateButton->interactable = false;
        SetLabel(UpdateButton, "In Max Level Upgrade");
        if (CoinUpdate) CoinUpdate->text = "In Max Level Upgrade";
    }
}

void ItemSkillShow::Update_Onclick() {
    SkillDb* s = FindSkill(Items, IdSkill);
    // interactable stands for both the price and the level check made by Load, so neither is
    // repeated here.
    if (!s || !Player || !UpdateButton || !UpdateButton->interactable) return;
    // CoinUp is read before ItemUpgrade::Skill gets the record to change, so the price paid is the
    // one that was shown.
    Player->Player.Coin -= s->CoinUp;
    ItemUpgrade::Skill(*s);
    RecordJournal change;
    change.Add(Items->Skill);
    change.Add(Player->Player);
    change.Commit();
    if (MainEvent)
        if (auto* list = MainEvent->GetComponent<ItemSkillLoad>()) list->OnLoadItem();
    Load();
}

const ql::OperationTable* ItemSkillShow::Operations() const {
    using S = ItemSkillShow;
    static const auto table = ql::OperationTable::Of<S>({{"Load", &S::Load}, {"Update_Onclick", &S::Update_Onclick}});
    return &table;
}
