/*
 * Builds the weekly rows once the date is known or the wait for it has run out. Start sends for
 * the date and Update polls it each frame, so the screen is never blocked; Build then runs a
 * single time. It fixes the weekday, loads the rewards, clears them if a new week has begun, and
 * makes a row for each.
 */
#include "economy/ItemRewardLoad.h"

#include <cstdio>
#include <exception>
#include <string>

#include "data/DataRader.h"
#include "data/holders/reward.h"
#include "economy/ItemRewardControll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"
#include "services/NetworkDate.h"

namespace {
// Monday 1 … Sunday 7.
int Weekday(const DateTime& d) {
    // DayOfWeek counts Sunday as 0, which has to become 7 for the week to end with it.
    const int w = d.DayOfWeek();
    return w == 0 ? 7 : w;
}

std::string DayText(const DateTime& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.Year(), d.Month(), d.Day());
    return text;
}
}  // namespace

ItemRewardLoad::ItemRewardLoad() = default;
ItemRewardLoad::~ItemRewardLoad() = default;

void ItemRewardLoad::Start() {
    try {
        Items = DataRader::Load<ItemDbs>(DataRader::RecordName(ItemDbs::RecordName));
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("weekly rewards: cannot load the items: ") + e.what());
    }
    date_ = std::make_unique<NetworkDate>();
    asked_ = std::chrono::steady_clock::now();
    if (Spinner) Spinner->SetActive(true);
    // Polling right away builds the rows in this call if the date is already there.
    Update();
}

void ItemRewardLoad::Update() {
    if (built_ || !date_) return;
    // The query has its own time limit; this is the promise to the player on top of it.
    const auto waited = std::chrono::steady_clock::now() - asked_;
    if (!date_->Ready() && waited < std::chrono::milliseconds(NetworkDate::MaxWaitMs)) return;
    Build();
}

DateTime ItemRewardLoad::GetNistTime() const {
    return date_ && date_->Ready() ? date_->Now() : DateTime::Now();
}

void ItemRewardLoad::Build() {
    // Set before anything can fail, so a missing holder or a load error is logged once and not on
    // every frame.
    built_ = true;
    if (Spinner) Spinner->SetActive(false);
    const DateTime today = GetNistTime();
    indexDay = Weekday(today);
    if (!Reward) {
        ql::Log::Error("weekly rewards: no reward holder");
        return;
    }
    try {
        Reward->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("weekly rewards: cannot load the rewards: ") + e.what());
        return;
    }
    // Has to come after indexDay is set, which it uses, and before the loop, because each row
    // copies its reward and would otherwise keep last week's Status.
    RestartWeek(today);
    for (const RewardDb& r : Reward->Reward.RewardDbList) {
        if (!ContentView || !ItemReward) break;
        ItemRewardControll& row = ItemReward(*ContentView);
        row.Reward = r;
        row.IsGetReward = indexDay == r.IdReward;
        for (const ItemDb& item : Items.ItemDbList)
            if (item.IdItem == r.IdItem) {
                row.Item = item;
                break;
            }
    }
}

void ItemRewardLoad::RestartWeek(const DateTime& today) {
    // Steps back to this week's Monday: on a Thursday indexDay is 4, so 3 days or 259200 seconds;
    // on a Monday, none.
    const std::string monday = DayText(today.AddSeconds(-86400.0 * (indexDay - 1)));
    if (ql::PreferenceStore::GetString(WeekKey) == monday) return;
    for (RewardDb& r : Reward->Reward.RewardDbList) r.Status = 0;
    if (!Reward->Save()) return;  // try again on the next visit
    // Written only after the cleared rewards are saved; the other way round, a failed save would
    // leave last week's claims standing for the whole new week.
    ql::PreferenceStore::SetString(WeekKey, monday);
    ql::PreferenceStore::Flush();
    ql::Log::Info("weekly rewards: a new week from " + monday);
}

void ItemRewardLoad::OnClick(const std::string& NameScene) {
    if (engine().IsSceneLoaded(NameScene)) engine().UnloadScene(NameScene);
}

const ql::OperationTable* ItemRewardLoad::Operations() const {
    static const auto table = ql::OperationTable::Of<ItemRewardLoad>({{"OnClick", &ItemRewardLoad::OnClick}});
    return &table;
}
