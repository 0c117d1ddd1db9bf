#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ql {

/// Opens an outside address (a store page, a web page) with the system's handler: the browser
/// or the app store. Only "https:" addresses are ever opened; anything else is refused with a log
/// line. Headless runs and tests put a handler in place of the system's, so nothing is launched.
class ExternalLink {
public:
    using Handler = std::function<bool(const std::string& url)>;

    /// True when the address may be opened: "https://" (any letter case) followed by a host, and
    /// no spaces or control characters anywhere.
    static bool Allowed(std::string_view url);
    /// Opens an allowed address; false when it is refused or the handler fails.
    static bool Open(std::string_view url);
    /// Replaces the system's handler (null restores it). Returns the previous one.
    static Handler SetHandler(Handler handler);
};

}  // namespace ql
