/*
 * Spawns an arrow when the skeletal animation reports the release event, then hands it the archer
 * and that moment's attack.
 */
#include "enemies/SkeletonEventMonsterCung.h"

#include "enemies/ColliderMonsterCung.h"
#include "enemies/EnemyControll.h"
#include "platform/anim/Puppet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

// The Puppet must sit on this same object; without one nothing is subscribed, so animation events
// release no arrows.
void SkeletonEventMonsterCung::Start() {
    ql::Puppet* puppet = gameObject().GetComponent<ql::Puppet>();
    if (!puppet) return;
    puppet->SubscribeEvent([this](ql::PuppetTrackEntry&, const ql::PuppetEvent& e) { HandleEvent(e.name); }, this);
}

void SkeletonEventMonsterCung::HandleEvent(const std::string& name) {
    if (name != monstercung_attack_01 || arrow.empty()) return;
    const ql::Vec2 at = pointMuiTen.get() ? pointMuiTen->transform().position() : transform().position();
    ql::GameObject* shot = engine().Spawn(arrow, at, 0.f);
    if (!shot) return;
    auto* tie = shot->GetComponent<ColliderMonsterCung>();
    const auto* archer = gameObject().GetComponentInParent<EnemyControll>();
    // The arrow already exists at this point; returning leaves it in the scene with no archer or
    // strike assigned here.
    if (!tie || !archer || archer->destroyed()) return;
    tie->enemy = &archer->gameObject();
    tie->strike = archer->Strike();
}
