/*
 * Starts a query for a server's date header on construction and falls back to the device clock
 * when no usable answer comes. The answer is parsed once, on the first read after the query is
 * ready. Until then Now() gives the device clock, so a caller that wants the server's date waits
 * for Ready() first. The server's date is stored as it arrived and does not advance between calls.
 */
#include "services/NetworkDate.h"

#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/files/Settings.h"
#include "platform/net/HttpHeaderQuery.h"
#include "services/CheckInternet.h"

namespace {
// The order matters: the index is compared with DayOfWeek(), with Sunday as 0, and a month's
// number is its index plus 1.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2100;
}  // namespace

NetworkDate::NetworkDate() {
    const std::string server = ql::Settings::String("dateServer");
    // With no query, Ready() is true at once and Now() uses the device clock.
    if (server.empty() || !CheckInternet::Online()) return;
    query_ = ql::HttpHeaderQuery::Start(server, "date", TimeoutMs());
}

NetworkDate::~NetworkDate() = default;

int NetworkDate::TimeoutMs() {
    const int ms = ql::Settings::Int("dateTimeoutMs", MaxWaitMs);
    // Keeps the wait within 1..MaxWaitMs, so a setting of 0 or less becomes 1.
    return ms < 1 ? 1 : (ms > MaxWaitMs ? MaxWaitMs : ms);
}

bool NetworkDate::Ready() const { return !query_ || query_->Ready(); }

bool NetworkDate::FromServer() const {
    // Nothing is remembered before the query is ready, so a later call can still pick up the
    // answer; after that the result is fixed and a warning is logged only once.
    if (!checked_ && Ready()) {
        checked_ = true;
        if (query_) {
            if (auto value = query_->Value()) {
                server_ = ParseHttpDate(*value);
                if (!server_) ql::Log::Warning("date server: cannot read the date \"" + *value + "\"; using the device clock");
            } else {
                ql::Log::Warning("date server: " + query_->Error() + "; using the device clock");
            }
        }
    }
    return server_.has_value();
}

DateTime NetworkDate::Now() const { return FromServer() ? *server_ : DateTime::Now(); }

// The length test comes first because the fixed positions after it would run past the end of a
// shorter text. Day, month and year start at 5, 8 and 12, the time fields at 17, 20 and 23. Names
// must match exactly, including case.
std::optional<DateTime> NetworkDate::ParseHttpDate(std::string_view t) {
    // "Mon, 05 Oct 2020 10:00:00 GMT": 29 characters, fixed places.
    if (t.size() != 29 || t.substr(3, 2) != ", " || t[7] != ' ' || t[11] != ' ' || t[16] != ' ' || t[19] != ':' ||
        t[22] != ':' || t.substr(25) != " GMT")
        return std::nullopt;
    int weekday = -1, month = -1;
    for (size_t i = 0; i < kDays.size(); ++i)
        if (t.substr(0, 3) == kDays[i]) weekday = static_cast<int>(i);
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (t.substr(8, 3) == kMonths[i]) month = static_cast<int>(i) + 1;
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (weekday < 0 || month < 0 || !DateTime::ReadDigits(t, 5, 2, day) || !DateTime::ReadDigits(t, 12, 4, year) ||
        !DateTime::ReadDigits(t, 17, 2, hour) || !DateTime::ReadDigits(t, 20, 2, minute) ||
        !DateTime::ReadDigits(t, 23, 2, second))
        return std::nullopt;
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    bool ok = false;
    const DateTime utc = DateTime::FromParts(year, month, day, hour, minute, second, 0, DateTime::Kind::Utc, &ok);
    // The weekday must agree with the date: 5 October 2020 was a Monday, so "Tue, 05 Oct 2020"
    // gives 2 against 1 and is rejected.
    if (!ok || utc.DayOfWeek() != weekday) return std::nullopt;
    return utc.ToLocalTime();
}
