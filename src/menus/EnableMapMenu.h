#pragma once
#include "platform/core/Behaviour.h"

class player;

/// Locks the level buttons (tag "buttonChoose") beyond the campaign progress (LvCamping) plus
/// one. It looks every frame and only ever locks, never unlocks.
class EnableMapMenu : public ql::Behaviour {
public:
    /// The profile holder; loaded when this starts.
    player* Player = nullptr;
    int maxLevel = 0;

    void Start() override;
    void Update() override;

private:
    bool loaded_ = false;
};
