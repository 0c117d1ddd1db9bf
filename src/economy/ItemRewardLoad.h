#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "data/DateTime.h"
#include "data/ItemDbs.h"
#include "platform/core/Behaviour.h"

class ItemRewardControll;
class NetworkDate;
class reward;
namespace ql {
class GameObject;
}

/// The weekly rewards, scene "rewardMenu": seven rows, Monday to Sunday; only today's can be
/// claimed. "Today" comes from the date server (NetworkDate) so that moving the device clock does
/// not help; while the answer is on its way (never more than 3 s) the screen shows a spinner and
/// keeps running; any failure takes the device clock.
///
/// The week starts over on the first visit of a new week (Monday to Sunday): every claim is
/// cleared once, and the preference "RewardWeek" remembers that week's Monday ("yyyyMMdd") so a
/// second visit in the same week clears nothing.
class ItemRewardLoad : public ql::Behaviour {
public:
    static constexpr const char* WeekKey = "RewardWeek";

    // Scene values.
    reward* Reward = nullptr;
    ItemDbs Items;
    /// Makes one row under `ContentView` (the layout's row template).
    std::function<ItemRewardControll&(ql::GameObject& content)> ItemReward;
    ql::GameObject* ContentView = nullptr;
    /// Shown while the date is being asked for.
    ql::GameObject* Spinner = nullptr;
    /// Today, 1 Monday to 7 Sunday (0 until the date is known).
    int indexDay = 0;

    ItemRewardLoad();
    ~ItemRewardLoad() override;
    void Start() override;
    void Update() override;

    /// The date the rows go by: the server's once it answered well, else the device's.
    DateTime GetNistTime() const;
    /// Whether the rows are built (the date is known).
    bool Built() const { return built_; }
    /// Closes the screen.
    void OnClick(const std::string& NameScene);

    const ql::OperationTable* Operations() const override;

private:
    void Build();
    void RestartWeek(const DateTime& today);

    std::unique_ptr<NetworkDate> date_;
    std::chrono::steady_clock::time_point asked_;
    bool built_ = false;
};
