// The rules behind the inventory, the item skills and the temple: upgrades, descriptions at the
// current values, who may buy a hero kind, and a kind's totals with its items.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "data/DataRader.h"
#include "data/ItemDbs.h"
#include "data/MCDbs.h"
#include "data/PlayerDb.h"
#include "data/RecordJournal.h"
#include "data/MCDb.h"
#include "data/SkillDb.h"
#include "menus/ItemTempleControll.h"
#include "menus/ItemTempleShow.h"
#include "menus/ItemUpgrade.h"

namespace {
// Sets just the three fields that tell items apart. The others keep the defaults of the record,
// and each test fills in the bonuses it is about.
ItemDb Item(int id, int type, int idMC) {
    ItemDb it;
    it.IdItem = id;
    it.TypeItem = type;
    it.IdMC = idMC;
    return it;
}
}  // namespace

TEST(ItemUpgradeTest, AnItemGrowsEveryBonusByItsGrowthAndEvasionLikeTheRest) {
    ItemDb it = Item(11, 0, 1);
    it.UpCoin = 100;
    it.UpCoinIncrease = 0.5f;
    it.UpAbility = 0.1f;
    it.DameAtk = 25;
    it.CristUp = 0.05f;
    it.DodgeIncrease = 0.05f;
    it.HpIncrease = 0.2f;
    // One call raises the bonuses by UpAbility, here a tenth, and the price by its own rate: 100 +
    // 100 x 0.5 = 150, then 150 + 75 = 225. Whole-number damage is cut at each step, and the next
    // step starts from the cut value, so the second upgrade works from 27 and not from 27.5.
    ItemUpgrade::Item(it);
    EXPECT_EQ(it.UpCoin, 150);
    EXPECT_EQ(it.DameAtk, 27) << "25 + 2.5, truncated";
    EXPECT_EQ(it.Uplevel, 1);
    EXPECT_FLOAT_EQ(it.CristUp, 0.055f);
    EXPECT_FLOAT_EQ(it.HpIncrease, 0.22f);
    EXPECT_FLOAT_EQ(it.DodgeIncrease, 0.055f) << "evasion grows by its value x growth, not by squaring (0.0025)";
    ItemUpgrade::Item(it);
    EXPECT_EQ(it.UpCoin, 225);
    EXPECT_EQ(it.DameAtk, 29) << "27 + 2.7, truncated";
}

// The same AblityUp of 0.1 works in two directions: damage rises from 40 to 44, while the cooldown
// falls from 10 to 9. The description is built from the record at each call, so it follows the
// upgrade without being stored.
TEST(ItemUpgradeTest, ASkillCoolsDownFasterAndItsDescriptionReadsTheNewValues) {
    SkillDb s;
    s.IdSkill = 1;
    s.CoolDown = 10.f;
    s.DameSkill = 40.f;
    s.AblityUp = 0.1f;
    s.CoinUp = 100;
    s.CoinupInCrease = 0.5f;
    s.UpLevel = 1;
    EXPECT_EQ(ItemUpgrade::Description(s),
              "War falls from the sky, dealing 40 damage and repelling everything around 10.0 of cooldown.");
    ItemUpgrade::Skill(s);
    EXPECT_EQ(ItemUpgrade::Description(s), "War falls from the sky, dealing 44 damage and repelling everything around 9.0 of cooldown.");
    EXPECT_EQ(s.CoinUp, 150);
    EXPECT_EQ(s.UpLevel, 2);

    // The other texts: plain numbers in their shortest form, pieces joined as they are.
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {2, "Anything will be shackled by chains in 2.5 seconds. It takes 9.0 seconds to cooldown."},
        {4, "War invoking the destruction horse appears, war will be increased to 15% in Cristical chance and 20% in Dodge.9.0seconds of cooldown."},
        {6, "Soul barrier causes all targets to be delayed by 30% speed in2.5second. It takes cooldown from9.0seconds."},
        {8, "Death is increased by25% of basic damage and1.5% of speed move. Skill cooldown for9.0seconds."},
        {9, "The Famile's whip makes44damage for 2 times for every target. Cooldown after9.0seconds."},
        {12, ""},
    };
    // Set after the upgrade, so these values appear in the texts unchanged, next to the 44 damage
    // and the 9.0 cooldown that the upgrade left.
    s.Duration = 2.5f;
    s.CristUp = 0.15f;
    s.DodgeUp = 0.2f;
    s.Slow = 0.3f;
    s.DameUp = 0.25f;
    s.SpeedUp = 1.5f;
    for (const auto& c : cases) {
        s.IdSkill = c.id;
        EXPECT_EQ(ItemUpgrade::Description(s), c.text) << "skill " << c.id;
    }
}

// A price of 0 asks nothing of its balance, so 50 IAP is enough with no gold at all. One balance
// does not stand in for the other: 999 IAP cannot make up for a single missing gold piece. Having
// exactly the price is enough.
TEST(ItemUpgradeTest, AKindIsBuyableOnlyWhenEveryBalanceItTakesCoversItsPrice) {
    MCDb kind;
    const struct {
        int coinPrice, iapPrice, coin, iap;
        bool buyable;
    } cases[] = {
        {0, 50, 0, 49, false}, {0, 50, 0, 50, true},     {2500, 0, 2499, 999, false}, {2500, 0, 2500, 0, true},
        // Priced in both: the label shows the gold, but both are taken, so both must be there.
        {100, 50, 100, 49, false}, {100, 50, 99, 50, false}, {100, 50, 100, 50, true},
    };
    for (const auto& c : cases) {
        kind.CoinUnlock = c.coinPrice;
        kind.IAPUnlock = c.iapPrice;
        EXPECT_EQ(ItemTempleControll::CanBuy(kind, c.coin, c.iap), c.buyable)
            << c.coinPrice << " gold + " << c.iapPrice << " IAP with " << c.coin << " / " << c.iap;
    }
}

TEST(ItemUpgradeTest, TempleTotalsCompoundTheKindsItemsAndLeaveOutTypes3And4) {
    MCDb kind;
    kind.IdMC = 2;
    kind.HpDefault = 100.f;
    kind.AMDefault = 10;
    kind.MRDefault = 20;
    kind.DodgeDefault = 0.1f;
    ItemDbs items;
    ItemDb weapon = Item(12, 0, 2);
    weapon.DameAtk = 13;
    weapon.CristUp = 0.05f;
    weapon.Vamp = 0.02f;
    ItemDb armour = Item(22, 1, 2);
    armour.HpIncrease = 0.1f;
    armour.AMIncrease = 0.5f;
    // Evasion is added to the kind's own value and not compounded: 0.1 + 0.05 = 0.15. Compounding,
    // as is done for health, would give 0.105. The other two defences grow by a share, 10 to 15
    // and 20 to 25.
    armour.DodgeIncrease = 0.05f;
    ItemDb boots = Item(32, 2, 2);
    boots.HpIncrease = 0.1f;
    boots.MRIncrease = 0.25f;
    ItemDb pickup = Item(4, 3, 2), shopItem = Item(41, 4, 2), otherKind = Item(11, 0, 1);
    // These bonuses are made so large that a single one getting into a total would be obvious. The
    // third item has a type that does count, so it is its IdMC alone that keeps it out.
    for (ItemDb* skipped : {&pickup, &shopItem, &otherKind}) {
        skipped->DameAtk = 1000;
        skipped->HpIncrease = 5.f;
    }
    // The items to leave out are mixed in among the others, so skipping one must not end the sum
    // early.
    items.ItemDbList = {weapon, pickup, armour, shopItem, boots, otherKind};
    const ItemTempleShow::Totals t = ItemTempleShow::Sum(kind, items);
    EXPECT_FLOAT_EQ(t.hp, 121.f) << "100, +10% = 110, +10% of that = 121";
    EXPECT_FLOAT_EQ(t.am, 15.f);
    EXPECT_FLOAT_EQ(t.mr, 25.f);
    EXPECT_FLOAT_EQ(t.damage, 13.f);
    EXPECT_FLOAT_EQ(t.crist, 0.05f);
    EXPECT_FLOAT_EQ(t.vamp, 0.02f);
    EXPECT_FLOAT_EQ(t.dodge, 0.15f);
}

// A purchase writes two records as one change.
class RecordJournalTest : public EngineTest {};

TEST_F(RecordJournalTest, AKillAfterTheJournalLeavesTheWholeChangeForTheNextStart) {
    PlayerDb profile = DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb"));
    MCDbs kinds = DataRader::Load<MCDbs>(DataRader::RecordName("MCDbs"));
    profile.IAP = 50;
    // The old balance is saved first. The changes made after this exist in memory alone until the
    // journal is written.
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), profile));
    profile.IAP = 0;
    kinds.MC[3].IAPUnlock = 0;

    RecordJournal interrupted;
    interrupted.Add(profile);
    interrupted.Add(kinds);
    // Does just the first part of a commit. The change is on disk in the journal, but the records
    // themselves are untouched, so the profile still loads with 50.
    ASSERT_TRUE(interrupted.WriteJournal());
    // Killed here: nothing is paid or given yet.
    EXPECT_EQ(DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")).IAP, 50);
    // Applies both records from the journal, so the payment and the unlocked kind arrive together.
    ASSERT_TRUE(RecordJournal::Recover());
    EXPECT_EQ(DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")).IAP, 0);
    EXPECT_EQ(DataRader::Load<MCDbs>(DataRader::RecordName("MCDbs")).MC[3].IAPUnlock, 0);
    // Finished once: a second start changes nothing more.
    profile.IAP = 7;
    ASSERT_TRUE(DataRader::Save(DataRader::RecordName("PlayerDb"), profile));
    ASSERT_TRUE(RecordJournal::Recover());
    EXPECT_EQ(DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")).IAP, 7);

    RecordJournal whole;
    profile.IAP = 3;
    whole.Add(profile);
    // The uninterrupted path: after Commit the record holds the new value and the journal file is
    // gone, leaving nothing for a later start to apply.
    ASSERT_TRUE(whole.Commit());
    EXPECT_EQ(DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")).IAP, 3);
    EXPECT_FALSE(std::filesystem::exists(DataRader::SavedFilePath(DataRader::RecordName("Journal"))));
}
