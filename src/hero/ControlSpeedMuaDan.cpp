/*
 * Stores the puppet of its own object and resets its timeScale once at start.
 */
#include "hero/ControlSpeedMuaDan.h"

#include "platform/anim/Puppet.h"
#include "platform/core/GameObject.h"

void ControlSpeedMuaDan::Start() {
    ql::Puppet* puppet = gameObject().GetComponent<ql::Puppet>();
    skeletonAnimation = puppet;
    if (puppet) puppet->timeScale = 1.f;
}
