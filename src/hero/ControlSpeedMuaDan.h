#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
}

/// Sets the bullet rain's own animation to its normal pace: when its object starts it finds the
/// puppet on the same object (none: nothing to do) and sets its playback speed to 1.
class ControlSpeedMuaDan : public ql::Behaviour {
public:
    ql::Ref<ql::Puppet> skeletonAnimation;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
};
