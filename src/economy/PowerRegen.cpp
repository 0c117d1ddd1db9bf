#include "economy/PowerRegen.h"

#include <climits>
#include <cmath>
#include <string>

#include "data/DateTime.h"
#include "data/PrefKeys.h"
#include "data/Stamp.h"
#include "platform/core/Log.h"
#include "platform/files/PreferenceStore.h"

namespace {
// Whole minutes of `seconds`, truncated toward zero and kept inside an int.
int WholeMinutes(double seconds) {
    const double minutes = std::trunc(seconds / 60.0);
    if (minutes >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (minutes <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(minutes);
}
}  // namespace

std::optional<double> PowerRegen::SecondsSince(std::string_view stamp) {
    if (stamp.empty()) return std::nullopt;
    DateTime then, now;
    if (!Stamp::TryParse(stamp, then)) {
        ql::Log::Warning("power: the stamp \"" + std::string(stamp) + "\" is not a date; it counts as none");
        return std::nullopt;
    }
    if (!Stamp::TryParse(Stamp::Now(), now)) return std::nullopt;
    return now - then;
}

std::optional<double> PowerRegen::SecondsSinceStamp() {
    return SecondsSince(ql::PreferenceStore::GetString(PrefKeys::DatePower, ""));
}

void PowerRegen::Restamp() { ql::PreferenceStore::SetString(PrefKeys::DatePower, Stamp::Now()); }

int PowerRegen::HubGain(int power, std::optional<double> elapsed) {
    if (!elapsed || power >= Full || *elapsed <= 0.0) return 0;
    return WholeMinutes(*elapsed);
}

int PowerRegen::MapGain(int power, std::optional<double> elapsed) {
    // The map used to add the minutes whatever their sign, so a clock set back drained power;
    // a negative time now counts as no time, as on the hub.
    if (!elapsed || power >= Full || *elapsed < 0.0) return 0;
    const int minutes = WholeMinutes(*elapsed);
    return minutes == INT_MAX ? INT_MAX : minutes + 1;
}

int PowerRegen::Add(int power, int gain) {
    if (gain > 0 && power > INT_MAX - gain) return INT_MAX;
    return power + gain;
}
