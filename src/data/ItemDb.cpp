/*
 * Sums another item's combat bonuses and UpCoin into this one; identity, UpCoinIncrease, UpAbility
 * and level fields stay unchanged.
 */
#include "data/ItemDb.h"

void ItemDb::AddItem(const ItemDb& other) {
    DameAtk += other.DameAtk;
    Vamp += other.Vamp;
    CristUp += other.CristUp;
    HpIncrease += other.HpIncrease;
    AMIncrease += other.AMIncrease;
    MRIncrease += other.MRIncrease;
    DodgeIncrease += other.DodgeIncrease;
    UpCoin += other.UpCoin;
}
