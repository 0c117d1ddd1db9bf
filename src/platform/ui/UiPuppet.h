#pragma once
#include "platform/anim/Puppet.h"

namespace ql {

/// A puppet that animates like any other but is not drawn in the world: a PuppetView draws it
/// inside a UI rectangle instead.
class UiPuppet : public Puppet {
public:
    void OnEnable() override;
};

}  // namespace ql
