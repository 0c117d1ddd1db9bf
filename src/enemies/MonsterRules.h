#pragma once
#include <vector>

#include "data/ATK.h"

/// The number rules of monsters, apart from any object so they can be checked on their own: the
/// health a monster starts with at a campaign level and play mode, what one of its attacks costs
/// the hero at a level, and which attack a weighted draw picks.
class MonsterRules {
public:
    /// Play modes stored under "ModePlay".
    static constexpr int NormalMode = 1;
    static constexpr int HardMode = 2;

    /// Maximum health from the record's base health at campaign level `level` in play `mode`:
    /// ×1 up to level 9, ×1.4 at 10–14 (kept fractional), ×1.6 / ×1.8 / ×2 / ×4.5 truncated to a
    /// whole number at 15–19 / 20–24 / 25–29 / 30 and above; hard mode triples the result after
    /// the truncation. Products are single precision, as the records are. Any mode other than
    /// hard plays as normal.
    static float MaxHealth(int hpDefault, int level, int mode);

    /// Damage of an attack of `damage` points at campaign level `level`: truncated to a whole
    /// number, then −5 up to level 5 (only above 5 points), unchanged at 6–7, +2 at 8–9, +8 at
    /// 10–14, +12 at 15–19, +15 at 20–24, +18 at 25–29, +21 from 30; doubled when `critical`.
    static int AttackDamage(float damage, int level, bool critical);

    /// The shares of the attacks of rank 1, 2 and 3 in `attacks` (the last entry of a rank wins;
    /// a rank without an entry has share 0).
    struct Rates {
        float rank1 = 0.f, rank2 = 0.f, rank3 = 0.f;
    };
    static Rates RatesOf(const std::vector<ATK>& attacks);

    /// The attack a draw `r` (0..1) picks: every entry is tested in list order and a later match
    /// replaces an earlier one — rank 1 when r ≤ its own rate, rank 2 when rate1 < r ≤ rate1 +
    /// rate2, rank 3 when r > rate1 + rate2. The index into `attacks`, or −1 when none matched.
    static int PickAttack(const std::vector<ATK>& attacks, const Rates& rates, float r);
};
