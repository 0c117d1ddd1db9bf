#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class player;
namespace ql {
class Button;
class GameObject;
}  // namespace ql

/// The daily gift, overlays "dailyMenu" and "Daily": eight day buttons of which at most one, the
/// open day not claimed yet, can be used. A claim shows an interstitial, adds the day's reward to
/// the profile and locks every day; the hub opens the next day 24 hours later.
///
/// A claim is marked ("CheckDaNhanGiftDay", "IndexDayGift", "DateDaily", flushed) before the reward
/// is written, so a kill between the two can lose the reward but never pays a day twice.
class DailyControl : public ql::Behaviour {
public:
    struct Reward {
        int coin, gem, power;
    };
    static constexpr int DayCount = 8;
    static constexpr Reward Rewards[DayCount] = {{250, 0, 0}, {0, 10, 0}, {0, 0, 20}, {0, 20, 0},
                                                 {750, 0, 0}, {0, 50, 0}, {1250, 0, 0}, {0, 100, 0}};

    std::vector<ql::GameObject*> Daily_Disable_Image_Day;
    std::vector<ql::Button*> Days;
    player* Player = nullptr;
    float countdownTime = 180.f;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void ShowGiftByDay(int indexDay);
    void PressGetGiftByDay(int indexDay);
    void actionBack_MenuGame();

    /// The day that can be claimed now, 0 when none.
    static int OpenDay();

    const ql::OperationTable* Operations() const override;
};
