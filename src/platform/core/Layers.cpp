/*
 * Maps layer names to numbers through one table shared by the whole program, built on first use,
 * where an empty string marks an unnamed layer.
 */
#include "platform/core/Layers.h"

#include <array>

namespace ql {
namespace {
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& n = Names();
    for (int i = 0; i < Count; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[layer];
}

int Layers::Define(std::string_view name, int layer) {
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    auto& n = Names();
    if (layer < 0) {
        // Automatic numbering starts at 8, so unnamed layers 3, 6 and 7 are given out only by
        // explicit number.
        for (int i = 8; i < Count; ++i)
            if (n[i].empty()) {
                layer = i;
                break;
            }
    }
    if (layer < 0 || layer >= Count) return -1;
    // An explicit number replaces the name already there: after Define("Ground", 4), looking up
    // "Water" gives -1.
    n[layer] = std::string(name);
    return layer;
}

}  // namespace ql
