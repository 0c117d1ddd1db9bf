/*
 * Answers one puppet event with a burst of messages to the hero: one at once, the rest through
 * timed calls.
 */
#include "hero/SkeletonEventPhep.h"

#include <algorithm>

#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void SkeletonEventPhep::Start() {
    ql::Puppet* puppet = gameObject().GetComponent<ql::Puppet>();
    skeletonAnimation = puppet;
    if (!puppet) return;
    puppet->SubscribeEvent([this](ql::PuppetTrackEntry&, const ql::PuppetEvent& e) { HandleEvent(e.name); }, this);
}

void SkeletonEventPhep::HandleEvent(const std::string& name) {
    int kind = 0;
    if (name == herophep_attack_04_01) kind = 41;
    else if (name == herophep_attack_04_02) kind = 42;
    else if (name == herophep_attack_04_03) kind = 43;
    if (kind == 0) return;
    Shoot(kind);
    // The waits between the repeats shorten: t, t − 0.02, t − 0.05 (never below 0 for a small t).
    const float t = secondLoopAction;
    // Each delay counts from now, so the waits are summed. A base of 0.03 gives waits of 0.03,
    // 0.01 and 0, hence repeats at 0.03, 0.04 and 0.04 s.
    float at = 0.f;
    for (float wait : {t, t - 0.02f, t - 0.05f}) {
        at += std::max(0.f, wait);
        Invoke([this, kind] { Shoot(kind); }, at);
    }
}

void SkeletonEventPhep::Shoot(int kind) {
    if (ql::GameObject* hero = engine().FindWithTag("Player")) hero->SendMessage("ActionHeroPhep", kind);
}
