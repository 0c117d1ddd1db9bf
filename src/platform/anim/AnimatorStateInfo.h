#pragma once
#include <string>
#include <string_view>

namespace ql {

/// A snapshot of a layer's current state.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    /// Index of the state in its layer (-1: no state machine).
    int stateIndex = -1;
    /// Seconds one pass of the state takes at its own speed (clip length ÷ |state speed|).
    float length = 0.f;
    /// Time in the state divided by its clip length: 0 at entry, 1 at the end of the first pass,
    /// growing on (2 after two loops; a one-shot state keeps growing after its end).
    float normalizedTime = 0.f;
    /// The state's speed multiplier.
    float speed = 1.f;
    bool loop = false;

    /// True for the state's name, or "Layer.State".
    bool IsName(std::string_view n) const {
        if (n == name) return true;
        return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
               n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
    }
};

}  // namespace ql
