/*
 * Maps the names of puppet events to shot kinds and sends the kind to the hero as a message.
 */
#include "hero/SkeletonEventHeroCung.h"

#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void SkeletonEventHeroCung::Start() {
    ql::Puppet* puppet = gameObject().GetComponent<ql::Puppet>();
    skeletonAnimation = puppet;
    if (!puppet) return;
    puppet->SubscribeEvent([this](ql::PuppetTrackEntry&, const ql::PuppetEvent& e) { HandleEvent(e.name); }, this);
}

// Kind 0 means no name matched, and nothing is sent. The hero is looked up by tag on each event,
// so no handle to it can go stale.
void SkeletonEventHeroCung::HandleEvent(const std::string& name) {
    int kind = 0;
    if (name == herocung_attack_01 || name == herocung_attack_02_01 || name == herocung_attack_02_02) kind = 1;
    else if (name == herocung_attack_03) kind = 30;
    else if (name == herocung_attack_04_01 || name == herocung_attack_04_02 || name == herocung_attack_04_03) kind = 40;
    if (kind == 0) return;
    if (ql::GameObject* hero = engine().FindWithTag("Player")) hero->SendMessage("ActionHeroCung", kind);
}
