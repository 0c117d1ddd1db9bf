/*
 * Passes the hero's entry into a weapon area up to the monster that owns it, leaving damage and
 * gating to that owner.
 */
#include "enemies/EnemyWeaponController.h"

#include "enemies/EnemyControll.h"
#include "hero/mainSkillControll.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider2D.h"

void EnemyWeaponController::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject || &c.collider->gameObject() != &gameObject()) return;
    const int player = ql::Layers::NameToLayer("Player");
    if (player < 0 || c.otherLayer != player) return;
    // Tested before the owner is looked up, so a shielded hero never gets as far as DealDamage.
    if (mainSkillControll::ShieldsAgainstWeapons(*c.otherObject)) return;
    if (auto* owner = gameObject().GetComponentInParent<EnemyControll>(); owner && !owner->destroyed())
        owner->DealDamage(*c.otherObject);
}
