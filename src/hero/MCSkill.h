#pragma once
#include <memory>

#include "data/SkillDb.h"

namespace ql {
class AnimatorController;
}

/// One skill of a hero, set on the hero template: the skill record it plays (`IDSkill`, a
/// SkillDb::IdSkill), the animation set the hero wears while it runs (`Skill`; none for the shield
/// hero's whirlwind and red shield, which run by themselves) and the record itself, resolved from
/// the skill table when the skill controller starts (`DBSkill`).
struct MCSkill {
    int IDSkill = 0;
    std::shared_ptr<const ql::AnimatorController> Skill;
    SkillDb DBSkill;
};
