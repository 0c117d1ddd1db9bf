/*
 * Fills a detail panel for the hero record held in PublicClass::Player, including its stats after
 * item bonuses. Open loads the items, points Player at the record, gets the totals from Sum and
 * writes them as rounded text. Close just hides the panel; the texts and totals stay until the
 * next Open.
 */
#include "menus/ItemTempleShow.h"

#include <exception>
#include <string>

#include "data/PublicClass.h"
#include "data/holders/item.h"
#include "menus/ItemUpgrade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ArtRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void Set(ql::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

ItemTempleShow::Totals ItemTempleShow::Sum(const MCDb& kind, const ItemDbs& items) {
    Totals t;
    t.hp = kind.HpDefault;
    t.am = static_cast<float>(kind.AMDefault);
    t.mr = static_cast<float>(kind.MRDefault);
    t.dodge = kind.DodgeDefault;
    for (const ItemDb& it : items.ItemDbList) {
        // Items belonging to another hero kind are skipped too.
        if (it.IdMC != kind.IdMC || it.TypeItem == 3 || it.TypeItem == 4) continue;
        // Each share applies to the running total, so 1000 health with shares 0.1 and 0.2 becomes
        // 1100 and then 1320, not 1300.
        t.hp += t.hp * it.HpIncrease;
        t.am += t.am * it.AMIncrease;
        t.mr += t.mr * it.MRIncrease;
        // Damage starts at 0, so this total is the items' share alone, while dodge starts from the
        // hero's default.
        t.damage += static_cast<float>(it.DameAtk);
        t.crist += it.CristUp;
        t.vamp += it.Vamp;
        t.dodge += it.DodgeIncrease;
    }
    return t;
}

void ItemTempleShow::Open() {
    if (!PublicClass::Player || !Items) return;
    try {
        Items->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("temple detail: cannot load the items: ") + e.what());
        return;
    }
    // Points at the object PublicClass::Player holds, so it is valid only as long as that object
    // lives.
    Player = &*PublicClass::Player;
    // Reached only once the items have loaded; a failed load leaves the panel as it was.
    if (Panel) Panel->SetActive(true);
    Set(Name, Player->NameMC.str());
    Set(Description, Player->Description.str());
    if (ContentView) ContentView->paint = ql::ArtRegistry::Find("UI/Items/Icons/ground");
    if (Viewer) Viewer->paint = ql::ArtRegistry::Find("Player/Animators/" + std::to_string(Player->IdMC));
    totals = Sum(*Player, Items->Player);
    using U = ItemUpgrade;
    Set(HPContent, U::Whole(totals.hp) + " HP");
    Set(AMContent, U::Whole(totals.am) + " AM");
    Set(MRContent, U::Whole(totals.mr) + " MR");
    Set(DamageContent, U::Whole(totals.damage) + " Damage");
    Set(CristContent, U::Whole(totals.crist * 100.0) + "% Crist");
    Set(DodgeContent, U::Whole(totals.dodge * 100.0) + "% Dodge");
    Set(VampContent, U::Whole(totals.vamp * 100.0) + "% Vamp");
}

void ItemTempleShow::Close() {
    if (Panel) Panel->SetActive(false);
}

const ql::OperationTable* ItemTempleShow::Operations() const {
    using S = ItemTempleShow;
    static const auto table = ql::OperationTable::Of<S>({{"Open", &S::Open}, {"Close", &S::Close}});
    return &table;
}
