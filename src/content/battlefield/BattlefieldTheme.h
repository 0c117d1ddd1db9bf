#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

/// The look of one battlefield: sky, distant ridges, the backdrop drawn on its background tiles,
/// the ground, and the weathers that may fall on it. Each theme has a background tile template
/// named "BattleTile" + name and is chosen by level number.
struct BattlefieldTheme {
    enum class Props { Groves, DeadWood, Crypt, Embers, Pines, Keep };

    std::string name;
    /// Levels that use it. The first theme lists every level, so it is the fall-back; a later
    /// theme listing the same level wins.
    std::vector<int> levels;
    Props props = Props::Groves;
    ql::Color skyTop, skyLow, glow;
    bool stars = false;
    ql::Color far, farLow;    // distant mountains
    ql::Color mid, midLow;    // nearer hills
    ql::Color prop, propLow;  // backdrop pieces on the tiles
    ql::Color accent;         // leaves, windows, crystals, embers
    ql::Color groundTop, groundLow, turf;
    /// Weather template names, one of which the level draws at random.
    std::vector<std::string> weathers;

    std::string tileTemplate() const { return "BattleTile" + name; }
};

/// Every battlefield, the fall-back first.
const std::vector<BattlefieldTheme>& BattlefieldThemes();
/// The theme for a level: the last one listing it.
const BattlefieldTheme& BattlefieldThemeFor(int level);

/// Battlefield measures shared by the scene and the templates (world units).
namespace Battlefield {
/// Top of the ground the fight stands on.
inline constexpr float GroundTop = -2.6f;
/// Width of one background tile: 3960 level units.
inline constexpr float TileWidth = 3960.f * 16.6f / 1280.f;
/// The scenery strips (ground, ridges) reach from here to the right end; the longest level ends
/// near 125 units and the camera's bounds stay inside it.
inline constexpr float StripLeft = -40.f;
inline constexpr float StripRight = 200.f;
}  // namespace Battlefield
