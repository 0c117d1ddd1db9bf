/*
 * Picks the first receiver that reports itself a monster, as an object may carry several; null if
 * none does.
 */
#include "hero/HeroHitReceiver.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

HeroHitReceiver* HeroHitReceiver::MonsterOn(const ql::GameObject& object) {
    for (HeroHitReceiver* receiver : object.GetComponents<HeroHitReceiver>())
        if (receiver->IsMonster()) return receiver;
    return nullptr;
}
