/*
 * Adds item bonuses to the hero by two routes: ApplyItems, run once after a delay from Start, for
 * equipped items, and GetItem for purchases. Both find the hero through Hero, which keeps it in
 * main and searches again when that handle is no longer alive.
 */
#include "campaign/mainItemControll.h"

#include <cmath>
#include <exception>

#include "campaign/ItemControl.h"
#include "data/holders/item.h"
#include "data/holders/player.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void mainItemControll::Awake() { myItem.clear(); }

void mainItemControll::Start() {
    ql::GameObject* database = engine().Find("database");
    Items = database ? database->GetComponent<item>() : nullptr;
    if (!Items) ql::Log::Warning("mainItemControll: no \"database\" object with an item holder; no equipped items apply");
    // The name has to match the entry in Operations.
    Invoke("ApplyItems", ApplyDelay);
}

mainController* mainItemControll::Hero() {
    if (main.alive()) return main.get();
    // The controller beside this one first: while the bow and gun heroes swap themselves after
    // their entrance show, two objects carry the tag for a moment.
    mainController* hero = gameObject().GetComponent<mainController>();
    if (!hero)
        if (ql::GameObject* tagged = engine().FindWithTag("Player")) hero = tagged->GetComponent<mainController>();
    main = hero;
    return hero;
}

void mainItemControll::ApplyItems() {
    mainController* hero = Hero();
    if (!hero || !Items) return;
    // A holder that has not started yet is loaded here; if that fails, no equipped item is applied
    // and no retry is scheduled.
    if (!Items->started()) {
        try {
            Items->Load();
        } catch (const std::exception& e) {
            ql::Log::Warning(std::string("mainItemControll: the items cannot be read: ") + e.what());
            return;
        }
    }
    myItem.clear();
    for (const ItemDb& i : Items->Player.ItemDbList)
        if (IsEquippedFor(i, hero->MyID)) myItem.push_back(i);
    // These are plain additions to the hero's current values. Clearing myItem does not take them
    // back, so a second call on the same hero would count the equipment twice.
    for (const ItemDb& i : myItem) {
        hero->damgeAttack += i.DameAtk;
        hero->Crist += i.CristUp;
        hero->Vamp += i.Vamp;
    }
}

bool mainItemControll::GetItem(const ItemDb& item) {
    mainController* hero = Hero();
    player* profile = hero ? hero->MyPlayer : nullptr;
    if (!hero || !profile) return false;
    // Gold equal to the price is enough: 100 gold buys an item costing 100 and leaves 0.
    if (profile->Player.Coin < item.UpCoin) return false;
    const float k = ItemControl::Factor(item);
    // Attack 5 at factor 1.5 is 7.5 and adds 7; the other two keep their fractions.
    hero->damgeAttack += static_cast<int>(std::trunc(static_cast<float>(item.DameAtk) * k));
    hero->Crist += item.CristUp * k;
    hero->Vamp += item.Vamp * k;
    profile->Player.Coin -= item.UpCoin;
    profile->Save();
    return true;
}

const ql::OperationTable* mainItemControll::Operations() const {
    static const auto table = ql::OperationTable::Of<mainItemControll>({{"ApplyItems", &mainItemControll::ApplyItems}});
    return &table;
}
