#pragma once
#include <string>

#include "platform/core/Behaviour.h"

/// A boss's fireball: it flies as its body was sent, and when it comes down to the ground line
/// (y = `groundY`) it bursts: `blast` is spawned there carrying the fireball's damage, and the
/// fireball goes. One that never comes down goes after `life` seconds.
class FireballDive : public ql::Behaviour {
public:
    std::string blast;
    float groundY = 0.f;
    float life = 3.f;

    void Update() override;

private:
    float age_ = 0.f;
};
