/*
 * Checks a state machine description and resolves the names in it to indices. Validate() fills
 * name maps for parameters, clips and each layer's states, then writes the positions it finds back
 * into the definitions as parameterIndex, clipIndex, destination and defaultIndex. FindParameter,
 * FindClip and FindState read those maps, while FindLayer scans the layers directly. The maps and
 * resolved indices are positions in the vectors, so reordering or renaming entries calls for
 * another Validate().
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace ql {
namespace {
std::string Quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('"');
    out.append(s);
    out.push_back('"');
    return out;
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}
}  // namespace

int AnimatorController::FindParameter(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindClip(std::string_view name) const {
    auto it = clipIndex_.find(name);
    return it == clipIndex_.end() ? -1 : it->second;
}

// The bound is the number of state maps rather than of layers, so a call made while the maps are
// empty gives -1 instead of reading past the end. Layer -1 also gives -1; it doesn't search all
// layers here.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(stateIndex_.size())) return -1;
    auto it = stateIndex_[static_cast<size_t>(layer)].find(name);
    return it == stateIndex_[static_cast<size_t>(layer)].end() ? -1 : it->second;
}

// When layers share a name, the first one is found.
int AnimatorController::FindLayer(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

// Returns an empty string on success, else the first problem with its path, such as
// "clips[2].name: empty". `valid_` is cleared first and set only at the end, so every early return
// leaves the machine invalid, possibly with maps and indices partly filled.
std::string AnimatorController::Validate() {
    valid_ = false;
    parameterIndex_.clear();
    clipIndex_.clear();
    stateIndex_.clear();

    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "]";
        if (parameters[i].name.empty()) return where + ".name: empty";
        if (!parameterIndex_.emplace(parameters[i].name, static_cast<int>(i)).second)
            return where + ".name: parameter " + Quote(parameters[i].name) + " is defined twice";
    }
    for (size_t i = 0; i < clips.size(); ++i) {
        AnimationClipDef& c = clips[i];
        const std::string where = "clips[" + std::to_string(i) + "]";
        if (c.name.empty()) return where + ".name: empty";
        if (!clipIndex_.emplace(c.name, static_cast<int>(i)).second) return where + ".name: clip " + Quote(c.name) + " is defined twice";
        // Written as a negated comparison so that NaN, which fails every comparison, is refused
        // too.
        if (!(c.length >= 0.f) || !std::isfinite(c.length)) return where + ".length: must be 0 or more seconds";
        for (size_t e = 0; e < c.events.size(); ++e) {
            const auto& ev = c.events[e];
            const std::string ew = where + ".events[" + std::to_string(e) + "]";
            if (ev.function.empty()) return ew + ".function: empty";
            // A clip of length 0 has no upper limit for its events. Otherwise a small tolerance
            // absorbs rounding: with length 1, an event at 1.000005 passes and one at 1.001 is
            // refused.
            if (!(ev.time >= 0.f) || (c.length > 0.f && ev.time > c.length + 1e-5f))
                return ew + ".time: " + std::to_string(ev.time) + " s is outside the clip (0 to " + std::to_string(c.length) + " s)";
        }
        // Sorting waits until the events are checked, so the indices in messages match the order
        // given. The stable sort keeps events at equal times in that order.
        std::stable_sort(c.events.begin(), c.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    if (layers.empty()) return "layers: a state machine needs at least one layer";

    // Needs the layer's state map complete. Destinations are looked up in that map alone, so a
    // transition can't lead into another layer.
    auto checkTransition = [&](AnimatorTransitionDef& t, size_t layer, const std::string& where) -> std::string {
        auto& index = stateIndex_[layer];
        auto it = index.find(t.to);
        if (it == index.end()) return where + ".to: no state named " + Quote(t.to) + " in layer " + Quote(layers[layer].name);
        t.destination = it->second;
        if (t.conditions.empty() && !t.hasExitTime) return where + ": a transition needs conditions or an exit time";
        if (t.hasExitTime && !(t.exitTime >= 0.f)) return where + ".exitTime: must be 0 or more";
        for (size_t k = 0; k < t.conditions.size(); ++k) {
            TransitionCondition& c = t.conditions[k];
            const std::string cw = where + ".conditions[" + std::to_string(k) + "]";
            c.parameterIndex = FindParameter(c.parameter);
            if (c.parameterIndex < 0) return cw + ": no parameter named " + Quote(c.parameter);
            const AnimatorParameterType type = parameters[static_cast<size_t>(c.parameterIndex)].type;
            const bool boolean = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            const bool boolMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            // A trigger tested with IfNot would pass the next check, since both count as boolean;
            // it's refused here.
            if (type == AnimatorParameterType::Trigger && c.mode != ConditionMode::If)
                return cw + ": trigger " + Quote(c.parameter) + " can only be tested with \"if\"";
            // Catches mismatches both ways: a bool with Greater, or a float with If.
            if (boolean != boolMode)
                return cw + ": this test does not apply to the " + TypeName(type) + " parameter " + Quote(c.parameter);
            if (type == AnimatorParameterType::Float && (c.mode == ConditionMode::Equals || c.mode == ConditionMode::NotEqual))
                return cw + ": float " + Quote(c.parameter) + " can only be compared with \"greater\" or \"less\"";
        }
        return {};
    };

    stateIndex_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayerDef& layer = layers[l];
        const std::string lw = "layers[" + std::to_string(l) + "]";
        if (layer.states.empty()) return lw + ".states: a layer needs at least one state";
        for (size_t s = 0; s < layer.states.size(); ++s) {
            AnimatorStateDef& st = layer.states[s];
            const std::string sw = lw + ".states[" + std::to_string(s) + "]";
            if (st.name.empty()) return sw + ".name: empty";
            // Each layer has its own map, so two layers may use the same state name.
            if (!stateIndex_[l].emplace(st.name, static_cast<int>(s)).second)
                return sw + ".name: state " + Quote(st.name) + " is defined twice in layer " + Quote(layer.name);
            if (!std::isfinite(st.speed)) return sw + ".speed: not a number";
            // An index of -1 is accepted when `clip` is empty or the machine drives a puppet.
            st.clipIndex = FindClip(st.clipName());
            if (!st.clip.empty() && st.clipIndex < 0 && !drivesPuppet)
                return sw + ".clip: no clip named " + Quote(st.clip) + " (and the machine drives no puppet)";
            for (size_t b = 0; b < st.behaviours.size(); ++b) {
                const auto& bd = st.behaviours[b];
                // A behaviour with its own factory needs no registered type.
                if (!bd.factory && !StateMachineBehaviour::IsRegistered(bd.type))
                    return sw + ".behaviours[" + std::to_string(b) + "].type: no state behaviour type named " + Quote(bd.type) +
                           " is registered";
            }
        }
        if (layer.defaultState.empty()) {
            layer.defaultIndex = 0;
        } else {
            layer.defaultIndex = FindState(static_cast<int>(l), layer.defaultState);
            if (layer.defaultIndex < 0) return lw + ".default: no state named " + Quote(layer.defaultState);
        }
        // A separate pass, because a transition in state 0 may name state 2, which must already be
        // in the map.
        for (size_t s = 0; s < layer.states.size(); ++s)
            for (size_t t = 0; t < layer.states[s].transitions.size(); ++t) {
                std::string e = checkTransition(layer.states[s].transitions[t], l,
                                                lw + ".states[" + std::to_string(s) + "].transitions[" + std::to_string(t) + "]");
                if (!e.empty()) return e;
            }
        for (size_t t = 0; t < layer.anyState.size(); ++t) {
            std::string e = checkTransition(layer.anyState[t], l, lw + ".anyState[" + std::to_string(t) + "]");
            if (!e.empty()) return e;
        }
    }
    valid_ = true;
    return {};
}

}  // namespace ql
