#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "data/DateTime.h"

namespace ql {
class HttpHeaderQuery;
}

/// Today's date from a web server, so that setting the device clock back or forth does not move
/// the weekly rewards. The server is the setting "dateServer"; its "date" response header is read.
/// The query runs off the frame loop and gives up after the setting "dateTimeoutMs" (at most 3000).
/// Whatever goes wrong (offline, no server, a timeout, no header, a date that does not parse or
/// lies outside 2000 to 2100) gives the device's own clock instead.
class NetworkDate {
public:
    static constexpr int MaxWaitMs = 3000;

    /// Starts a query (none when offline or no server is set: it is ready at once).
    NetworkDate();
    ~NetworkDate();

    /// Whether the answer is in (or the query has given up).
    bool Ready() const;
    /// The local date and time: the server's when it gave a good one, else the device's. Only
    /// meaningful once Ready.
    DateTime Now() const;
    /// Whether Now() came from the server.
    bool FromServer() const;

    /// Parses an HTTP date, "ddd, dd MMM yyyy HH:mm:ss GMT" exactly (English names, two-digit
    /// day and time fields), as universal time converted to local time.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    /// The time limit actually used: the setting, within 1 to MaxWaitMs.
    static int TimeoutMs();

private:
    std::shared_ptr<ql::HttpHeaderQuery> query_;
    mutable std::optional<DateTime> server_;
    mutable bool checked_ = false;
};
