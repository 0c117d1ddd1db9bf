// The quest board: progress copied from the combat counters on every build, the claim button
// only for a met and unclaimed target, fixed payments, and a claim that saves both records or
// neither.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MenuFixture.h"
#include "data/PrefKeys.h"
#include "data/QuestDbs.h"
#include "data/RecordBatch.h"
#include "economy/QuestItemControll.h"
#include "menus/ControlUIMainMenu.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Image.h"

using ql::PreferenceStore;

// Drives the board through its scene: the counters are stored first, then rows are read and tapped
// by object path.
class QuestTest : public MenuTest {
protected:
    void TearDown() override {
        // A failed ASSERT can leave a test while the stop is still set; lifting it here keeps it
        // from cutting off saves in the next test.
        RecordBatch::StopAfter(-1);
        MenuTest::TearDown();
    }
    // Both counters must be stored before the scene opens, because the rows copy them while being
    // built. Score lives in the player record, kills in the preferences.
    void OpenBoard(int score, int kills) {
        EditRecord<PlayerDb>([score](PlayerDb& p) { p.Score = score; });
        PreferenceStore::SetInt(PrefKeys::CountMonsterDie, kills);
        Open("questMenu");
    }
    // Quest ids start at 1 and row names at 0, so quest 5 is Content/QuestItem4.
    std::string Row(int idQuest) const { return "Content/QuestItem" + std::to_string(idQuest - 1); }
    bool Claimable(int idQuest) const {
        auto* b = ButtonAt(Row(idQuest) + "/Reward");
        return b && b->interactable;
    }
    float Fill(int idQuest) const {
        auto* o = Object(Row(idQuest) + "/Bar/Process");
        auto* image = o ? o->GetComponent<ql::Image>() : nullptr;
        // -1 stands for a missing bar or image and cannot be mistaken for a real fill between 0
        // and 1.
        return image ? image->fillAmount : -1.f;
    }
};

TEST_F(QuestTest, ScoreAndKillsShowAsProgressAndGateTheClaim) {
    // 99 is one short of quest 1's target of 100; 70 kills pass quest 2's 50 but not quest 5's
    // 100.
    OpenBoard(99, 70);
    EXPECT_EQ(TextOf(Row(1) + "/Value"), "99/100");
    EXPECT_FALSE(Claimable(1));
    EXPECT_EQ(TextOf(Row(2) + "/Value"), "70/50");
    EXPECT_FLOAT_EQ(Fill(2), 1.f) << "above the target shows full";
    EXPECT_TRUE(Claimable(2));
    EXPECT_EQ(TextOf(Row(5) + "/Value"), "70/100");
    EXPECT_NEAR(Fill(5), 0.7f, 1e-5);
    EXPECT_FALSE(Claimable(5));
    EXPECT_EQ(TextOf(Row(1) + "/TextValueGift"), "+10");
    EXPECT_EQ(TextOf(Row(1) + "/Name"), "First Steps");
    // The build saved the copied progress.
    EXPECT_EQ(LoadRecord<QuestDbs>().QuestList[1].CurrentRewarded, 70);
}

TEST_F(QuestTest, AClaimPaysOnceRebuildsAndTurnsTheBadgeOff) {
    // Exactly the target, which must already be enough to claim.
    OpenBoard(100, 0);
    ASSERT_TRUE(Claimable(1));
    ASSERT_TRUE(Tap(Row(1) + "/Reward"));
    Frames(3);
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 10);
    EXPECT_EQ(LoadRecord<QuestDbs>().QuestList[0].Rewarded, 1);
    EXPECT_EQ(PublicClass::indexNotify, QuestItemControll::NoticeQuestDone);
    EXPECT_TRUE(engine->IsSceneLoaded("NotifyBoxGame"));
    EXPECT_FALSE(Claimable(1)) << "the rebuilt row stays unusable";
    EXPECT_FALSE(Tap(Row(1) + "/Reward"));
    // The second tap was refused, so the coins stay at 10 and do not become 20.
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 10);

    Open("MainMenu");
    auto* hub = engine->FindObjectOfType<ControlUIMainMenu>();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->CheckIsGetQuest(LoadRecord<QuestDbs>(), 1));
}

TEST_F(QuestTest, EachQuestPaysItsFixedRewardAndGemQuestsPayWhatTheRowPromises) {
    struct Case {
        int idQuest;
        int coin, gem;
    };
    // Shipped rows: quest 3 promises +20 gems, quest 4 +5 gems.
    const Case cases[] = {{1, 10, 0}, {2, 100, 0}, {3, 0, 20}, {4, 0, 5}, {5, 200, 0}, {6, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("quest " + std::to_string(c.idQuest));
        QuestItemControll row;
        row.playerDb = PlayerDb{};
        QuestDbs quests = LoadRecord<QuestDbs>();
        // 999 in the rows with a fixed reward would show up in the totals if the payment were
        // taken from the row. Only quests 3 and 4 get the amounts they are expected to pay.
        for (QuestDb& q : quests.QuestList) q.NumberGift = q.IdQuest == 3 ? 20 : q.IdQuest == 4 ? 5 : 999;
        // The last case marks index 5, so a row must exist there; this one is added after the loop
        // and keeps its default values.
        quests.QuestList.push_back(QuestDb{});
        row.GetGiftReward(quests, c.idQuest - 1);
        EXPECT_EQ(row.playerDb.Coin, c.coin);
        EXPECT_EQ(row.playerDb.Gem, c.gem);
        EXPECT_EQ(quests.QuestList[static_cast<size_t>(c.idQuest - 1)].Rewarded, 1) << "marked even when it pays nothing";
    }
}

TEST_F(QuestTest, AKillDuringAClaimLeavesTheStateBeforeOrAfterNeverHalf) {
    // 0 stops before either record is written, 1 between the two.
    for (int stop : {0, 1}) {
        SCOPED_TRACE("killed after " + std::to_string(stop) + " of the two records");
        // Undoes the previous round, which ends with the quest paid and marked; otherwise its
        // button could not be tapped again.
        EditRecord<PlayerDb>([](PlayerDb& p) { p.Coin = 0; });
        EditRecord<QuestDbs>([](QuestDbs& q) { q.QuestList[0].Rewarded = 0; });
        OpenBoard(100, 0);
        // Set only once the board is open, so that the stop falls on the claim and not on the
        // saves made while building.
        RecordBatch::StopAfter(stop);
        ASSERT_TRUE(Tap(Row(1) + "/Reward"));
        // Lifted before the records are read, because completing the claim has to write them.
        RecordBatch::StopAfter(-1);
        // A journal still on disk shows that the claim really was cut short.
        ASSERT_TRUE(std::filesystem::exists(RecordBatch::JournalPath()));
        // The next start reads the records: the change is completed first.
        EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 10);
        EXPECT_EQ(LoadRecord<QuestDbs>().QuestList[0].Rewarded, 1);
        // Once both records are complete the journal has to go, or a later start would find the
        // same claim pending again.
        EXPECT_FALSE(std::filesystem::exists(RecordBatch::JournalPath()));
        Open("questMenu");
        EXPECT_FALSE(Claimable(1));
    }
}
