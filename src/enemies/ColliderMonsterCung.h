#pragma once
#include <optional>

#include "enemies/MonsterStrike.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// The hurting part of a monster's arrow: when the arrow enters the hero (an object on the layer
/// "Player" with the hero controller) and the hero is not behind the shield hero's red shield, the
/// arrow delivers its monster's attack. It is not removed by the hit; it flies on to its target.
///
/// An arrow shot by an archer (SkeletonEventMonsterCung) carries `strike`, the archer's attack at
/// the release, and lands it whatever has become of the archer. An arrow nobody tied to a shooter
/// takes, when it starts, the first object tagged "Enemy" as its `enemy` and delivers that
/// monster's attack at the moment of the hit (its EnemyControll::DealDamage, gate included);
/// without that monster it deals nothing.
class ColliderMonsterCung : public ql::Behaviour {
public:
    /// The monster whose attack the arrow delivers.
    ql::Ref<ql::GameObject> enemy;
    /// The attack it was shot with, when a shooter tied it.
    std::optional<MonsterStrike> strike;

    void Start() override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    bool WantsFrameHooks() const override { return false; }
};
