/*
 * Shows one day's reward and pays it out. A row sets Item, IdReward and IsGetReward and calls
 * Load, which reads the profile, finds the day in the shared reward holder and sets picture, label
 * and button. A claim changes the profile and the holder's entry in memory, commits both together,
 * and calls Load again to redraw the panel from the result.
 */
#include "economy/ItemRewardShow.h"

#include <exception>

#include "data/DataRader.h"
#include "data/PublicClass.h"
#include "data/RecordBatch.h"
#include "data/holders/reward.h"
#include "economy/ItemRewardControll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// Returns a pointer into the holder's own list, so a claim through it changes the entry that is
// then saved; it must not be kept across a reload of that list.
RewardDb* Find(reward* holder, int IdReward) {
    if (!holder) return nullptr;
    for (RewardDb& r : holder->Reward.RewardDbList)
        if (r.IdReward == IdReward) return &r;
    return nullptr;
}
}  // namespace

int* ItemRewardShow::Balance(PlayerDb& player, const std::string& NameItem) {
    if (NameItem == "Gold") return &player.Coin;
    if (NameItem == "Energy") return &player.Energy;
    if (NameItem == "IAP") return &player.IAP;
    return nullptr;
}

void ItemRewardShow::Start() {
    // Runs from the engine and from Load, whichever is first; the flag keeps the claim operation
    // from being added twice and a picture already chosen from being reset.
    if (started_) return;
    started_ = true;
    if (!Reward)
        if (ql::GameObject* event = engine().Find("Event")) Reward = event->GetComponent<reward>();
    if (GetReward) {
        GetReward->SetInteractable(false);
        GetReward->AddOperation(*this, "GetReward_OnClick");
    }
    if (Content) Content->paint = PictureNone;
}

void ItemRewardShow::Load() {
    Start();  // a row may show itself before the panel's own start
    try {
        Player = DataRader::Load<PlayerDb>(DataRader::RecordName(PlayerDb::RecordName));
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("weekly rewards: cannot load the profile: ") + e.what());
    }
    const RewardDb* r = Find(Reward, IdReward);
    if (!r) return;
    const std::string& name = Item.NameItem.str();
    if (Content)
        Content->paint = name == "Gold" ? PictureGold : name == "Energy" ? PictureEnergy : name == "IAP" ? PictureIAP : PictureNone;
    if (DayName) DayName->text = ItemRewardControll::DayLabel(IdReward);
    const bool open = IsGetReward && r->Status == 0;
    // A Count of 50 for "Gold" reads "50 Gold" while open.
    if (GetRewardLabel)
        GetRewardLabel->text = open ? std::to_string(r->Count) + " " + name : (r->Status == 1 ? "Received" : "Can't receive");
    if (GetReward) GetReward->SetInteractable(open);
}

void ItemRewardShow::GetReward_OnClick() {
    RewardDb* r = Find(Reward, IdReward);
    // Checked again at the press, so a second press after a claim finds Status 1 and pays nothing.
    if (!r || !IsGetReward || r->Status != 0) return;
    const std::string name = Item.NameItem.str();
    // A name without a balance adds nothing, but the day is still marked as claimed.
    if (int* balance = Balance(Player, name)) *balance += r->Count;
    r->Status = 1;
    RecordBatch batch;
    batch.Add(DataRader::RecordName(PlayerDb::RecordName), Player);
    batch.Add(DataRader::RecordName(RewardDbs::RecordName), Reward->Reward);
    if (!batch.Commit()) {
        // Undoes the mark in the shared holder; the Load below reads the stored profile again,
        // which drops the unsaved gain and leaves the day open.
        r->Status = 0;
        Load();
        return;
    }
    PublicClass::stringNotify = "Received " + std::to_string(r->Count) + " " + name;
    PublicClass::indexNotify = NoticeReceived;
    if (!engine().IsSceneLoaded("notifyBox")) engine().LoadScene("notifyBox", ql::LoadSceneMode::Additive);
    Load();
}

const ql::OperationTable* ItemRewardShow::Operations() const {
    static const auto table = ql::OperationTable::Of<ItemRewardShow>({
        {"Load", &ItemRewardShow::Load},
        {"GetReward_OnClick", &ItemRewardShow::GetReward_OnClick},
    });
    return &table;
}
