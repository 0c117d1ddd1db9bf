#include "platform/files/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"

namespace ql {

std::filesystem::path PreferenceStore::FilePath() { return Paths::DataDirectory() / "preferences.json"; }

PreferenceStore::Store& PreferenceStore::Loaded() {
    static Store store;
    if (store.loaded) return store;
    store.loaded = true;
    store.dirty = false;
    store.values.clear();
    store.path = FilePath();
    auto text = AtomicFile::Read(store.path);
    if (!text) return store;
    try {
        auto doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) throw std::runtime_error("top level is not an object");
        for (auto& [key, value] : doc.items()) {
            if (value.is_number_integer()) store.values[key] = value.get<int>();
            else if (value.is_string()) store.values[key] = value.get<std::string>();
            else throw std::runtime_error("key \"" + key + "\" holds neither an integer nor a string");
        }
    } catch (const std::exception& e) {
        store.values.clear();
        auto aside = AtomicFile::KeepAside(store.path);
        Log::Error("preference file " + store.path.string() + " is damaged (" + e.what() +
                   "); starting from defaults, the old file is kept as " + aside.string());
    }
    return store;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    auto& s = Loaded();
    auto it = s.values.find(key);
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
    if (!AtomicFile::Write(s.path, doc.dump(2) + "\n")) return false;
    s.dirty = false;
    return true;
}

void PreferenceStore::Reset() {
    auto& s = Loaded();
    s.loaded = false;
}

}  // namespace ql
