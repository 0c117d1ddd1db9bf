/*
 * Turns the text of a settings file into key and gamepad bindings, starting from the program's
 * defaults. Parse checks the JSON as a whole, List picks out each list, and ReadKeys and ReadPad
 * test the entries one by one, using SDL's name lookups for keys and pad buttons. A bad entry or a
 * setting of the wrong type costs only itself and logs a warning. Nothing is kept between calls.
 */
#include "platform/input/InputBindings.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"

namespace ql {
namespace {

using Json = nlohmann::json;

/// The non-empty string at `field` of an entry, or "".
std::string Text(const Json& entry, const char* field) {
    auto it = entry.find(field);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// `index` counts from 0, so a message about keyBindings[2] means the third entry.
void Skip(const char* list, size_t index, const Json& entry, const std::string& why) {
    Log::Warning(std::string("settings ") + list + "[" + std::to_string(index) + "] " + entry.dump() + ": " + why + "; skipped");
}

/// The list at `name` when it is one; nullptr (with a warning when it is something else).
const Json* List(const Json& settings, const char* name) {
    auto it = settings.find(name);
    if (it == settings.end()) return nullptr;
    // The pointer leads into `settings`, so it holds only while the caller keeps that object alive
    // and unchanged.
    if (it->is_array()) return &*it;
    Log::Warning(std::string("settings ") + name + " is not a list; the default bindings apply");
    return nullptr;
}

// The tests form one chain that ends at the first hit, so an entry gives at most one warning. The
// result replaces the default list rather than adding to it: an empty list, or one with only
// unusable entries, leaves no key bound.
std::vector<InputBindings::Key> ReadKeys(const Json& list) {
    std::vector<InputBindings::Key> keys;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        if (!e.is_object()) {
            Skip("keyBindings", i, e, "not an object");
            continue;
        }
        const std::string key = Text(e, "key");
        const std::string button = Text(e, "button");
        const std::string axis = Text(e, "axis");
        // Looked up for every entry but needed only by an axis; a button entry's "value" is
        // ignored. {"key": "A", "axis": "Horizontal", "value": -1} becomes {"A", "Horizontal",
        // true, -1}.
        const auto value = e.find("value");
        if (key.empty()) Skip("keyBindings", i, e, "no \"key\"");
        else if (SDL_GetKeyFromName(key.c_str()) == SDLK_UNKNOWN) Skip("keyBindings", i, e, "\"" + key + "\" is not a key name");
        else if (button.empty() && axis.empty()) Skip("keyBindings", i, e, "no \"button\" or \"axis\"");
        else if (!button.empty() && !axis.empty()) Skip("keyBindings", i, e, "both a \"button\" and an \"axis\"");
        else if (!axis.empty() && (value == e.end() || !value->is_number()))
            Skip("keyBindings", i, e, "axis \"" + axis + "\" needs a number \"value\" (e.g. -1 or 1)");
        else if (!axis.empty()) keys.push_back({key, axis, true, value->get<float>()});
        else keys.push_back({key, button});
    }
    return keys;
}

std::vector<InputBindings::Pad> ReadPad(const Json& list) {
    std::vector<InputBindings::Pad> pad;
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        if (!e.is_object()) {
            Skip("padBindings", i, e, "not an object");
            continue;
        }
        const std::string name = Text(e, "pad");
        const std::string button = Text(e, "button");
        if (name.empty()) Skip("padBindings", i, e, "no \"pad\"");
        else if (SDL_GameControllerGetButtonFromString(name.c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
            Skip("padBindings", i, e, "\"" + name + "\" is not a gamepad button name");
        else if (button.empty()) Skip("padBindings", i, e, "no \"button\"");
        else pad.push_back({name, button});
    }
    return pad;
}

}  // namespace

InputBindings InputBindings::Parse(std::string_view settingsJson, const InputBindings& defaults) {
    // Starting from a copy means a setting that is absent or of the wrong type needs no further
    // handling.
    InputBindings out = defaults;
    // With exceptions turned off, bad syntax gives a discarded value, which the next line tests
    // for, instead of a throw.
    const Json settings = Json::parse(settingsJson, nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) return out;
    if (const Json* keys = List(settings, "keyBindings")) out.keys = ReadKeys(*keys);
    if (const Json* pad = List(settings, "padBindings")) out.pad = ReadPad(*pad);
    if (auto it = settings.find("padAxis"); it != settings.end()) {
        if (it->is_string()) out.padAxis = it->get<std::string>();
        else Log::Warning("settings padAxis " + it->dump() + " is not an axis name; \"" + defaults.padAxis + "\" applies");
    }
    return out;
}

InputBindings InputBindings::FromSettings(const InputBindings& defaults) {
    // The settings reader hands out single values; the bindings are lists, so they are read
    // from the same file here.
    const auto text = AtomicFile::Read(Paths::ResourcesDirectory() / "settings.json");
    // With no text to read, the defaults come back whole.
    return text ? Parse(*text, defaults) : defaults;
}

}  // namespace ql
