/*
 * Shows which daily gift can be taken and pays it out. Two stored preferences, the current day and
 * the last claimed day, decide the open day; both the display and the claim go by it. A claim is
 * flushed to the preferences before the reward is added to the profile.
 */
#include "economy/DailyControl.h"

#include <exception>
#include <string>

#include "data/PrefKeys.h"
#include "data/Stamp.h"
#include "data/holders/player.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "services/Ads.h"

using ql::PreferenceStore;

namespace {
// Matches no gift as long as it is above DayCount, so every lock shows and every button is off.
constexpr int kAllLocked = 9;
}

void DailyControl::Awake() {
    if (!Player) Player = gameObject().GetComponent<player>();
}

// Returns the claimable day, or 0 if there is none. With nothing stored, day 1 and claimed 0 open
// day 1; after that claim both are 1, and 1 is not 1 + 1, so nothing is open.
int DailyControl::OpenDay() {
    const int day = PreferenceStore::GetInt(PrefKeys::IndexDayGift, 1);
    const int claimed = PreferenceStore::GetInt(PrefKeys::CheckDaNhanGiftDay, 0);
    return day == claimed + 1 && day >= 1 && day <= DayCount ? day : 0;
}

void DailyControl::Start() {
    if (Player) {
        try {
            Player->Load();
        } catch (const std::exception& e) {
            ql::Log::Error(std::string("daily gift: cannot load the profile: ") + e.what());
        }
    }
    const int open = OpenDay();
    ShowGiftByDay(open ? open : kAllLocked);
}

void DailyControl::ShowGiftByDay(int indexDay) {
    for (int i = 1; i <= DayCount; ++i) {
        const bool open = i == indexDay;
        // Either list may be shorter than DayCount or hold null entries; those days are skipped.
        if (static_cast<size_t>(i) <= Daily_Disable_Image_Day.size())
            if (ql::GameObject* lock = Daily_Disable_Image_Day[static_cast<size_t>(i - 1)]) lock->SetActive(!open);
        if (static_cast<size_t>(i) <= Days.size())
            if (ql::Button* b = Days[static_cast<size_t>(i - 1)]) b->SetInteractable(open);
    }
}

void DailyControl::PressGetGiftByDay(int indexDay) {
    // Only the open day, once: a second press or a stale button pays nothing.
    if (indexDay < 1 || indexDay > DayCount || indexDay != OpenDay() || !Player) return;
    ql::Log::Info("show ads");
    Ads::Get().ShowInterstitial();
    try {
        // The reward is added to the stored balances, and a failed load returns before the claim
        // is marked, leaving the day open.
        Player->Load();
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("daily gift: cannot load the profile: ") + e.what());
        return;
    }
    // Marking the claim makes OpenDay return 0, so pressing again is refused. It is stored before
    // paying, so an interruption in between cannot lead to a second payout.
    PreferenceStore::SetInt(PrefKeys::CheckDaNhanGiftDay, indexDay);
    PreferenceStore::SetInt(PrefKeys::IndexDayGift, indexDay);
    PreferenceStore::SetString(PrefKeys::DateDaily, Stamp::Now());
    if (!PreferenceStore::Flush()) {
        ql::Log::Error("daily gift: the claim could not be stored; nothing is given");
        // Restores the earlier marker, which was indexDay - 1 because OpenDay accepted this day,
        // so the gift can be claimed again.
        PreferenceStore::SetInt(PrefKeys::CheckDaNhanGiftDay, indexDay - 1);
        return;
    }
    // Days count from 1 and the table from 0; the range check above keeps the index valid.
    const Reward& r = Rewards[indexDay - 1];
    PlayerDb& p = Player->Player;
    p.Coin += r.coin;
    p.Gem += r.gem;
    p.Power += r.power;
    Player->Save();
    ShowGiftByDay(kAllLocked);
}

void DailyControl::actionBack_MenuGame() { engine().LoadScene("MainMenu", ql::LoadSceneMode::Single); }

const ql::OperationTable* DailyControl::Operations() const {
    using D = DailyControl;
    static const auto table = ql::OperationTable::Of<D>({{"ShowGiftByDay", &D::ShowGiftByDay},
                                                          {"PressGetGiftByDay", &D::PressGetGiftByDay},
                                                          {"actionBack_MenuGame", &D::actionBack_MenuGame}});
    return &table;
}
