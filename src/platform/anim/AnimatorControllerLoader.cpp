/*
 * Turns JSON text into validated AnimatorController objects and keeps those loaded by resource
 * path in a cache. On a cache miss Get goes through LoadFile to Parse, which builds the JSON tree,
 * has Read walk it into the definition structs and then runs Validate on the result. The readers
 * carry a path string down with them, so Fail can name the exact place of a problem however deep
 * it sits. Parse catches what they throw and turns it into a null result with an error text.
 * Shapes and value types are checked here, while names that refer to each other are left to
 * Validate.
 */
#include "platform/anim/AnimatorControllerLoader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/files/Paths.h"

namespace ql {
namespace {
using json = nlohmann::json;

// Thrown by Fail and caught in Parse. It does not derive from std::exception, so a handler for
// that type would not catch it.
struct LoadError {
    std::string message;
};

// Throwing ends the whole read at the first problem, so the readers have no error results to pass
// back. Being noreturn, it lets ParamType end in a call to it instead of a return. An empty
// `where` stands for the document's root and drops the prefix.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw LoadError{where.empty() ? what : where + ": " + what};
}

// Join and Index build the place shown in messages: Join("layers[0]", "states") gives
// "layers[0].states", and Index of that with 2 gives "layers[0].states[2]". At the root Join
// returns the bare key, without a leading dot.
std::string Join(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }
std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

const char* Kind(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "something else";
    }
}

// Stops at the first key of `j` that is not in `allowed` and lists the accepted ones in the
// message. A key added to the format must also be added to the list its reader passes here, or
// files using it are refused. Missing keys are not noticed here; the readers of required values
// report those.
void ExpectObject(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) Fail(where, std::string("expected an object, found ") + Kind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || it.key() == a;
        if (!ok) {
            std::string list;
            for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            Fail(Join(where, it.key()), "unknown key (expected one of: " + list + ")");
        }
    }
}

// Null means the key is absent. A key written with the value null counts as present, so String,
// Number, Bool and Array report it as a wrong type instead of using their fallback. The pointer
// leads into `j` and lasts only as long as that tree does.
const json* Opt(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string String(const json& j, const char* key, const std::string& where, bool required, std::string fallback = {}) {
    const json* v = Opt(j, key);
    if (!v) {
        if (required) Fail(Join(where, key), "missing");
        return fallback;
    }
    if (!v->is_string()) Fail(Join(where, key), std::string("expected a string, found ") + Kind(*v));
    return v->get<std::string>();
}

// Accepts whole and fractional JSON numbers alike, so 1 and 1.0 both read as 1.f. No range is
// checked here.
float Number(const json& j, const char* key, const std::string& where, bool required, float fallback = 0.f) {
    const json* v = Opt(j, key);
    if (!v) {
        if (required) Fail(Join(where, key), "missing");
        return fallback;
    }
    if (!v->is_number()) Fail(Join(where, key), std::string("expected a number, found ") + Kind(*v));
    return v->get<float>();
}

bool Bool(const json& j, const char* key, const std::string& where, bool fallback) {
    const json* v = Opt(j, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(Join(where, key), std::string("expected true or false, found ") + Kind(*v));
    return v->get<bool>();
}

// An absent key reads as an empty array, so callers can loop without a null check. The empty one
// is static because a reference is returned and must outlive the call.
const json& Array(const json& j, const char* key, const std::string& where) {
    static const json empty = json::array();
    const json* v = Opt(j, key);
    if (!v) return empty;
    if (!v->is_array()) Fail(Join(where, key), std::string("expected an array, found ") + Kind(*v));
    return *v;
}

AnimatorParameterType ParamType(const std::string& s, const std::string& where) {
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    Fail(where, "unknown parameter type \"" + s + "\" (expected bool, int, float or trigger)");
}

// The lookup is case-sensitive: "ifNot" is found, "ifnot" is an error.
ConditionMode Mode(const std::string& s, const std::string& where) {
    static const std::map<std::string, ConditionMode> modes = {
        {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less},       {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
    auto it = modes.find(s);
    if (it == modes.end()) Fail(where, "unknown test \"" + s + "\" (expected if, ifNot, greater, less, equals or notEqual)");
    return it->second;
}

// Reads either spelling of a condition into the same struct: ["speed", "greater", 0] and {"param":
// "speed", "test": "greater", "value": 0} both give parameter "speed", mode Greater and threshold
// 0. parameterIndex stays -1 until Validate has run.
TransitionCondition ReadCondition(const json& j, const std::string& where) {
    TransitionCondition c;
    // Starts as JSON null, which below means that no value was given. Both spellings fill it, so
    // the checks on it are written once.
    json value;
    if (j.is_array()) {
        if (j.size() < 2 || j.size() > 3 || !j[0].is_string() || !j[1].is_string())
            Fail(where, "expected [parameter, test] or [parameter, test, value]");
        c.parameter = j[0].get<std::string>();
        c.mode = Mode(j[1].get<std::string>(), Index(where, 1));
        if (j.size() == 3) value = j[2];
    } else {
        ExpectObject(j, where, {"param", "test", "value"});
        c.parameter = String(j, "param", where, true);
        c.mode = Mode(String(j, "test", where, true), Join(where, "test"));
        if (const json* v = Opt(j, "value")) value = *v;
    }
    // The four comparing tests must have a number, and the two flag tests must have none, so a
    // value that would be ignored is reported instead.
    const bool needsValue = c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot;
    // Both ways of fetching the test's name are sure to find a string, because the branch above
    // has already read it as one.
    if (needsValue && !value.is_number()) Fail(where, "the test \"" + std::string(j.is_array() ? j[1].get<std::string>() : j["test"].get<std::string>()) + "\" needs a number to compare with");
    if (!needsValue && !value.is_null()) Fail(where, "\"if\" and \"ifNot\" take no value");
    if (needsValue) c.threshold = value.get<float>();
    return c;
}

// `anyState` selects the accepted keys: "toSelf" is allowed only in a layer's any-state list and
// is an unknown key in a state's own transitions. An absent or empty "when" leaves the conditions
// empty.
AnimatorTransitionDef ReadTransition(const json& j, const std::string& where, bool anyState) {
    if (anyState) ExpectObject(j, where, {"to", "when", "exitTime", "offset", "toSelf"});
    else ExpectObject(j, where, {"to", "when", "exitTime", "offset"});
    AnimatorTransitionDef t;
    t.to = String(j, "to", where, true);
    const json& when = Array(j, "when", where);
    for (size_t i = 0; i < when.size(); ++i) t.conditions.push_back(ReadCondition(when[i], Index(Join(where, "when"), i)));
    // Read through Opt rather than Number because the presence of the key matters as well as its
    // value: "exitTime": 0 still sets hasExitTime, while leaving the key out keeps it false.
    if (const json* e = Opt(j, "exitTime")) {
        if (!e->is_number()) Fail(Join(where, "exitTime"), std::string("expected a number, found ") + Kind(*e));
        t.hasExitTime = true;
        t.exitTime = e->get<float>();
    }
    t.offset = Number(j, "offset", where, false, 0.f);
    t.canTransitionToSelf = anyState && Bool(j, "toSelf", where, false);
    return t;
}

// Keys are free here, since each behaviour type has its own parameters, so only the kinds of the
// values are checked. Nested objects, arrays and null are refused.
StateBehaviourParams ReadParams(const json& j, const std::string& where) {
    StateBehaviourParams p;
    if (!j.is_object()) Fail(where, std::string("expected an object, found ") + Kind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        const json& v = *it;
        // Whole numbers are tested before numbers in general, as is_number is true for both. So 5
        // is stored as an int, while 5.0 and 0.7 are stored as floats.
        if (v.is_boolean()) p.Set(it.key(), v.get<bool>());
        else if (v.is_number_integer() || v.is_number_unsigned()) p.Set(it.key(), v.get<int>());
        else if (v.is_number()) p.Set(it.key(), v.get<float>());
        else if (v.is_string()) p.Set(it.key(), v.get<std::string>());
        else Fail(Join(where, it.key()), std::string("expected a boolean, number or string, found ") + Kind(v));
    }
    return p;
}

// With `topLevel`, `j` is the document's root, which stands in for the only layer. Read has
// already checked the root's keys against a wider list, so the key check is skipped and the layer
// is named "Base".
AnimatorLayerDef ReadLayer(const json& j, const std::string& where, bool topLevel) {
    if (!topLevel) ExpectObject(j, where, {"name", "default", "states", "anyState"});
    AnimatorLayerDef layer;
    layer.name = topLevel ? "Base" : String(j, "name", where, false, "Base");
    layer.defaultState = String(j, "default", where, false);
    const std::string sw = Join(where, "states");
    const json& states = Array(j, "states", where);
    for (size_t i = 0; i < states.size(); ++i) {
        const json& s = states[i];
        const std::string w = Index(sw, i);
        ExpectObject(s, w, {"name", "clip", "speed", "loop", "behaviours", "transitions"});
        AnimatorStateDef st;
        st.name = String(s, "name", w, true);
        st.clip = String(s, "clip", w, false);
        st.speed = Number(s, "speed", w, false, 1.f);
        // Three results are kept apart: an absent key leaves -1, which takes the clip's flag,
        // while true gives 1 and false gives 0. Reading it with a plain fallback would lose the
        // first.
        if (Opt(s, "loop")) st.loop = Bool(s, "loop", w, false) ? 1 : 0;
        const json& behaviours = Array(s, "behaviours", w);
        for (size_t b = 0; b < behaviours.size(); ++b) {
            const std::string bw = Index(Join(w, "behaviours"), b);
            ExpectObject(behaviours[b], bw, {"type", "params"});
            StateBehaviourDef def;
            def.type = String(behaviours[b], "type", bw, true);
            if (const json* p = Opt(behaviours[b], "params")) def.params = ReadParams(*p, Join(bw, "params"));
            st.behaviours.push_back(std::move(def));
        }
        const json& transitions = Array(s, "transitions", w);
        for (size_t t = 0; t < transitions.size(); ++t)
            st.transitions.push_back(ReadTransition(transitions[t], Index(Join(w, "transitions"), t), false));
        layer.states.push_back(std::move(st));
    }
    const json& any = Array(j, "anyState", where);
    for (size_t t = 0; t < any.size(); ++t) layer.anyState.push_back(ReadTransition(any[t], Index(Join(where, "anyState"), t), true));
    return layer;
}

// Fills the controller in the order of the format but resolves nothing, so its indices are not
// usable until Parse has called Validate.
std::shared_ptr<AnimatorController> Read(const json& root) {
    auto c = std::make_shared<AnimatorController>();
    // `contains` is false for a root that is not an object, so such a document takes the
    // single-layer branch, where ExpectObject reports it. With "layers" present, "states" or
    // "default" at the top are unknown keys, so the two layouts cannot be mixed.
    const bool single = !root.contains("layers");
    if (single) ExpectObject(root, "", {"puppet", "parameters", "clips", "default", "states", "anyState"});
    else ExpectObject(root, "", {"puppet", "parameters", "clips", "layers"});
    c->drivesPuppet = Bool(root, "puppet", "", false);
    const json& params = Array(root, "parameters", "");
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string w = Index("parameters", i);
        ExpectObject(params[i], w, {"name", "type", "default"});
        AnimatorParameterDef p;
        p.name = String(params[i], "name", w, true);
        p.type = ParamType(String(params[i], "type", w, true), Join(w, "type"));
        // Defaults are held as floats whatever the parameter's type, so true becomes 1.f and false
        // 0.f. The value is not compared with the declared type here.
        if (const json* d = Opt(params[i], "default")) {
            if (d->is_boolean()) p.defaultValue = d->get<bool>() ? 1.f : 0.f;
            else if (d->is_number()) p.defaultValue = d->get<float>();
            else Fail(Join(w, "default"), std::string("expected a number or boolean, found ") + Kind(*d));
        }
        c->parameters.push_back(std::move(p));
    }
    const json& clips = Array(root, "clips", "");
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string w = Index("clips", i);
        ExpectObject(clips[i], w, {"name", "length", "loop", "events"});
        AnimationClipDef clip;
        clip.name = String(clips[i], "name", w, true);
        clip.length = Number(clips[i], "length", w, false, 0.f);
        clip.loop = Bool(clips[i], "loop", w, false);
        const json& events = Array(clips[i], "events", w);
        for (size_t e = 0; e < events.size(); ++e) {
            const std::string ew = Index(Join(w, "events"), e);
            ExpectObject(events[e], ew, {"time", "function", "int", "float", "string"});
            AnimationEventDef ev;
            ev.time = Number(events[e], "time", ew, true);
            ev.function = String(events[e], "function", ew, true);
            // Counts the argument keys found. Each one overwrites `ev.arg`, so an event with two
            // would silently keep the last if the count were not checked after them.
            int args = 0;
            if (const json* v = Opt(events[e], "int")) {
                // Goes by how the number is written: 5 passes, 5.0 is refused. The "float" key
                // takes either form.
                if (!v->is_number_integer() && !v->is_number_unsigned()) Fail(Join(ew, "int"), "expected a whole number");
                ev.arg = v->get<int>();
                ++args;
            }
            if (Opt(events[e], "float")) {
                ev.arg = Number(events[e], "float", ew, true);
                ++args;
            }
            if (Opt(events[e], "string")) {
                ev.arg = String(events[e], "string", ew, true);
                ++args;
            }
            if (args > 1) Fail(ew, "an event takes at most one argument (int, float or string)");
            clip.events.push_back(std::move(ev));
        }
        c->clips.push_back(std::move(clip));
    }
    if (single) {
        c->layers.push_back(ReadLayer(root, "", true));
    } else {
        const json& layers = Array(root, "layers", "");
        for (size_t i = 0; i < layers.size(); ++i) c->layers.push_back(ReadLayer(layers[i], Index("layers", i), false));
    }
    return c;
}

// The transparent comparator std::less<> lets Get search with a string_view, without building a
// string for each lookup.
struct Cache {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
};
// A function-local static is built on first use, so a caller running during static initialization
// still finds a constructed map.
Cache& TheCache() {
    static Cache c;
    return c;
}
}  // namespace

// On success `error` is left untouched, so callers should test the returned pointer, not the text.
// `error` may be null when the reason is not wanted.
std::shared_ptr<AnimatorController> AnimatorControllerLoader::Parse(std::string_view text, std::string_view source, std::string* error) {
    const std::string src(source);
    // The order of the handlers matters: parse_error derives from json::exception, so it has to be
    // caught first or its message would never be shortened.
    try {
        json root = json::parse(text.begin(), text.end());
        auto c = Read(root);
        c->source = src;
        // Runs after the source is set and before anything is handed out, so a controller returned
        // from here has passed Validate.
        std::string problem = c->Validate();
        if (!problem.empty()) {
            if (error) *error = src + ": " + problem;
            return nullptr;
        }
        return c;
    } catch (const json::parse_error& e) {
        // nlohmann reports "[json.exception.parse_error.101] parse error at line 3, column 7: ..."
        std::string what = e.what();
        // The search cannot stop inside the bracketed prefix, because that spells "parse_error"
        // with an underscore. If the text is not found the message is kept whole.
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        if (error) *error = src + ": " + what;
    } catch (const LoadError& e) {
        if (error) *error = src + ": " + e.message;
    } catch (const json::exception& e) {
        if (error) *error = src + ": " + e.what();
    }
    return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorControllerLoader::LoadFile(const std::filesystem::path& file, std::string* error) {
    // Binary mode keeps the bytes as they are in the file, with no line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + ": cannot be read";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file.string(), error);
}

// The path text itself is the key, so two spellings of one file are loaded and held separately.
std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Get(std::string_view resourcePath) {
    Cache& cache = TheCache();
    if (auto it = cache.loaded.find(resourcePath); it != cache.loaded.end()) return it->second;
    std::string error;
    auto c = LoadFile(Paths::ResourcesDirectory() / std::string(resourcePath), &error);
    if (!c) {
        Log::Error("cannot load the state machine " + error);
        return nullptr;
    }
    // Reached only after a successful load. The map holds one reference and each caller its own,
    // so ClearCache does not destroy a machine that is still in use.
    cache.loaded.emplace(std::string(resourcePath), c);
    return c;
}

void AnimatorControllerLoader::ClearCache() { TheCache().loaded.clear(); }

}  // namespace ql
