#include <gtest/gtest.h>

#include <vector>

#include "enemies/MonsterRules.h"

namespace {

ATK Attack(int rank, float rate) {
    ATK a;
    a.RankATK = rank;
    a.Rate = rate;
    return a;
}

TEST(EnemyRules, AWeightedDrawPicksTheRankItFallsIn) {
    const std::vector<ATK> attacks{Attack(1, 0.5f), Attack(2, 0.3f), Attack(3, 0.2f)};
    const MonsterRules::Rates rates = MonsterRules::RatesOf(attacks);
    struct Case {
        float r;
        int rank;
    };
    for (Case c : {Case{0.f, 1}, Case{0.5f, 1}, Case{0.6f, 2}, Case{0.8f, 2}, Case{0.81f, 3}, Case{0.9f, 3}, Case{1.f, 3}}) {
        SCOPED_TRACE(c.r);
        const int i = MonsterRules::PickAttack(attacks, rates, c.r);
        ASSERT_GE(i, 0);
        EXPECT_EQ(attacks[static_cast<size_t>(i)].RankATK, c.rank);
    }
}

TEST(EnemyRules, ALaterMatchWinsAndADrawCanPickNothing) {
    // Two rank-1 entries both match a low draw: the later one is taken. Ranks 1 and 2 sharing
    // less than the whole range and no rank 3: a high draw picks none.
    const std::vector<ATK> attacks{Attack(1, 0.5f), Attack(1, 0.2f), Attack(2, 0.2f)};
    const MonsterRules::Rates rates = MonsterRules::RatesOf(attacks);
    EXPECT_FLOAT_EQ(rates.rank1, 0.2f) << "the last entry of a rank gives its share";
    EXPECT_EQ(MonsterRules::PickAttack(attacks, rates, 0.1f), 1);
    EXPECT_EQ(MonsterRules::PickAttack(attacks, rates, 0.3f), 2) << "rank 2 covers 0.2..0.4, after the rank-1 match";
    EXPECT_EQ(MonsterRules::PickAttack(attacks, rates, 0.45f), 0) << "only the first rank-1 entry reaches this far";
    EXPECT_EQ(MonsterRules::PickAttack(attacks, rates, 0.7f), -1);
}

}  // namespace
