/*
 * Turns DateTime values into fixed-width text and back. Parsing checks the layout first, then lets
 * DateTime::FromParts judge the values; the current-time helpers go through the same formatters as
 * stored dates.
 */
#include "data/Stamp.h"

#include <cstdio>

namespace {
constexpr auto Digits = &DateTime::ReadDigits;
}  // namespace

std::string Stamp::Format(const DateTime& t) {
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(),
                                t.Hour(), t.Minute(), t.Second());
    // n is the length snprintf reports, 19 for a four-digit year, so the string excludes the
    // terminator.
    return std::string(buf, static_cast<size_t>(n));
}

bool Stamp::TryParse(std::string_view s, DateTime& out) {
    int y, mo, d, h, mi, sec;
    // The length test comes first, so the fixed positions after it stay inside the text:
    // 4+2+2+2+2+2 digits plus 5 separators make 19.
    if (s.size() != 19 || !Digits(s, 0, 4, y) || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != ' ' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
        s[16] != ':' || !Digits(s, 17, 2, sec))
        return false;
    bool ok = false;
    DateTime value = DateTime::FromParts(y, mo, d, h, mi, sec, 0, DateTime::Kind::Local, &ok);
    // The caller's value stays untouched when parsing fails.
    if (ok) out = value;
    return ok;
}

std::string Stamp::FormatDate(const DateTime& t) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.Year(), t.Month(), t.Day());
    return std::string(buf, static_cast<size_t>(n));
}

bool Stamp::TryParseDate(std::string_view s, DateTime& out) {
    int y, mo, d;
    if (s.size() != 8 || !Digits(s, 0, 4, y) || !Digits(s, 4, 2, mo) || !Digits(s, 6, 2, d)) return false;
    bool ok = false;
    DateTime value = DateTime::FromParts(y, mo, d, 0, 0, 0, 0, DateTime::Kind::Local, &ok);
    if (ok) out = value;
    return ok;
}

std::string Stamp::Now() { return Format(DateTime::Now()); }
std::string Stamp::Today() { return FormatDate(DateTime::Now()); }
