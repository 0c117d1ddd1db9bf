/*
 * Passes an arrow's trigger contacts to the hero's mainController: a monster takes damage, and
 * ground causes a shake.
 */
#include "hero/ColliderHeroCung.h"

#include "hero/HeroHitReceiver.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"

void ColliderHeroCung::Start() { player = engine().FindWithTag("Player"); }

void ColliderHeroCung::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject) return;
    // The stored hero may be gone by now; if no replacement with a controller is found, the
    // contact is ignored.
    if (!player.alive()) player = engine().FindWithTag("Player");
    auto* hero = player.alive() ? player->GetComponent<mainController>() : nullptr;
    if (!hero) return;
    if (c.otherLayer == ql::Layers::NameToLayer("Enemy")) {
        if (HeroHitReceiver::MonsterOn(*c.otherObject)) hero->DealDamage(*c.otherObject, true, 0);
    } else if (c.otherLayer == ql::Layers::NameToLayer("Ground")) {
        hero->ShakingEnableHero();
    }
}
