#pragma once
#include <memory>
#include <optional>
#include <string>

namespace ql {

/// One HTTP HEAD request on a worker thread, for a single response header. The frame loop starts
/// it and polls it; nothing waits on it. The request gives up after `timeoutMs` (connecting
/// included), so a result always arrives within that time. A query dropped before it finished
/// lets its worker run out on its own.
class HttpHeaderQuery {
public:
    /// Starts the request for `url` and looks for `header` (case-insensitive) in the response.
    static std::shared_ptr<HttpHeaderQuery> Start(const std::string& url, const std::string& header, int timeoutMs);

    /// Whether the request has finished (answered, failed or timed out).
    bool Ready() const;
    /// The header's value (blanks trimmed) once Ready; nullopt when the request failed or the
    /// response had no such header.
    std::optional<std::string> Value() const;
    /// Why it failed, for the log (empty on success or while running).
    std::string Error() const;

    struct State;
    explicit HttpHeaderQuery(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

}  // namespace ql
