#pragma once
#include "platform/render/WorldMesh.h"

/// The drawings of the pickups, in world units around the pickup's centre, sized to read at
/// phone size (about 0.6 units across: 45 pixels of a 1280-wide view) against every battlefield
/// theme: a dark outline, a bright face and a white glint on each.
namespace ItemArt {

/// The pickup kinds the battlefield drops, by item id.
enum class Look { Coin = 1, AzureShard = 2, EmberShard = 3, FuryRune = 4, KeenRune = 5, BloodRune = 6 };

/// The drawing of one pickup kind.
ql::WorldMesh Pickup(Look look);
/// A soft halo drawn behind the pickup in its own colour (pulsed by the pickup's glint).
ql::WorldMesh Halo(Look look);
/// The main colour of a pickup kind (halo, sparkles).
ql::Color Tint(Look look);

}  // namespace ItemArt
