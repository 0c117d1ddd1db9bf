#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ql {

/// Opens an outside address (a store page, a support page) in the system's browser. Only
/// "https:" addresses are ever opened; anything else is refused with a log line. Until a window
/// is open (headless runs, tests) nothing reaches the system: the address is only noted, so a
/// script or a test can see what would have opened.
class UrlOpener {
public:
    /// Opens `url`; false when it was refused or the system could not open it.
    static bool Open(std::string_view url);
    /// Whether `url` is one this opener would open (an "https:" address with a host).
    static bool Allowed(std::string_view url);
    /// The last address asked for and allowed (empty when none).
    static const std::string& LastOpened();

    /// Lets the system's browser open the addresses (the window's host does this).
    static void UseSystemBrowser(bool use);
    /// Replaces what opens an allowed address (tests); null restores the default.
    static void SetHandler(std::function<bool(const std::string&)> handler);
};

}  // namespace ql
