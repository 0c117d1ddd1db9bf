#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ql {

/// Which keys and gamepad buttons drive which named buttons and axes of Input. The lists come
/// from the settings file, so a player can remap them there; the program gives the defaults
/// that apply where a list is absent.
///
/// The settings form:
///   "keyBindings": [{"key": "J", "button": "Attack"}, {"key": "A", "axis": "Horizontal", "value": -1}]
///   "padBindings": [{"pad": "x", "button": "Attack"}]
///   "padAxis": "Horizontal"
/// "key" is a key name as SDL spells it ("A", "Space", "Left", "Escape", "Return", "Left Shift");
/// "pad" a game controller button name ("a", "b", "x", "y", "start", "leftshoulder", "dpup");
/// "padAxis" the axis the left stick drives ("" for none). A held key presses its "button", or
/// pushes its "axis" by "value" (held keys on one axis add up).
///
/// An entry that cannot be used (not an object, an unknown key or pad name, no button or axis,
/// an axis without a number) logs one warning naming it and is skipped; the rest of its list
/// still applies. A list of the wrong type logs one warning and its default applies.
struct InputBindings {
    /// A key held presses `button`, or (when `axis`) pushes the axis named `button` by `axisValue`.
    struct Key {
        std::string key;
        std::string button;
        bool axis = false;
        float axisValue = 0.f;
    };
    /// A gamepad button held presses `button`.
    struct Pad {
        std::string padButton;
        std::string button;
    };

    std::vector<Key> keys;
    std::vector<Pad> pad;
    std::string padAxis;

    /// The bindings from the settings file of the resources directory, each list absent there
    /// taken from `defaults`.
    static InputBindings FromSettings(const InputBindings& defaults);
    /// The same from the text of a settings file (a JSON object). Text that is not a JSON object
    /// gives `defaults` (the settings reader reports the file itself).
    static InputBindings Parse(std::string_view settingsJson, const InputBindings& defaults);
};

}  // namespace ql
