#pragma once
#include <cstdint>

namespace ql {

/// The one seedable random source of the game.
///
/// The generator (PCG-XSH-RR, 64-bit state, 32-bit output) and the way ranges and floats are drawn from it
/// are the game's own, so a seed plays the same game on every compiler, standard library and platform
/// (the standard distributions are free to differ between libraries, and do).
class Random {
public:
    static void Seed(uint64_t seed);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max): the upper end is excluded (returns min when max <= min).
    static int Range(int min, int max);
    /// A float in [0, 1], both ends included.
    static float Value();
    /// The next 32 raw bits.
    static uint32_t Next();
    /// A number in [0, bound) with every value equally likely (0 when bound is 0).
    static uint32_t Below(uint32_t bound);
};

}  // namespace ql
