#pragma once
#include <string>

#include "hero/SoundATK.h"
#include "hero/SoundSkill.h"

/// Every sound of a hero kind (resource paths of sound clips): the air and ground combos, the
/// skills, and death, hurt, jump, entrance and run.
struct SoundATKs {
    SoundATK soundATKAir;
    SoundATK soundATKGround;
    SoundSkill soundSkill;
    std::string soundDDeath;
    std::string soundDGetHit;
    std::string soundDJump;
    std::string soundStart;
    std::string soundDRun;
};
