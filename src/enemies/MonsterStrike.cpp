/*
 * Delivers a stored attack using only the strike's own fields, and silently ignores a target that
 * is not a live hero.
 */
#include "enemies/MonsterStrike.h"

#include "hero/mainController.h"
#include "platform/core/GameObject.h"

void MonsterStrike::LandOn(ql::GameObject& target, ql::GameObject* source) const {
    if (!armed) return;
    auto* hero = target.GetComponent<mainController>();
    if (!hero || hero->destroyed()) return;
    // The effect row is passed as a pointer into this strike, so it is valid only as long as the
    // strike is.
    hero->TakeDamage(damage, damageType, source, critical, fx ? &*fx : nullptr);
}
