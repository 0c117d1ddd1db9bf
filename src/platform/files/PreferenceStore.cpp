/*
 * Keeps preferences in one in-memory map that is filled from the JSON file on first access and
 * written back by Flush. The accessors go through Loaded, which reads the file once and then
 * returns the same store until Reset. Setters and deletes only change the map and raise the dirty
 * flag; Flush does nothing while that flag is down.
 */
#include "platform/files/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataWriteReport.h"
#include "platform/files/Paths.h"

namespace ql {

std::filesystem::path PreferenceStore::FilePath() { return Paths::DataDirectory() / "preferences.json"; }

namespace {
// An integer of the file as the store holds it; nullopt when it does not fit an int.
std::optional<int> IntOf(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned, so they are checked as such first: read
    // as signed, 18446744073709551615 would turn into -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::string Shown(const nlohmann::json& value) {
    // The replace handler keeps dump from throwing on invalid UTF-8. Text over 40 bytes is cut to
    // 37 plus "...", 40 in all, to keep the warning short.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}
}  // namespace

PreferenceStore::Store& PreferenceStore::Raw() {
    static Store store;
    return store;
}

PreferenceStore::Store& PreferenceStore::Loaded() {
    Store& store = Raw();
    if (store.loaded) return store;
    // Set before reading, so a missing or damaged file is not read and logged again on every
    // access.
    store.loaded = true;
    store.dirty = false;
    store.values.clear();
    // The path is fixed at load time: after a change of data directory, Flush still writes to the
    // old file until Reset is called.
    store.path = FilePath();
    auto text = AtomicFile::Read(store.path);
    // No file means an empty, clean store, so Flush creates none until something changes.
    if (!text) return store;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) throw std::runtime_error("top level is not an object");
    } catch (const std::exception& e) {
        // The damaged file is moved away while the store stays clean, so defaults are not written
        // over it here.
        auto aside = AtomicFile::KeepAside(store.path);
        Log::Error("preference file " + store.path.string() + " is damaged (" + e.what() +
                   "); starting from defaults, the old file is kept as " + aside.string());
        return store;
    }
    // Every key that holds an int or a string is kept; any other value is left out, and the file
    // as it was is kept aside so nothing is lost.
    std::string unreadable;
    for (auto& [key, value] : doc.items()) {
        std::optional<int> number;
        // An integer outside the int range leaves number empty and falls through to the unreadable
        // list, as 0.5 or true does.
        if (value.is_number_integer()) number = IntOf(value);
        if (number) store.values[key] = *number;
        else if (value.is_string()) store.values[key] = value.get<std::string>();
        else unreadable += (unreadable.empty() ? "" : ", ") + ("\"" + key + "\": " + Shown(value));
    }
    if (!unreadable.empty()) {
        const std::filesystem::path aside = store.path.string() + ".unreadable";
        std::string reason;
        const bool kept = AtomicFile::Write(aside, *text, &reason);
        Log::Warning("preference file " + store.path.string() + ": left out what is neither an integer of the int range "
                     "nor a string (" + unreadable + "); the other keys are kept" +
                     (kept ? ", the file as it was is kept as " + aside.string() : ""));
        // The next Flush then rewrites the file with the kept keys only, so later loads do not
        // meet the same values and warn again.
        store.dirty = true;
    }
    return store;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    // No conversion takes place: a key holding the string "5" gives the fallback.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    // Setting the value already held leaves the store clean, which spares a disk write. A change
    // of type counts as a change, since the int 1 and the string "1" are different alternatives of
    // the variant.
    if (it != s.values.end() && it->second == Value(value)) return;
    s.values.insert_or_assign(std::string(key), value);
    s.dirty = true;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == Value(std::string(value))) return;
    s.values.insert_or_assign(std::string(key), std::string(value));
    s.dirty = true;
}

bool PreferenceStore::HasKey(std::string_view key) { return Loaded().values.contains(key); }

std::optional<int> PreferenceStore::IntValue(std::string_view key) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return std::nullopt;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto& s = Loaded();
    if (auto it = s.values.find(key); it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void PreferenceStore::DeleteAll() {
    auto& s = Loaded();
    s.values.clear();
    // Marked dirty even if the map was already empty, so the next Flush writes an empty object to
    // the file.
    s.dirty = true;
}

bool PreferenceStore::Flush() {
    auto& s = Loaded();
    if (!s.dirty) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value)) doc[key] = *i;
        else doc[key] = std::get<std::string>(value);
    }
    // Text that is not valid UTF-8 (a string written from raw bytes) cannot go into JSON as it
    // is: each bad byte is written as U+FFFD, and the rest of the preferences are saved as usual.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The two dumps differ only when there are bad bytes: a, 0xFF, b becomes a, U+FFFD, b with
    // replace but "ab" with ignore. The flag is tested first, so the second dump is skipped once
    // the warning has been given.
    if (!s.warnedText && text != doc.dump(2, ' ', false, nlohmann::json::error_handler_t::ignore) + "\n") {
        s.warnedText = true;
        Log::Warning("preference file " + s.path.string() + ": text that is not valid UTF-8 was saved with U+FFFD in place of its bad bytes");
    }
    std::string reason;
    // On failure the dirty flag stays up, so the next Flush tries again with the values held by
    // then.
    if (!AtomicFile::Write(s.path, text, &reason)) {
        DataWriteReport::Failed(s.path, reason);
        return false;
    }
    DataWriteReport::Succeeded();
    s.dirty = false;
    return true;
}

// Only the flag is dropped here; the next access clears the map and the dirty flag, so changes not
// yet flushed are lost. Call Flush first to keep them.
void PreferenceStore::Reset() { Raw().loaded = false; }

}  // namespace ql
