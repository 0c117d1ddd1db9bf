/*
 * Shows one quest with its progress and gift, and pays the gift when claimed. Start loads the
 * profile and the quest list and uses idQuest, a position in that list counted from 0, to fill the
 * row. A claim loads both records afresh, changes the copies, commits them as one batch, and only
 * then locks the button, opens the notice and has the quest board load again.
 */
#include "economy/QuestItemControll.h"

#include <exception>
#include <string>

#include "data/DataRader.h"
#include "data/PublicClass.h"
#include "data/RecordBatch.h"
#include "economy/QuestLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// The name is worked out on the first call and kept, and loading and saving share it, so both
// address the same record.
const std::string& ProfileName() {
    static const std::string name = DataRader::RecordName(PlayerDb::RecordName);
    return name;
}
const std::string& QuestsName() {
    static const std::string name = DataRader::RecordName(QuestDbs::RecordName);
    return name;
}
}  // namespace

void QuestItemControll::Start() {
    try {
        playerDb = DataRader::Load<PlayerDb>(ProfileName());
        questDb = DataRader::Load<QuestDbs>(QuestsName());
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("quests: a row cannot load the records: ") + e.what());
        if (Reward) Reward->SetInteractable(false);
        return;
    }
    // Leaving loaded_ false here makes a later claim return at once, which also keeps a negative
    // idQuest from being used as an index.
    if (idQuest < 0 || idQuest >= static_cast<int>(questDb.QuestList.size())) return;
    loaded_ = true;
    const ::QuestDb& q = questDb.QuestList[static_cast<size_t>(idQuest)];
    if (Name) Name->text = q.NameQuest.str();
    if (Description) Description->text = q.Description.str();
    maxValue = q.MaxRewarded;
    currentValue = q.CurrentRewarded;
    if (TextValueGift) {
        std::string gift(1, '+');
        gift.append(std::to_string(q.NumberGift));
        TextValueGift->text = gift;
    }
    if (ImageTypeGift) {
        if (q.TypeGiftReward == 3) ImageTypeGift->paint = ImageGem;
        else if (q.TypeGiftReward == 2) ImageTypeGift->paint = ImagePower;
        else if (q.TypeGiftReward == 1) ImageTypeGift->paint = ImageCoin;
    }
    // A target of 0 counts as met (the fraction is infinite), as the division gives.
    const double fill = maxValue > 0 ? static_cast<double>(currentValue) / maxValue : (currentValue >= 0 ? 1.0 : 0.0);
    // Only the bar is held between 0 and 1: 7 of 5 gives 1.4 and draws a full bar, while the text
    // still reads "7/5".
    if (Process) Process->fillAmount = static_cast<float>(fill > 1.0 ? 1.0 : (fill < 0.0 ? 0.0 : fill));
    if (Value) Value->text = std::to_string(currentValue) + "/" + std::to_string(maxValue);
    if (Reward) {
        // Needs the target reached and the gift not yet taken: 3 of 5 gives 0.6 and stays locked,
        // 5 of 5 gives 1 and opens.
        Reward->SetInteractable(fill >= 1.0 && q.Rewarded == 0);
        Reward->RemoveAllListeners();
        Reward->AddOperation(*this, "Reward_OnClick");
    }
}

// Changes only playerDb and the list passed in; nothing is stored until the caller commits both.
// Quests 0, 1 and 4 pay fixed coins of 10, 100 and 200, while 2 and 3 pay gems by the record's
// NumberGift.
void QuestItemControll::GetGiftReward(QuestDbs& quests, int id) {
    if (id < 0 || id >= static_cast<int>(quests.QuestList.size())) return;
    ::QuestDb& q = quests.QuestList[static_cast<size_t>(id)];
    switch (id) {
        case 0: playerDb.Coin += 10; break;
        case 1: playerDb.Coin += 100; break;
        case 2:
        case 3: playerDb.Gem += q.NumberGift; break;
        case 4: playerDb.Coin += 200; break;
        default: break;
    }
    q.Rewarded = 1;
}

void QuestItemControll::Reward_OnClick() {
    if (!loaded_ || idQuest >= static_cast<int>(questDb.QuestList.size())) return;
    // The row's copies may be older than the store (another row claimed since): read them again
    // so that one claim never undoes another.
    try {
        playerDb = DataRader::Load<PlayerDb>(ProfileName());
        questDb = DataRader::Load<QuestDbs>(QuestsName());
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("quests: cannot claim: ") + e.what());
        return;
    }
    // The fresh copy shows the gift as already taken, so the row only catches up by locking its
    // button.
    if (questDb.QuestList[static_cast<size_t>(idQuest)].Rewarded != 0) {
        if (Reward) Reward->SetInteractable(false);
        return;
    }
    GetGiftReward(questDb, idQuest);
    RecordBatch batch;
    batch.Add(ProfileName(), playerDb);
    batch.Add(QuestsName(), questDb);
    // The button stays usable after a failed commit, and the next press loads both records again,
    // so the gift added here is not counted twice.
    if (!batch.Commit()) return;
    if (Reward) Reward->SetInteractable(false);
    PublicClass::indexNotify = NoticeQuestDone;
    PublicClass::ScenePrev = "questMenu";
    if (!engine().IsSceneLoaded("NotifyBoxGame")) engine().LoadScene("NotifyBoxGame", ql::LoadSceneMode::Additive);
    // Comes after the commit so that the board's load can find this claim in the store; without an
    // "Event" object or a board on it, the step is skipped.
    if (ql::GameObject* event = engine().Find("Event"))
        if (auto* board = event->GetComponent<QuestLoad>()) board->Load();
}

const ql::OperationTable* QuestItemControll::Operations() const {
    static const auto table = ql::OperationTable::Of<QuestItemControll>({
        {"Reward_OnClick", &QuestItemControll::Reward_OnClick},
    });
    return &table;
}
