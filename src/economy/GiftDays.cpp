/*
 * Moves two stored day counters on, each by at most one step per call. A step needs the open day
 * to equal the claimed one and its time stamp to be at least 24 hours old, so an unclaimed day
 * waits for as long as it takes.
 */
#include "economy/GiftDays.h"

#include "data/PrefKeys.h"
#include "economy/PowerRegen.h"
#include "platform/files/PreferenceStore.h"

namespace {
using ql::PreferenceStore;

// Whole hours or not: the counters compare the hours since a stamp with 24.0.
bool DayHasPassed(const char* stampKey) {
    // An empty or unreadable stamp gives no value and a clock set back gives a negative one;
    // neither counts as a day passed.
    const auto seconds = PowerRegen::SecondsSince(PreferenceStore::GetString(stampKey, ""));
    return seconds && *seconds / 3600.0 >= GiftDays::DayHours;
}
}  // namespace

bool GiftDays::AdvanceGiftDay() {
    const int day = PreferenceStore::GetInt(PrefKeys::IndexDayGift, 1);
    const int claimed = PreferenceStore::GetInt(PrefKeys::CheckDaNhanGiftDay, 0);
    bool lit = day == 1 && claimed == 0;
    const bool stamped = !PreferenceStore::GetString(PrefKeys::DateDaily, "").empty();
    if (day >= 1 && day <= LastGiftDay - 1 && stamped && day == claimed && DayHasPassed(PrefKeys::DateDaily)) {
        // The claimed day stays behind, so a second call stops at day == claimed: day 3 claimed 80
        // hours ago opens day 4 only.
        PreferenceStore::SetInt(PrefKeys::IndexDayGift, day + 1);
        lit = true;
    }
    return lit;
}

void GiftDays::AdvanceLuckyDay() {
    const int day = PreferenceStore::GetInt(PrefKeys::IndexDayLucky, 1);
    const int completed = PreferenceStore::GetInt(PrefKeys::CheckDaNhanLuckyDay, 0);
    const bool stamped = !PreferenceStore::GetString(PrefKeys::DateLucky, "").empty();
    if ((day == 1 || day == 2) && stamped && day == completed && DayHasPassed(PrefKeys::DateLucky)) {
        PreferenceStore::SetInt(PrefKeys::NumberQuayThuong, 1);
        PreferenceStore::SetInt(PrefKeys::IndexDayLucky, day + 1);
    }
}
