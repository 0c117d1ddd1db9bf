#pragma once
#include <string>

/// The sounds of a hero's four skills (resource paths of sound clips).
struct SoundSkill {
    std::string Skill1;
    std::string Skill2;
    std::string Skill3;
    std::string Skill4;
};
