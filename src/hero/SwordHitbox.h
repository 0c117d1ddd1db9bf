#pragma once
#include "platform/core/Component.h"

/// Marks a sword hero's weapon hit area. It has no behaviour of its own: the hero controller
/// detects its melee hits itself.
class SwordHitbox : public ql::Component {
public:
    bool WantsFrameHooks() const override { return false; }
};
