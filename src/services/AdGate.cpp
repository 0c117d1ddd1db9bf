/*
 * Counts screen openings in the preference store and asks the date rule only when a count has
 * passed its threshold.
 */
#include "services/AdGate.h"

#include <exception>

#include "data/DateTime.h"
#include "data/PrefKeys.h"
#include "data/Stamp.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"

bool AdGate::DateRuleAllows() {
    if (!ql::PreferenceStore::HasKey(PrefKeys::datefuture) || !ql::PreferenceStore::HasKey(PrefKeys::datenow)) return false;
    try {
        DateTime future, now;
        if (!Stamp::TryParseDate(ql::PreferenceStore::GetString(PrefKeys::datefuture), future) ||
            !Stamp::TryParseDate(ql::PreferenceStore::GetString(PrefKeys::datenow), now))
            return false;
        // Whole days from "datenow" to "datefuture"; both are midnights, so the sign decides.
        const double days = (future - now) / 86400.0;
        // The cast drops the fraction, so less than a full day counts as 0 and refuses. From
        // 20200103 back to 20200101 is -2 and allows the ad; equal dates refuse.
        return static_cast<long long>(days) < 0;
    } catch (const std::exception& e) {
        ql::Log::Debug(std::string("advert gate: ") + e.what());
        return false;
    }
}

bool AdGate::CountVisit(std::string_view counterKey, int threshold) {
    int count = ql::PreferenceStore::GetInt(counterKey, 1);
    bool show = false;
    // With threshold 3 the stored count runs 1, 2, 3, 4, and the fourth opening tries the ad. The
    // count restarts even when the date rule refuses.
    if (count > threshold) {
        show = DateRuleAllows();
        count = 1;
    } else {
        ++count;
    }
    ql::PreferenceStore::SetInt(counterKey, count);
    return show;
}
