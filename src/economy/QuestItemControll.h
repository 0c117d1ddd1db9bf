#pragma once

#include "data/PlayerDb.h"
#include "data/QuestDbs.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

namespace ql {
class Button;
class Text;
}  // namespace ql

/// One row of the quest board: name, description, the promised reward, a progress bar with
/// "current/target", and the claim button, usable only when the target is met and the quest was
/// not claimed yet.
///
/// What a claim pays: quest 1 10 gold, 2 100 gold, 5 200 gold, whatever the record says; quests
/// 3 and 4 pay the gems their row promises (NumberGift). The payment and the quest's mark are
/// saved together (RecordBatch), so a kill never pays twice nor marks a quest without paying.
class QuestItemControll : public ql::Behaviour {
public:
    static constexpr int NoticeQuestDone = 7;

    /// Position of the row's quest in the list, from 0.
    int idQuest = 0;
    int currentValue = 0;
    int maxValue = 0;
    QuestDbs questDb;
    PlayerDb playerDb;

    // Layout.
    ql::Text* Name = nullptr;
    ql::Text* Description = nullptr;
    ql::Text* Value = nullptr;
    ql::Text* TextValueGift = nullptr;
    ql::Image* Process = nullptr;
    ql::Image* ImageTypeGift = nullptr;
    ql::Image::Paint ImageCoin;
    ql::Image::Paint ImagePower;
    ql::Image::Paint ImageGem;
    ql::Button* Reward = nullptr;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void Reward_OnClick();
    /// Pays the reward of the quest at position `idQuest` into `playerDb` and marks it claimed
    /// (a position past quest 5 pays nothing but is marked).
    void GetGiftReward(QuestDbs& quest, int idQuest);

    const ql::OperationTable* Operations() const override;

private:
    bool loaded_ = false;
};
