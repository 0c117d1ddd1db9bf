/*
 * Keeps a date as a count of ticks from the start of year 1 plus a kind, and converts it to and
 * from calendar fields, the system clock and XML text. Calendar work goes through day numbers
 * relative to 1970, using DaysFromCivil and its inverse CivilFromDays. Zone offsets come from the
 * C library, looked up either by universal instant or by local wall-clock time. The constructor
 * holds ticks within range, so code that must reject a date rather than bend it has to check
 * first, as parsing does.
 */
#include "data/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/WallClock.h"

namespace {
// 719,162 days lie between 0001-01-01 and 1970-01-01, at 864,000,000,000 ticks each.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00
constexpr std::int64_t kTicksPerMinute = DateTime::TicksPerSecond * 60;
constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March so that the leap day comes last; January and February belong to
    // the year before.
    y -= m <= 2;
    // An era is 400 years or 146,097 days. The adjustment makes the division round down for
    // negative years too.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135,080; 584,388 + 135,080 -
    // 719,468 gives 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, undoing its steps in reverse order, again with years that begin in
// March.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // spill into the next. For doe 135,080: (135,080 - 92 + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; FromParts tests that range first.
int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division rounds toward zero, which would put the second before 1970 on day 0: -1 /
    // 86,400 is 0, and this corrects it to -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Offset of local time from universal time at a universal instant (seconds since the epoch).
std::int64_t LocalOffsetAtUtc(std::int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    // If the library cannot convert the instant, local time is taken to equal universal time.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

// Offset of local time from universal time at a local wall-clock time (ticks).
std::int64_t LocalOffsetAtWall(std::int64_t wallTicks) {
    const std::int64_t secs = FloorDiv(wallTicks - kEpochTicks, DateTime::TicksPerSecond);
    const std::int64_t days = FloorDiv(secs, 86'400);
    // Lies between 0 and 86,399 even before 1970, because the day was rounded down.
    const std::int64_t rem = secs - days * 86'400;
    int y, mo, d;
    CivilFromDays(days, y, mo, d);
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = static_cast<int>(rem / 3600);
    tm.tm_min = static_cast<int>(rem / 60 % 60);
    tm.tm_sec = static_cast<int>(rem % 60);
    // Asks mktime to work out itself whether daylight saving applies.
    tm.tm_isdst = -1;
    // Called for what it fills into tm, not for its result. Where a clock change makes a wall time
    // occur twice or not at all, the library picks the offset.
    std::mktime(&tm);
    return tm.tm_gmtoff;
}

constexpr auto Digits = &DateTime::ReadDigits;

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

// Out-of-range ticks are held at the nearest end instead of failing, so a subtraction that goes
// below zero ends at 0001-01-01T00:00:00.
DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks_(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind_(kind) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             std::int64_t fractionTicks, Kind kind, bool* ok) {
    // The month test must stay ahead of DaysInMonth, which relies on it. 2023-02-29 is refused,
    // and so is second 60.
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                       minute <= 59 && second >= 0 && second <= 59 && fractionTicks >= 0 &&
                       fractionTicks < TicksPerSecond;
    if (ok) *ok = valid;
    // The value returned on failure is an ordinary DateTime, so only `ok` tells a caller that the
    // parts were invalid.
    if (!valid) return DateTime();
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t ticks = kEpochTicks + days * TicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                               second * TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point t, Kind kind) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const std::int64_t utc = kEpochTicks + std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
    // Any kind but Local gets the universal ticks unchanged, Unspecified included.
    if (kind != Kind::Local) return DateTime(utc, kind);
    // Rounding down matters for instants before 1970 with a fraction, which belong to the earlier
    // second.
    const std::int64_t offset = LocalOffsetAtUtc(FloorDiv(utc - kEpochTicks, TicksPerSecond));
    return DateTime(utc + offset * TicksPerSecond, Kind::Local);
}

DateTime DateTime::Now() { return FromTimePoint(ql::WallClock::Now(), Kind::Local); }
DateTime DateTime::UtcNow() { return FromTimePoint(ql::WallClock::Now(), Kind::Utc); }

int DateTime::Year() const {
    int y, m, d;
    // Dates before 1970 give a negative difference, which must round down to reach the right day.
    CivilFromDays(FloorDiv(ticks_ - kEpochTicks, TicksPerDay), y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ticks_ - kEpochTicks, TicksPerDay), y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(FloorDiv(ticks_ - kEpochTicks, TicksPerDay), y, m, d);
    return d;
}
// Ticks are not negative, so the remainder is simply the time since midnight.
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % kTicksPerMinute / TicksPerSecond); }
// 0001-01-01 is a Monday in this calendar, so adding 1 makes Sunday 0. For 1970-01-01, 719,163 % 7
// is 4, a Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

// An Unspecified value is read as universal time here, whereas ToUniversalTime reads it as local;
// the two do not undo each other for that kind.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == Kind::Local) return *this;
    const std::int64_t offset = LocalOffsetAtUtc(FloorDiv(ticks_ - kEpochTicks, TicksPerSecond));
    return DateTime(ticks_ + offset * TicksPerSecond, Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == Kind::Utc) return *this;
    return DateTime(ticks_ - LocalOffsetAtWall(ticks_) * TicksPerSecond, Kind::Utc);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Clock = std::chrono::system_clock;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const std::int64_t since = ToUniversalTime().ticks_ - kEpochTicks;
    // The clock's range is narrower than the calendar's (nanoseconds in 64 bits reach only about
    // 1678 to 2262): dates beyond it are held at its ends.
    // (Compared in floating point: a clock counting coarser than ticks, as some libraries' does, has ends
    // that do not fit in 64 bits of ticks.)
    constexpr long double kTicksPerUnit = static_cast<long double>(Clock::period::num) * TicksPerSecond / Clock::period::den;
    // The one-tick margin here and below keeps the final conversion away from the clock's limits,
    // where it could overflow.
    constexpr long double lowest = static_cast<long double>(Clock::duration::min().count()) * kTicksPerUnit + 1;
    constexpr long double highest = static_cast<long double>(Clock::duration::max().count()) * kTicksPerUnit - 1;
    if (static_cast<long double>(since) <= lowest) return Clock::time_point::min();
    if (static_cast<long double>(since) >= highest) return Clock::time_point::max();
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(since)));
}

// Reads the ticks as wall-clock time whatever the kind, so the answer is meaningful for local
// values.
std::int64_t DateTime::LocalUtcOffsetSeconds() const { return LocalOffsetAtWall(ticks_); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick; negative seconds go back. A Local value moves along the wall
    // clock, with no new offset looked up across a daylight-saving change.
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))),
                    kind_);
}

bool SameInstant(const DateTime& a, const DateTime& b) {
    if (a.kind_ == b.kind_) return a.ticks_ == b.ticks_;
    // An Unspecified value counts as local in a mixed comparison, because ToUniversalTime treats
    // it so.
    return a.ToUniversalTime().ticks_ == b.ToUniversalTime().ticks_;
}

// The suffix carries the kind: Z for Utc, an offset for Local and nothing for Unspecified, which
// TryParseXml reads back as Unspecified.
std::string DateTime::ToXmlString() const {
    int y, mo, d;
    CivilFromDays(FloorDiv(ticks_ - kEpochTicks, TicksPerDay), y, mo, d);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, mo, d, Hour(), Minute(), Second());
    std::string out(buf, static_cast<size_t>(n));
    if (std::int64_t frac = FractionTicks(); frac != 0) {
        char digits[16];
        // The leading zeros hold the place value: 50,000 ticks become "0050000", then ".005" once
        // the trailing zeros are cut.
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(frac));
        std::string_view f(digits, 7);
        while (!f.empty() && f.back() == '0') f.remove_suffix(1);
        out += '.';
        out += f;
    }
    if (kind_ == Kind::Utc) {
        out += 'Z';
    } else if (kind_ == Kind::Local) {
        std::int64_t offset = LocalUtcOffsetSeconds();
        const char sign = offset < 0 ? '-' : '+';
        offset = offset < 0 ? -offset : offset;
        // Rounds to whole minutes, the finest the format can show: 19,800 seconds give 330
        // minutes, written +05:30.
        const std::int64_t minutes = (offset + 30) / 60;
        n = std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", sign, static_cast<long long>(minutes / 60),
                          static_cast<long long>(minutes % 60));
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

// Accepts a date, optionally followed by a time and a zone, with white space around it. `out` is
// written only on success.
bool DateTime::TryParseXml(std::string_view s, DateTime& out) {
    while (!s.empty() && IsXmlSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsXmlSpace(s.back())) s.remove_suffix(1);
    int y, mo, d, h = 0, mi = 0, sec = 0;
    // The length test has to come before s[4] and s[7] are read.
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d))
        return false;
    size_t pos = 10;
    std::int64_t frac = 0;
    if (pos < s.size() && s[pos] == 'T') {
        // Covers "T" and the eight characters after it; the length is tested before the colons are
        // read.
        if (!Digits(s, pos + 1, 2, h) || pos + 9 > s.size() || s[pos + 3] != ':' || !Digits(s, pos + 4, 2, mi) ||
            s[pos + 6] != ':' || !Digits(s, pos + 7, 2, sec))
            return false;
        pos += 9;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            size_t count = 0;
            std::int64_t scale = TicksPerSecond;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // Digits after the seventh are read but dropped, not rounded: ".12345678" gives
                // 1,234,567 ticks.
                if (scale > 1) {
                    scale /= 10;
                    frac += (s[pos] - '0') * scale;
                }
                ++pos;
                ++count;
            }
            if (count == 0) return false;
        }
    }
    bool ok = false;
    DateTime wall = FromParts(y, mo, d, h, mi, sec, frac, Kind::Unspecified, &ok);
    if (!ok) return false;
    if (pos == s.size()) {
        out = wall;
        return true;
    }
    std::int64_t offsetMinutes = 0;
    if (s[pos] == 'Z') {
        ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
        int oh, om;
        if (!Digits(s, pos + 1, 2, oh) || pos + 6 > s.size() || s[pos + 3] != ':' || !Digits(s, pos + 4, 2, om))
            return false;
        // The limit is 14 hours either way: 14:00 passes and 14:01 fails.
        if (om > 59 || oh * 60 + om > 14 * 60) return false;
        offsetMinutes = (s[pos] == '-' ? -1 : 1) * (oh * 60 + om);
        pos += 6;
    } else {
        return false;
    }
    if (pos != s.size()) return false;
    // A positive offset means local time is ahead, so it is subtracted: 12:00+02:00 is 10:00
    // universal time.
    const std::int64_t utc = wall.ticks_ - offsetMinutes * kTicksPerMinute;
    // Tested here because the constructor would quietly move such a date to the end of the range.
    if (utc < 0 || utc > MaxTicks) return false;
    // Any text with a zone, even "Z", comes back as a Local value in this machine's time.
    out = DateTime(utc, Kind::Utc).ToLocalTime();
    return true;
}

// Takes exactly `count` digits, without sign or space: "0042" gives 42. On failure `value` may
// already have been changed.
bool DateTime::ReadDigits(std::string_view s, size_t pos, size_t count, int& value) {
    if (pos + count > s.size()) return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}
