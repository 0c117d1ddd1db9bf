#pragma once
#include <string>
#include <vector>

/// One background choice of the battle scene (a scene value of the level controller): the levels
/// that use it and the template of one background tile.
class bg {
public:
    /// Level numbers (CampaingDb::IdCampaing) that use this background.
    std::vector<int> Ids;
    /// A label for people reading the scene; nothing reads it.
    std::string Name;
    /// Template name of one tile. The tile's first BoxCollider2D (its root or a descendant),
    /// times the horizontal local scale of that collider's object, is the tile's width.
    std::string Content;
};
