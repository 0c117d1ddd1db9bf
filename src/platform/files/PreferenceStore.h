#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ql {

/// The key-value preference store: string keys to an int or a string, persisted as one JSON
/// file ("preferences.json") in the data directory. Writes mark the store dirty; Flush() (called
/// by the engine at the end of every frame and at exit) replaces the file atomically.
/// A file that is not JSON at all is logged, moved aside (never deleted) and the store starts
/// empty. In a readable file every key holding an int or a string is kept; a value of another
/// kind (0.5, true, null, an integer outside the int range) is left out with one warning, and the
/// file as it was is kept as "preferences.json.unreadable". Text that is not valid UTF-8 is saved
/// with U+FFFD in place of its bad bytes. A failed write is reported once (ql::DataWriteReport).
class PreferenceStore {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    /// The integer held under `key`; nullopt when absent or a string.
    static std::optional<int> IntValue(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file now if anything changed since the last flush. Returns false on a write error.
    static bool Flush();
    /// Forgets the in-memory copy; the next access reads the file of the current data directory.
    static void Reset();
    static std::filesystem::path FilePath();

private:
    using Value = std::variant<int, std::string>;
    struct Store {
        bool loaded = false;
        bool dirty = false;
        bool warnedText = false;
        std::filesystem::path path;
        std::map<std::string, Value, std::less<>> values;
    };
    static Store& Raw();
    static Store& Loaded();
};

}  // namespace ql
