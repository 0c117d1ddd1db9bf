#pragma once
#include "content/battlefield/BattlefieldTheme.h"
#include "platform/render/WorldMesh.h"

/// The battlefield's procedural drawings, in world units (y up). Everything is deterministic:
/// the same theme always gives the same picture.
namespace BattlefieldArt {

/// The sky behind everything, centred on the camera that carries it: a gradient a little larger
/// than the view (`halfExtent`), the sun or moon, and stars on night themes.
ql::WorldMesh Sky(const BattlefieldTheme& theme, ql::Vec2 halfExtent);
/// A scenery strip from Battlefield::StripLeft to StripRight: layer 0 the distant mountains
/// (with clouds), layer 1 the nearer hills.
ql::WorldMesh Ridge(const BattlefieldTheme& theme, int layer);
/// The backdrop of one background tile, centred on the tile's origin, Battlefield::TileWidth
/// wide, standing on Battlefield::GroundTop: groves, dead wood, crypt ruins, ember rocks, pines
/// or keep walls.
ql::WorldMesh TileBackdrop(const BattlefieldTheme& theme);
/// The ground strip under the fight: earth below Battlefield::GroundTop with a turf band and
/// stones.
ql::WorldMesh Ground(const BattlefieldTheme& theme);
/// A grass piece about 0.3 units tall standing on its origin; variant 2 carries a flower.
ql::WorldMesh GrassTuft(const BattlefieldTheme& theme, int variant);

}  // namespace BattlefieldArt
