#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class Puppet;
}

/// A boss's scythe sweep, called by an attack clip's event EventEffectSetMonsterLuoiLiem: spawns
/// `EffectSetMonsterLuoiLiem` at `PointEffectSetRight` when the boss's drawing has a negative
/// world x scale (it faces +x), else at `PointEffectSetLeft`; nothing while the boss's attack
/// gate is shut (the pause after an attack). The effect removes itself (its
/// template says when). Fixed-damage areas of the effect that the template left at 0 take the
/// boss's strike as it would land now.
class ControlAttackBoss : public ql::Behaviour {
public:
    std::string EffectSetMonsterLuoiLiem;
    ql::Ref<ql::GameObject> PointEffectSetLeft;
    ql::Ref<ql::GameObject> PointEffectSetRight;

    void EventEffectSetMonsterLuoiLiem();

    void Start() override;
    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;

private:
    ql::Ref<ql::Puppet> skeleton_;
};
