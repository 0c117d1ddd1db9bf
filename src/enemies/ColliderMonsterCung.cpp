/*
 * Delivers a monster's attack when its arrow touches the hero, either from the stored strike or
 * through the live shooter's controller.
 */
#include "enemies/ColliderMonsterCung.h"

#include "enemies/EnemyControll.h"
#include "hero/mainSkillControll.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"

void ColliderMonsterCung::Start() {
    // The tag search is only a fallback; an arrow with a strike or an enemy already set skips it.
    if (!strike && !enemy.get()) enemy = engine().FindWithTag("Enemy");
}

void ColliderMonsterCung::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject) return;
    const int player = ql::Layers::NameToLayer("Player");
    if (player < 0 || c.otherLayer != player || mainSkillControll::ShieldsAgainstWeapons(*c.otherObject)) return;
    ql::GameObject* shooter = enemy.get();
    // A stored strike still lands without its shooter, which is then passed as null; the path
    // below needs a live one.
    if (shooter && shooter->destroyed()) shooter = nullptr;
    if (strike) {
        strike->LandOn(*c.otherObject, shooter);
        return;
    }
    if (!shooter) return;
    if (auto* monster = shooter->GetComponentInParent<EnemyControll>(); monster && !monster->destroyed()) monster->DealDamage(*c.otherObject);
}
