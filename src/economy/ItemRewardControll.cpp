/*
 * Fills one weekday row from the reward, item and today flag that must be set before Start runs,
 * and hands that data to the detail panel. Today's row does so at once, the other rows when their
 * button is pressed. The panel is looked up by its tag each time, and without one the request is
 * dropped.
 */
#include "economy/ItemRewardControll.h"

#include <exception>
#include <string>

#include "data/DataRader.h"
#include "economy/ItemRewardShow.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

const char* ItemRewardControll::DayLabel(int IdReward) {
    static const char* const kLabels[] = {"Monday", "Tuesday", "Wednesday", "Thusday", "Friday", "Saturday", "Sunday"};
    return IdReward >= 1 && IdReward <= 7 ? kLabels[IdReward - 1] : "";
}

namespace {
ItemRewardShow* Panel(ql::Engine& engine) {
    ql::GameObject* o = engine.FindWithTag("ItemReward");
    return o ? o->GetComponent<ItemRewardShow>() : nullptr;
}
}  // namespace

void ItemRewardControll::Start() {
    try {
        Player = DataRader::Load<PlayerDb>(DataRader::RecordName(PlayerDb::RecordName));
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("weekly rewards: a row cannot load the profile: ") + e.what());
    }
    if (Highlight) Highlight->SetActive(IsGetReward);
    // A row outside days 1 to 7 is locked and hidden here, before the button gets its operation.
    if (Reward.IdReward < 1 || Reward.IdReward > 7) {
        if (ShowReward) ShowReward->SetInteractable(false);
        if (Content) Content->gameObject().SetActive(false);
        return;
    }
    if (TextName) TextName->text = DayLabel(Reward.IdReward);
    if (Content) {
        const std::string& name = Item.NameItem.str();
        Content->paint = name == "Gold" ? ImageGold : name == "Energy" ? ImageEnergy : name == "IAP" ? ImageIAP : ImageOther;
        // Full white lights the icon of today's unclaimed row; other rows keep the colour of the
        // layout.
        if (IsGetReward && Reward.Status == 0) Content->color = ql::Color{1.f, 1.f, 1.f, 1.f};
    }
    if (IsGetReward) ShowReward_Onclick();
    if (ShowReward) {
        ShowReward->SetInteractable(true);
        // Clearing first keeps one press from running the operation twice if Start runs again.
        ShowReward->RemoveAllListeners();
        ShowReward->AddOperation(*this, "ShowReward_Onclick");
    }
}

void ItemRewardControll::ShowReward_Onclick() {
    ItemRewardShow* panel = Panel(engine());
    if (!panel) return;
    // Load reads these three fields, so they must be set before it is called.
    panel->Item = Item;
    panel->IsGetReward = IsGetReward;
    panel->IdReward = Reward.IdReward;
    panel->Load();
}

const ql::OperationTable* ItemRewardControll::Operations() const {
    static const auto table =
        ql::OperationTable::Of<ItemRewardControll>({{"ShowReward_Onclick", &ItemRewardControll::ShowReward_Onclick}});
    return &table;
}
