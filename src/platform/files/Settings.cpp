/*
 * Answers typed lookups from two JSON objects, the settings file and the overrides set at run
 * time, with the overrides winning. The file is read on the first access and again on the first
 * one after Reload. A getter gives its fallback when the key is absent or its value has an
 * unsuitable type.
 */
#include "platform/files/Settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"

namespace ql {
namespace {
struct State {
    bool loaded = false;
    nlohmann::json file = nlohmann::json::object();
    nlohmann::json overrides = nlohmann::json::object();
};

State& Get() {
    static State s;
    if (!s.loaded) {
        // Set before reading, so a missing or invalid file is logged once, not on every lookup.
        s.loaded = true;
        const auto path = Paths::ResourcesDirectory() / "settings.json";
        if (auto text = AtomicFile::Read(path)) {
            try {
                s.file = nlohmann::json::parse(*text);
            } catch (const std::exception& e) {
                Log::Error("settings file " + path.string() + " is not valid JSON: " + e.what());
                s.file = nlohmann::json::object();
            }
        } else {
            Log::Warning("no settings file at " + path.string() + "; using defaults");
        }
    }
    return s;
}

const nlohmann::json* Find(std::string_view key) {
    auto& s = Get();
    const std::string k(key);
    // An override hides the file's value even when it is null: Has is then true, while the getters
    // return their fallback. The pointer refers into the stored JSON, so use it before the next
    // Override or Reload.
    if (auto it = s.overrides.find(k); it != s.overrides.end()) return &*it;
    if (auto it = s.file.find(k); it != s.file.end()) return &*it;
    return nullptr;
}
}  // namespace

std::string Settings::String(std::string_view key, std::string_view fallback) {
    auto* v = Find(key);
    if (v && v->is_string()) return v->get<std::string>();
    // Numbers are given as their JSON text, so 5 becomes "5".
    if (v && v->is_number()) return v->dump();
    return std::string(fallback);
}

int Settings::Int(std::string_view key, int fallback) {
    auto* v = Find(key);
    // A fraction is cut toward zero: 2.9 gives 2.
    if (v && v->is_number()) return v->get<int>();
    return fallback;
}

double Settings::Number(std::string_view key, double fallback) {
    auto* v = Find(key);
    if (v && v->is_number()) return v->get<double>();
    return fallback;
}

bool Settings::Bool(std::string_view key, bool fallback) {
    auto* v = Find(key);
    if (v && v->is_boolean()) return v->get<bool>();
    if (v && v->is_number()) return v->get<double>() != 0.0;
    return fallback;
}

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

void Settings::Override(std::string_view key, std::string_view jsonValue) {
    auto& s = Get();
    try {
        // Text that parses as JSON keeps its type, so 12 is a number and true a boolean; a bare
        // word such as hello does not parse and is stored as a string.
        s.overrides[std::string(key)] = nlohmann::json::parse(jsonValue);
    } catch (const std::exception&) {
        s.overrides[std::string(key)] = std::string(jsonValue);
    }
}

void Settings::Reload() {
    auto& s = Get();
    // Moved out before the state is replaced, so overrides survive a reload.
    auto overrides = std::move(s.overrides);
    s = State{};
    s.overrides = std::move(overrides);
}

}  // namespace ql
