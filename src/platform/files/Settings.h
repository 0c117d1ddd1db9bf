#pragma once
#include <string>
#include <string_view>

namespace ql {

/// Read-only game settings from <resources>/settings.json (keys, addresses, tunables), with
/// run-time overrides from the command line. Missing keys return the given default.
class Settings {
public:
    static std::string String(std::string_view key, std::string_view fallback = {});
    static int Int(std::string_view key, int fallback = 0);
    static double Number(std::string_view key, double fallback = 0.0);
    static bool Bool(std::string_view key, bool fallback = false);
    static bool Has(std::string_view key);

    /// Overrides a key for this process (the value is JSON text, e.g. "true", "3", "\"abc\"").
    static void Override(std::string_view key, std::string_view jsonValue);
    /// Drops the cached file so the next read loads it again (after the resources directory changed).
    static void Reload();
};

}  // namespace ql
