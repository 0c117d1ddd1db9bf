#pragma once
#include "data/TypeMap.h"
#include "platform/core/Behaviour.h"

class player;

/// Locks the level buttons (tag "buttonChoose", each named after its level number) a player
/// cannot play: beyond the progress of the map's kind (LvCamping, LvBloodCastle or
/// LvDefenseBase) plus one, or dearer than the energy the profile holds. It looks every frame and
/// only ever locks, never unlocks.
class enableLevelChoose : public ql::Behaviour {
public:
    TypeMap typeMap = TypeMap::Campaing;
    /// The profile holder; loaded when this starts.
    player* Player = nullptr;
    int maxLevel = 0;
    int maxEnergy = 0;

    void Start() override;
    void Update() override;

private:
    bool loaded_ = false;
};
