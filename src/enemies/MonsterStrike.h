#pragma once
#include <optional>

#include "data/MonsterFxDb.h"

namespace ql {
class GameObject;
}

/// One attack of a monster as it leaves the monster: whether the monster's attack gate was open,
/// the damage (the selected attack's, adjusted by level and doubled when critical), the damage
/// type, the critical flag and the monster's effect row. An arrow carries the strike it was shot
/// with, so it lands as fired even when its archer has died meanwhile.
struct MonsterStrike {
    bool armed = false;
    int damage = 0;
    int damageType = 0;
    bool critical = false;
    std::optional<MonsterFxDb> fx;

    /// Hits `target` when it is the hero and the strike is armed (the hero's TakeDamage with
    /// `source` as the attacker, which may be gone: null).
    void LandOn(ql::GameObject& target, ql::GameObject* source) const;
};
