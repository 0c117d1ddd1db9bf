/*
 * Keeps one process-wide clock in file-level variables and converts between its time points and
 * local date text. Now() picks a base, either the system time or the simulated start plus the
 * elapsed seconds, and then applies the offset. LocalNow() breaks that same result down, so both
 * follow simulation and offsets alike.
 */
#include "platform/core/WallClock.h"

#include <cstdio>
#include <limits>
#include <string>

namespace ql {
namespace {
bool g_simulated = false;
WallClock::TimePoint g_simStart{};
double g_simElapsed = 0.0;
// Belongs to neither clock: Simulate() and UseSystemClock() leave it as it is, so it carries over
// a switch, and repeated AddOffset() calls add up.
double g_offset = 0.0;
}  // namespace

namespace {
constexpr long double kTicksPerSecond =
    static_cast<long double>(WallClock::TimePoint::period::den) / WallClock::TimePoint::period::num;

// `base` moved by `seconds`, held at the ends of the clock's range instead of overflowing.
WallClock::TimePoint Moved(WallClock::TimePoint base, double seconds) {
    using Rep = WallClock::TimePoint::rep;
    using Limits = std::numeric_limits<Rep>;
    // Summed in floating point because the same sum in Rep could overflow before the range is
    // checked.
    const long double ns = static_cast<long double>(base.time_since_epoch().count()) + static_cast<long double>(seconds) * kTicksPerSecond;
    // Written as negated comparisons so that NaN, for which each comparison is false, ends here
    // too and never reaches the integer cast.
    if (!(ns > static_cast<long double>(Limits::min()))) return WallClock::TimePoint::min();
    // Strictly below max(): where long double has fewer bits than Rep, max() rounds up to a value
    // the cast could not hold.
    if (!(ns < static_cast<long double>(Limits::max()))) return WallClock::TimePoint::max();
    return WallClock::TimePoint(WallClock::TimePoint::duration(static_cast<Rep>(ns)));
}
}  // namespace

WallClock::TimePoint WallClock::Now() {
    const TimePoint base = g_simulated ? Moved(g_simStart, g_simElapsed) : std::chrono::system_clock::now();
    return Moved(base, g_offset);
}

std::tm WallClock::LocalNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

void WallClock::Simulate(TimePoint start) {
    g_simulated = true;
    g_simStart = start;
    g_simElapsed = 0.0;
}

void WallClock::UseSystemClock() {
    g_simulated = false;
    g_simElapsed = 0.0;
}

bool WallClock::simulated() { return g_simulated; }
void WallClock::AddOffset(double seconds) { g_offset += seconds; }

void WallClock::Advance(double seconds) {
    // Does nothing on the system clock, which moves by itself.
    if (g_simulated) g_simElapsed += seconds;
}

std::optional<WallClock::TimePoint> WallClock::ParseLocal(std::string_view text, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<TimePoint> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Exactly "YYYY-MM-DD HH:MM:SS": digits where the layout has digits, nothing else.
    constexpr std::string_view layout = "YYYY-MM-DD HH:MM:SS";
    if (text.size() != layout.size()) return fail("the time must be written \"YYYY-MM-DD HH:MM:SS\"");
    for (size_t i = 0; i < layout.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        const bool wantDigit = layout[i] != '-' && layout[i] != ' ' && layout[i] != ':';
        // Once this loop has passed, number() can subtract '0' without checking its characters.
        if (wantDigit ? !digit : text[i] != layout[i]) return fail("the time must be written \"YYYY-MM-DD HH:MM:SS\"");
    }
    auto number = [&](size_t at, size_t count) {
        int v = 0;
        // For "03" at offset 5, v goes 0, then 0 * 10 + 3 = 3.
        for (size_t i = at; i < at + count; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    const int y = number(0, 4), mo = number(5, 2), d = number(8, 2), h = number(11, 2), mi = number(14, 2),
              s = number(17, 2);
    if (y < kFirstYear || y > kLastYear)
        return fail("the year must be from " + std::to_string(kFirstYear) + " to " + std::to_string(kLastYear));
    if (mo < 1 || mo > 12) return fail("the month must be from 01 to 12");
    // 2000 is a leap year by the 400 rule, 1900 is not, and 2024 is by the 4 rule.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int days = mo == 2 && leap ? 29 : kDays[mo - 1];
    // Checked before mktime, which would not refuse 30 February but roll it over into March.
    if (d < 1 || d > days) return fail("the day must be from 01 to " + std::to_string(days) + " in that month");
    if (h > 23 || mi > 59 || s > 59) return fail("the time of day must be from 00:00:00 to 23:59:59");

    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value makes mktime work out whether daylight saving applies at that date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // -1 is both mktime's error value and the real second before the epoch. That second falls on
    // 31 December 1969 or 1 January 1970, depending on the time zone, so -1 is accepted in those
    // two years.
    if (t == static_cast<std::time_t>(-1) && !(y == 1969 || y == 1970)) return fail("the time cannot be converted");
    // The clock counts ticks in 64 bits (nanoseconds here: about 292 years either side of 1970).
    using Limits = std::numeric_limits<TimePoint::rep>;
    const long double ns = static_cast<long double>(t) * kTicksPerSecond;
    if (ns <= static_cast<long double>(Limits::min()) || ns >= static_cast<long double>(Limits::max()))
        return fail("the time is out of the clock's range");
    return std::chrono::system_clock::from_time_t(t);
}

std::string WallClock::FormatLocal(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

}  // namespace ql
