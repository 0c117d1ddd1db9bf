/*
 * Passes trigger contacts with monsters on to the hero, who deals the damage.
 */
#include "hero/SkillHitArea.h"

#include "hero/HeroHitReceiver.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"

void SkillHitArea::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject) return;
    const int enemy = ql::Layers::NameToLayer("Enemy");
    // The test for a negative index keeps an unknown "Enemy" layer from matching a contact whose
    // layer is negative too.
    if (enemy < 0 || c.otherLayer != enemy || !HeroHitReceiver::MonsterOn(*c.otherObject)) return;
    ql::GameObject* hero = engine().FindWithTag("Player");
    if (auto* mc = hero ? hero->GetComponent<mainController>() : nullptr; mc && !mc->destroyed()) mc->DealDamage(*c.otherObject);
}
