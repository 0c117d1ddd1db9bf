/*
 * Computes monster health, attack damage and attack choice from plain arguments, keeping no state
 * between calls. The level bands are tested from low to high, so each branch relies on the earlier
 * ones having failed. PickAttack needs the result of RatesOf for the same list, as its thresholds
 * for ranks 2 and 3.
 */
#include "enemies/MonsterRules.h"

#include <cmath>

float MonsterRules::MaxHealth(int hpDefault, int level, int mode) {
    const float base = static_cast<float>(hpDefault);
    float hp;
    if (level <= 9)
        hp = base;
    else if (level <= 14)
        hp = base * 1.4f;
    else if (level <= 19)
        hp = std::trunc(base * 1.6f);
    else if (level <= 24)
        hp = std::trunc(base * 1.8f);
    else if (level <= 29)
        hp = base * 2.f;
    else
        hp = std::trunc(base * 4.5f);
    // Base 33 at level 16 gives 52.8, cut to 52, so hard mode yields 156 and not 158.4.
    return mode == HardMode ? 3.f * hp : hp;
}

int MonsterRules::AttackDamage(float damage, int level, bool critical) {
    int d = static_cast<int>(std::trunc(damage));
    if (level <= 5) {
        // The guard keeps weak hits from dropping to zero or below: 6 becomes 1, while 5 stays 5.
        if (d > 5) d -= 5;
    } else if (level <= 7) {
    } else if (level <= 9) {
        d += 2;
    } else if (level <= 14) {
        d += 8;
    } else if (level <= 19) {
        d += 12;
    } else if (level <= 24) {
        d += 15;
    } else if (level <= 29) {
        d += 18;
    } else {
        d += 21;
    }
    // The level bonus is doubled too: 10 points at level 12 become (10 + 8) * 2 = 36.
    return critical ? d * 2 : d;
}

MonsterRules::Rates MonsterRules::RatesOf(const std::vector<ATK>& attacks) {
    Rates r;
    for (const ATK& a : attacks) {
        if (a.RankATK == 1) r.rank1 = a.Rate;
        else if (a.RankATK == 2) r.rank2 = a.Rate;
        else if (a.RankATK == 3) r.rank3 = a.Rate;
    }
    return r;
}

int MonsterRules::PickAttack(const std::vector<ATK>& attacks, const Rates& rates, float r) {
    int chosen = -1;
    for (size_t i = 0; i < attacks.size(); ++i) {
        const ATK& a = attacks[i];
        // With rates 0.5 and 0.3, a draw of 0.6 picks rank 2 and 0.9 picks rank 3, whose own rate
        // is not consulted; without a rank 3 entry, 0.9 gives -1.
        if ((a.RankATK == 1 && r <= a.Rate) || (a.RankATK == 2 && rates.rank1 < r && r <= rates.rank1 + rates.rank2) ||
            (a.RankATK == 3 && r > rates.rank1 + rates.rank2))
            chosen = static_cast<int>(i);
    }
    return chosen;
}
