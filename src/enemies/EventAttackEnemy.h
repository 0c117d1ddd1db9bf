#pragma once
#include "platform/core/Behaviour.h"

/// A marker on a monster's drawing: it has no state and no operations.
class EventAttackEnemy : public ql::Behaviour {
public:
    bool WantsFrameHooks() const override { return false; }
};
