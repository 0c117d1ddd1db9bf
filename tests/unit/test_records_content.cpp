// The shipped content: every copy the build made loads and checks, and holds what the game's
// screens and battles expect of a fresh game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <unistd.h>

#include "data/CampaingDbs.h"
#include "data/ChooseCharacters.h"
#include "data/DataRader.h"
#include "data/ItemDbs.h"
#include "data/MCDbs.h"
#include "data/MonsterDbs.h"
#include "data/Notifys.h"
#include "data/PlayerDb.h"
#include "data/PublicClass.h"
#include "data/QuestDbs.h"
#include "data/RecordRegistry.h"
#include "data/RecordTool.h"
#include "data/RewardDbs.h"
#include "data/SaveMaps.h"
#include "data/SkillDbs.h"
#include "data/UpgradePlayers.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"

namespace fs = std::filesystem;

namespace {
// Reads the shipped copies of the build from an empty data directory.
class ShippedContent : public ::testing::Test {
protected:
    // The random number and the process id keep apart the directories of tests that run side by
    // side. Settings are read again last, once both paths point to their new places.
    void SetUp() override {
        data_ = fs::temp_directory_path() /
                ("quillon-content-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        fs::create_directories(data_);
        ql::Paths::SetDataDirectory(data_);
        ql::Paths::SetResourcesDirectory(QUILLON_BUILD_ASSETS);
        ql::Settings::Reload();
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw on a file error, so a failed clean-up
        // cannot fail the test.
        fs::remove_all(data_, ec);
    }
    template <class T>
    T Shipped() {
        // With nothing saved in the data directory, the load falls back to the copy among the
        // build's resources.
        return DataRader::Load<T>(DataRader::RecordName(T::RecordName));
    }
    fs::path data_;
};

// The factor on a monster's base health at a given level. Each bound belongs to the lower tier:
// level 9 gives 1.0, level 10 gives 1.4, and from 30 on it is 4.5.
float HealthFactor(int level) {
    return level <= 9 ? 1.0f : level <= 14 ? 1.4f : level <= 19 ? 1.6f : level <= 24 ? 1.8f : level <= 29 ? 2.0f : 4.5f;
}
}  // namespace

TEST_F(ShippedContent, EveryShippedCopyLoadsAndPassesTheChecks) {
    const fs::path records = fs::path(QUILLON_BUILD_ASSETS) / "records";
    for (const auto& name : RecordRegistry::ClassNames()) {
        SCOPED_TRACE(name);
        // Asks for the file itself as well as a load that works, so a record that could load
        // without its shipped copy would still be noticed.
        EXPECT_TRUE(fs::exists(records / (std::string(DataRader::RecordPrefix) + name)));
        EXPECT_NO_THROW(RecordRegistry::Load(name));
    }
    std::ostringstream out, err;
    EXPECT_EQ(RecordTool::Run({"check", records.string()}, out, err), 0) << out.str() << err.str();
    // A result of 0 does not rule out notes in the output, so they are looked for separately.
    EXPECT_EQ(out.str().find("note:"), std::string::npos) << out.str();
}

TEST_F(ShippedContent, AFreshGameStartsFromTheDesignedValues) {
    const PlayerDb p = Shipped<PlayerDb>();
    EXPECT_EQ(p.Coin, 0);
    EXPECT_EQ(p.Gem, 0);
    EXPECT_EQ(p.Power, 150);
    EXPECT_EQ(p.Score, 0);
    EXPECT_EQ(p.LvCamping, 0);
    EXPECT_GE(p.Energy, 5);  // enough for the first levels and one trial

    const MCDbs heroes = Shipped<MCDbs>();
    const float hp[] = {435, 375, 435, 380, 350};
    for (int k = 0; k < 5; ++k) {
        const MCDb& h = heroes.MC[k];
        EXPECT_EQ(h.HpDefault, hp[k]) << k + 1;
        EXPECT_EQ(h.AMDefault, 8);
        EXPECT_EQ(h.MRDefault, 5);
        EXPECT_EQ(h.DodgeDefault, 0.4f);
        EXPECT_EQ(h.LevelUp, 1);
        EXPECT_FALSE(h.NameMC.empty());
    }
    // Indexes 0 and 2 hold kinds 1 and 3. Adding the two prices checks both of them at once.
    EXPECT_EQ(heroes.MC[0].CoinUnlock + heroes.MC[0].IAPUnlock, 0);  // the melee kinds are free
    EXPECT_EQ(heroes.MC[2].CoinUnlock + heroes.MC[2].IAPUnlock, 0);

    const ItemDbs items = Shipped<ItemDbs>();
    const int weapon[] = {22, 13, 23, 14, 14};
    for (int k = 1; k <= 5; ++k) {
        // Finds the first item of type 0 that belongs to hero k. The ASSERT below stops the test
        // before a missing one could be read.
        auto it = std::find_if(items.ItemDbList.begin(), items.ItemDbList.end(),
                               [&](const ItemDb& i) { return i.TypeItem == 0 && i.IdMC == k; });
        ASSERT_NE(it, items.ItemDbList.end());
        EXPECT_EQ(it->DameAtk, weapon[k - 1]) << k;
        EXPECT_EQ(it->Status, 1) << "the weapon is equipped, so its damage applies in battle";
    }

    for (const SkillDb& s : Shipped<SkillDbs>().SkillList) {
        EXPECT_EQ(s.DameUp, 6.55f);
        EXPECT_EQ(s.CristUp, 0.1407f);
        EXPECT_EQ(s.UpLevel, 1);
    }
    for (const CharacterDb& c : Shipped<ChooseCharacters>().CharacterPlayerList) {
        EXPECT_EQ(c.IdMC, 0);
        EXPECT_EQ(c.Name, "Tavro");
        EXPECT_EQ(c.Level, 1);
    }
    for (const UpgradePlayerDb& t : Shipped<UpgradePlayers>().UpgradeList) EXPECT_EQ(t.UpLevel, 0);
    for (const MapDb& m : Shipped<SaveMaps>().SaveMapList) EXPECT_EQ(m.Star, 0);

    const int targets[] = {100, 50, 1, 1, 100};
    const QuestDbs quests = Shipped<QuestDbs>();
    for (int q = 0; q < 5; ++q) {
        EXPECT_EQ(quests.QuestList[q].MaxRewarded, targets[q]);
        EXPECT_EQ(quests.QuestList[q].CurrentRewarded, 0);
        EXPECT_EQ(quests.QuestList[q].Rewarded, 0);
    }
}

TEST_F(ShippedContent, TheCampaignReachesEveryHealthTierAndGrowsHarder) {
    const CampaingDbs campaign = Shipped<CampaingDbs>();
    const MonsterDbs monsters = Shipped<MonsterDbs>();
    // Thirty levels are the fewest that can reach the last health tier, which starts at level 30.
    // The check also guards the use of back() further down.
    ASSERT_GE(campaign.CampaingDbList.size(), 30u);
    // Points into `monsters`, so that list must stay unchanged while the map is in use.
    std::map<int, const MonsterDb*> byId;
    int bosses = 0;
    for (const auto& m : monsters.MonsterDbList) {
        byId[m.IdMonster] = &m;
        if (m.MonterType == 3) ++bosses;
    }
    // Type 3 marks a boss, so this asks for at least twelve other monsters with ids of their own.
    EXPECT_GE(byId.size() - bosses, 12u);
    EXPECT_EQ(bosses, 2);

    std::set<float> tiers;
    std::set<int> bossLevels;
    std::vector<double> chapterHealth(6, 0.0);
    for (const CampaingDb& level : campaign.CampaingDbList) {
        tiers.insert(HealthFactor(level.IdCampaing));
        const Phase& last = level.PhaseList.back();
        // The end of the last phase, turned into world units by dpp, serves as the right end of
        // the battlefield.
        const float fieldEnd = last.EndLockMap * PublicClass::dpp;
        for (const Phase& phase : level.PhaseList)
            for (const Turn& turn : phase.TurnList) {
                // at() throws on an id that no monster has, so a turn that names one fails the
                // test here.
                const MonsterDb& m = *byId.at(turn.IdMonster);
                if (m.MonterType == 3) bossLevels.insert(level.IdCampaing);
                // Five levels make a chapter and the sixth takes the rest: level 5 goes to index
                // 0, level 6 to 1, and levels 30 and 31 both to 5. A turn adds its monster's base
                // health times the factor of its level.
                chapterHealth[std::min((level.IdCampaing - 1) / 5, 5)] += m.HpDefault * HealthFactor(level.IdCampaing);
                if (turn.IdMonster == 18) {
                    // Monster 18 is placed in world units: on the battlefield, not thousands of units away.
                    EXPECT_GT(turn.Xstay, -20.0f);
                    EXPECT_LT(turn.Xstay, fieldEnd + 20.0f);
                    EXPECT_LT(std::abs(turn.Ystay), 10.0f);
                } else {
                    EXPECT_GT(turn.Xstay * PublicClass::dpp, -20.0f);
                }
            }
    }
    EXPECT_EQ(tiers.size(), 6u) << "levels below 10, 10-14, 15-19, 20-24, 25-29 and 30 on";
    EXPECT_TRUE(bossLevels.count(5) && bossLevels.count(campaign.CampaingDbList.back().IdCampaing));
    // Chapters are compared by their sums, so a single level may still be easier than the one
    // before it.
    for (size_t c = 1; c < chapterHealth.size(); ++c) EXPECT_GT(chapterHealth[c], chapterHealth[c - 1]) << c;
}

TEST_F(ShippedContent, ItemsRewardsAndNoticesAreThereForTheScreensThatNameThem) {
    const ItemDbs items = Shipped<ItemDbs>();
    std::map<std::string, const ItemDb*> byName;
    int shopItems = 0;
    for (const auto& i : items.ItemDbList) {
        // A repeated name replaces the earlier item, which does no harm to the checks for presence
        // below.
        byName[i.NameItem.str()] = &i;
        if (i.TypeItem == 4) ++shopItems;
    }
    for (const char* name : {"Gold", "Energy", "IAP", "Gold Coin"}) EXPECT_TRUE(byName.count(name)) << name;
    const ItemDb& coin = *byName.at("Gold Coin");
    // The coin must carry no fighting bonus, and one sum covers the five fields.
    EXPECT_EQ(coin.DameAtk + coin.AMIncrease + coin.MRIncrease + coin.CristUp + coin.Vamp, 0);
    EXPECT_GE(shopItems, 2);
    for (int tab : {1, 2})
        EXPECT_TRUE(std::any_of(items.ItemDbList.begin(), items.ItemDbList.end(),
                                [&](const ItemDb& i) { return i.TypeItem == tab; }));

    // Every drop is a pickup (type 3), so the inventory tabs never list one.
    for (const auto& m : Shipped<MonsterDbs>().MonsterDbList)
        for (const auto& d : m.Droplist)
            EXPECT_EQ(std::find_if(items.ItemDbList.begin(), items.ItemDbList.end(),
                                   [&](const ItemDb& i) { return i.IdItem == d.IdItem; })->TypeItem, 3);

    const Notifys notices = Shipped<Notifys>();
    std::map<int, int> typeOf;
    for (const auto& n : notices.NotifyDbList) typeOf[n.Id] = n.Type;
    // at() throws on a missing id, so this also demands that the notice exists.
    for (int id : {1, 2, 4, 100, 101, 102}) EXPECT_EQ(typeOf.at(id), 1) << "notice " << id << " asks yes or no";
    EXPECT_EQ(typeOf.at(8), 4) << "notice 8 shows the text of the reward claim";
}
