/*
 * Deals a fixed hit to the hero for each enter event and remembers nothing, so a hero who leaves
 * the area and comes back is hit again.
 */
#include "enemies/EnemySkillControl.h"

#include "hero/mainController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"

void EnemySkillControl::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject) return;
    const int player = ql::Layers::NameToLayer("Player");
    if (player < 0 || c.otherLayer != player) return;
    if (auto* hero = c.otherObject->GetComponent<mainController>(); hero && !hero->destroyed())
        hero->TakeDamage(m_nDamage, 0, &gameObject(), false, nullptr);
}
