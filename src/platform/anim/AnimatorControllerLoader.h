#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"

namespace ql {

/// Reads state machines from JSON (assets/anim). The format:
///
///     { "puppet": false,                                   // drive the puppet (optional)
///       "parameters": [ {"name": "speed", "type": "int", "default": 0},   // bool|int|float|trigger
///                       {"name": "transition", "type": "trigger"} ],
///       "clips": [ {"name": "Attack", "length": 0.6, "loop": false,
///                   "events": [ {"time": 0.3, "function": "DameUp", "int": 5} ] } ],  // or "float"/"string"
///       "layers": [ { "name": "Base", "default": "Idle",
///           "states": [ {"name": "Idle", "clip": "Idle", "speed": 1, "loop": true,
///                        "behaviours": [ {"type": "SomeStateBehaviour", "params": {"exitTime": 0.7}} ],
///                        "transitions": [ {"to": "Run", "when": [["speed", "greater", 0]]},
///                                         {"to": "Idle", "exitTime": 0.7, "offset": 0} ] } ],
///           "anyState": [ {"to": "Die", "when": [["die", "if"]], "toSelf": false} ] } ] }
///
/// Tests: "if", "ifNot" (bools, triggers), "greater", "less" (ints, floats), "equals", "notEqual"
/// (ints); a condition is [parameter, test, value] or {"param", "test", "value"}. A single layer
/// may be written without "layers" (its "default", "states" and "anyState" at the top). Unknown
/// keys are errors, so a misspelt key never goes unnoticed.
class AnimatorControllerLoader {
public:
    /// Parses and validates; null with `error` set ("<source>: <where>: <what>") on failure.
    static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string_view source, std::string* error);
    static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file, std::string* error);
    /// A machine by resource path ("anim/heroes/HeroSword.json" under the resources directory),
    /// loaded once and shared. Null, with one log line naming the file and the problem, when it cannot load;
    /// a later call tries again.
    static std::shared_ptr<const AnimatorController> Get(std::string_view resourcePath);
    /// Forgets the loaded machines (animators keep the ones they hold).
    static void ClearCache();
};

}  // namespace ql
