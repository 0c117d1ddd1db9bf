/*
 * Replaces the controller chosen by the base setup, so the base must run first.
 */
#include "enemies/BossGetSkillControll.h"

#include "enemies/BossController.h"
#include "platform/core/GameObject.h"

void BossGetSkillControll::Awake() {
    EnemyGetSkillControll::Awake();
    myPro = gameObject().GetComponent<BossController>();
}
