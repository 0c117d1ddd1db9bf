/*
 * Passes the contact of a magic shot with a monster to the hero's mainController as damage.
 */
#include "hero/ColliderHeroPhep.h"

#include "hero/HeroHitReceiver.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"

void ColliderHeroPhep::Start() { player = engine().FindWithTag("Player"); }

void ColliderHeroPhep::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject || c.otherLayer != ql::Layers::NameToLayer("Enemy")) return;
    if (!HeroHitReceiver::MonsterOn(*c.otherObject)) return;
    // The hero is looked up again only for a real monster contact, and only when the stored one is
    // gone.
    if (!player.alive()) player = engine().FindWithTag("Player");
    if (auto* hero = player.alive() ? player->GetComponent<mainController>() : nullptr) hero->DealDamage(*c.otherObject, false, 0);
}
