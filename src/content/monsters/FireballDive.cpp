/*
 * Turns the ball along its flight each frame and ends it at the ground line or at the end of its
 * life, whichever comes first.
 */
#include "content/monsters/FireballDive.h"

#include <cmath>

#include "enemies/EnemySkillControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

void FireballDive::Update() {
    age_ += ql::Time::deltaTime();
    const ql::Vec2 at = transform().position();
    // The trail follows the flight, whichever way the ball was tilted when it left.
    if (const auto* body = gameObject().GetComponent<ql::Rigidbody2D>()) {
        const ql::Vec2 v = body->velocity();
        if (v.x != 0.f || v.y != 0.f) transform().SetRotation(std::atan2(v.y, v.x) * 57.29578f);
    }
    if (at.y > groundY && age_ < life) return;
    // Only a ball that lands in time bursts; one that has run out of life goes without a blast,
    // even at the ground.
    if (!blast.empty() && age_ < life) {
        const auto* own = gameObject().GetComponent<EnemySkillControl>();
        if (ql::GameObject* b = engine().Spawn(blast, {at.x, groundY}))
            for (EnemySkillControl* area : b->GetComponentsInChildren<EnemySkillControl>(true))
                area->m_nDamage = own ? own->m_nDamage : area->m_nDamage;
    }
    engine().Destroy(gameObject());
}
