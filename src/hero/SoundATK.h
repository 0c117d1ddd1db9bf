#pragma once
#include <string>

/// The four steps of an attack combo's sounds (resource paths of sound clips).
struct SoundATK {
    std::string StepA;
    std::string StepB;
    std::string StepC;
    std::string StepD;
};
