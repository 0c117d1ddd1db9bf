#pragma once
#include <string>
#include <string_view>

namespace ql {

/// The 32 named object layers. Layer numbers index the physics collision matrix.
/// Predefined: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
/// the game names its own (e.g. "Ground", "Player", "Enemy") with Define.
class Layers {
public:
    static constexpr int Count = 32;
    /// The layer number of `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    /// Names a layer (returns its number); an existing name keeps its number.
    static int Define(std::string_view name, int layer = -1);
};

}  // namespace ql
