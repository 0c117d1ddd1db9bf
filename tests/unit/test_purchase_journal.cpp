// Purchases that change several stored files are all-or-nothing: a kill at any moment of one
// leaves, after the next start, either the state before it or the state after it.
//
// Stored state only changes at whole-file writes (each one atomic), so every kill is equivalent
// to a kill right after some number of those writes; the loop below stops purchases after a
// random number of them, forgets everything in memory as a killed process would (unflushed
// preferences included), runs the start-up recovery and checks the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <cstdio>
#include <string>

#include "MenuFixture.h"
#include "data/CoinUpgrades.h"
#include "data/ItemDbs.h"
#include "data/PrefKeys.h"
#include "data/PurchaseJournal.h"
#include "data/SkillDbs.h"
#include "data/UpgradePlayers.h"
#include "menus/FloatText.h"
#include "menus/SelectHero.h"
#include "menus/SkillMenu.h"
#include "menus/UpgradeMainMenu.h"
#include "platform/files/PreferenceStore.h"

using ql::PreferenceStore;

namespace {
struct State {
    int gem, coin, energy, mc, ownsGun, triedMagic, swordDamage, swordAttackLevel, skillLevel;
    std::string skillDamage;
    bool operator==(const State&) const = default;
};
std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "gem " << s.gem << " coin " << s.coin << " energy " << s.energy << " mc " << s.mc << " gun " << s.ownsGun
               << " tried " << s.triedMagic << " damage " << s.swordDamage << " track " << s.swordAttackLevel << " skill "
               << s.skillLevel << "/" << s.skillDamage;
}
}  // namespace

class PurchaseJournalTest : public MenuTest {
protected:
    void TearDown() override {
        PurchaseJournal::writesBeforeKill = -1;
        MenuTest::TearDown();
    }
    static void Fresh() {
        EditRecord<PlayerDb>([](PlayerDb& p) {
            p.Coin = 1000;
            p.Gem = 100;
            p.Energy = 30;
            p.MC = 1;
        });
        EditRecord<UpgradePlayers>([](UpgradePlayers& u) { u.UpgradeList[0].UpLevel = 0; });
        EditRecord<ItemDbs>([](ItemDbs& i) { i.ItemDbList[9].DameAtk = 22; });
        EditRecord<SkillDbs>([](SkillDbs& s) {
            s.SkillList[0].UpLevel = 1;
            s.SkillList[0].DameSkill = 20.f;
            s.SkillList[0].DameUp = 6.55f;
            s.SkillList[0].AblityUp = 0.1f;
        });
        PreferenceStore::SetInt(PrefKeys::IsBuySuccessSung, 0);
        PreferenceStore::SetInt(PrefKeys::IsTryPhep, 0);
        PreferenceStore::SetInt(PrefKeys::IsTutorialChooseGame, 1);
        PreferenceStore::Flush();
        std::filesystem::remove(PurchaseJournal::FilePath());
    }
    static State Read() {
        const PlayerDb p = LoadRecord<PlayerDb>();
        const SkillDb s = LoadRecord<SkillDbs>().SkillList[0];
        return {p.Gem,
                p.Coin,
                p.Energy,
                p.MC,
                PreferenceStore::GetInt(PrefKeys::IsBuySuccessSung, 0),
                PreferenceStore::GetInt(PrefKeys::IsTryPhep, 0),
                LoadRecord<ItemDbs>().ItemDbList[9].DameAtk,
                LoadRecord<UpgradePlayers>().UpgradeList[0].UpLevel,
                s.UpLevel,
                FloatText(s.DameSkill)};
    }
    /// Runs purchase `kind` (0 gun, 1 free magic trial, 2 sword attack, 3 sword skill) and
    /// returns the state it should end in.
    State Purchase(int kind, State s) {
        switch (kind) {
            case 0: {
                Open("ChoseCharacter");
                auto* screen = engine->FindObjectOfType<SelectHero>();
                screen->SelectCharacter(4);
                s.gem -= 50, s.ownsGun = 1;
                screen->PressBuy();
                break;
            }
            case 1: {
                Open("ChoseCharacter");
                auto* screen = engine->FindObjectOfType<SelectHero>();
                screen->SelectCharacter(5);
                s.energy -= 5, s.triedMagic = 1, s.mc = 5;
                screen->PressTry();
                break;
            }
            case 2: {
                Open("UpgradeMenu");
                s.coin -= 60, s.swordDamage += 2, s.swordAttackLevel = 1;
                engine->FindObjectOfType<UpgradeMainMenu>()->PressUpgrade(1);
                break;
            }
            default: {
                Open("skillMenu");
                s.coin -= LoadRecord<CoinUpgrades>().UpgradePlayerList[0].CoinUp, s.skillLevel = 2, s.skillDamage = "20.655";
                engine->FindObjectOfType<SkillMenu>()->UpgradeSkill();
                break;
            }
        }
        return s;
    }
};

TEST_F(PurchaseJournalTest, EveryKillLeavesTheStateBeforeOrAfterThePurchase) {
    std::mt19937 random(20261224);
    int kills = 0, before = 0, after = 0;
    for (int i = 0; i < 240; ++i) {
        const int kind = i % 4;
        // Writes of each purchase: the journal, its records, the preferences (if any), the removal.
        static constexpr int kWrites[4] = {4, 4, 6, 4};
        const int writes = std::uniform_int_distribution<int>(0, kWrites[kind] - 1)(random);
        SCOPED_TRACE("purchase " + std::to_string(kind) + ", killed after " + std::to_string(writes) + " writes");
        Fresh();
        const State start = Read();
        State expected = start;
        PurchaseJournal::writesBeforeKill = writes;
        bool killed = false;
        try {
            expected = Purchase(kind, start);
        } catch (const PurchaseJournal::SimulatedKill&) {
            killed = true;
        }
        PurchaseJournal::writesBeforeKill = -1;
        if (killed) {
            ++kills;
            // What the purchase would have made, worked out on paper.
            expected = start;
            switch (kind) {
                case 0: expected.gem -= 50, expected.ownsGun = 1; break;
                case 1: expected.energy -= 5, expected.triedMagic = 1, expected.mc = 5; break;
                case 2: expected.coin -= 60, expected.swordDamage += 2, expected.swordAttackLevel = 1; break;
                default:
                    expected.coin -= LoadRecord<CoinUpgrades>().UpgradePlayerList[0].CoinUp, expected.skillLevel = 2,
                        expected.skillDamage = "20.655";
                    break;
            }
        }
        // A new start: nothing in memory survives, then the journal is finished.
        PreferenceStore::Reset();
        PurchaseJournal::Recover();
        PreferenceStore::Reset();
        const State now = Read();
        if (now == start) ++before;
        else if (now == expected) ++after;
        else ADD_FAILURE() << "half a purchase: " << now << "; before " << start << "; after " << expected;
        EXPECT_FALSE(std::filesystem::exists(PurchaseJournal::FilePath()));
        Frames(1);
    }
    EXPECT_GE(kills, 200);
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
    std::printf("purchase kill loop: %d kills, %d left as before, %d as after\n", kills, before, after);
}
