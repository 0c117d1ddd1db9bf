/*
 * Forwards puppet events into a static flag of the hero controller, so neither side needs a
 * reference to the other. The flag is shared by all instances and holds its value between events.
 */
#include "hero/SkeletonEvents.h"

#include "hero/mainController.h"
#include "platform/anim/Puppet.h"
#include "platform/core/GameObject.h"

void SkeletonEvents::Start() {
    ql::Puppet* puppet = gameObject().GetComponent<ql::Puppet>();
    skeletonAnimation = puppet;
    if (!puppet) return;
    puppet->SubscribeEvent([this](ql::PuppetTrackEntry&, const ql::PuppetEvent& e) { HandleEvent(e.name); }, this);
}

void SkeletonEvents::HandleEvent(const std::string& name) {
    mainController::check_herodao_event1 = name == herodao_event1 || name == herodao_event2 || name == herodao_event3;
}
