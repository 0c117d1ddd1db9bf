// The balance runs' upgrade policy: gold goes on attack and health through the upgrade hall's own
// rules, the cheaper next level first (attack on a tie), until neither can be paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MenuFixture.h"
#include "app/UpgradePolicy.h"
#include "data/ItemDbs.h"
#include "data/MCDbs.h"
#include "data/UpgradePlayers.h"

namespace {

class UpgradePolicyTest : public MenuTest {
protected:
    /// Back to the shipped records (a fresh game) for the records the policy touches.
    void ResetData() {
        for (const char* name : {"PlayerDb", "UpgradePlayers", "ItemDbs", "MCDbs"})
            std::filesystem::remove(dataDir / (std::string("com.Tavro.Quillon.") + name + ".xml"));
    }
};

TEST_F(UpgradePolicyTest, SpendsOnAttackAndHealthCheaperFirstUntilNeitherCanBePaid) {
    // The sword hero's attack and health tracks both cost 60, 120, 200, … 1800 (6010 in all).
    struct Case {
        int coin;
        int attack, health;
        int left;
    };
    for (const Case c : {Case{59, 0, 0, 59}, Case{239, 1, 1, 119}, Case{240, 2, 1, 0}, Case{20000, 9, 9, 20000 - 2 * 6010}}) {
        SCOPED_TRACE(c.coin);
        ResetData();
        EditRecord<PlayerDb>([&](PlayerDb& p) {
            p.Coin = c.coin;
            p.MC = 3;  // the policy spends for the kind it is given, whatever the profile says
        });
        const ItemDbs itemsBefore = LoadRecord<ItemDbs>();
        const MCDbs heroesBefore = LoadRecord<MCDbs>();
        const UpgradePolicy::Spent spent = UpgradePolicy::ApplyStored(*engine, "attack-health", 1);
        Frames(1);
        EXPECT_EQ(spent.levels, c.attack + c.health);
        EXPECT_EQ(spent.gold, c.coin - c.left);
        EXPECT_EQ(LoadRecord<PlayerDb>().Coin, c.left);
        const auto tracks = LoadRecord<UpgradePlayers>().UpgradeList;
        EXPECT_EQ(tracks[0].UpLevel, c.attack);
        EXPECT_EQ(tracks[1].UpLevel, 0) << "armour is left alone";
        EXPECT_EQ(tracks[2].UpLevel, c.health);
        // The stats moved with the levels, as the hall moves them.
        int attackMore = 0, healthMore = 0;
        const int atk[9] = {2, 2, 3, 3, 4, 4, 5, 5, 6}, hp[9] = {20, 25, 30, 35, 40, 45, 50, 55, 60};
        for (int l = 0; l < c.attack; ++l) attackMore += atk[l];
        for (int l = 0; l < c.health; ++l) healthMore += hp[l];
        EXPECT_EQ(LoadRecord<ItemDbs>().ItemDbList[9].DameAtk, itemsBefore.ItemDbList[9].DameAtk + attackMore);
        EXPECT_FLOAT_EQ(LoadRecord<MCDbs>().MC[0].HpDefault, heroesBefore.MC[0].HpDefault + static_cast<float>(healthMore));
    }
}

TEST_F(UpgradePolicyTest, OnlyKnownPoliciesAreAccepted) {
    EXPECT_TRUE(UpgradePolicy::Known("attack-health"));
    EXPECT_FALSE(UpgradePolicy::Known("all-in"));
    EXPECT_FALSE(UpgradePolicy::Known(""));
}

}  // namespace
