#pragma once
#include <cstdint>
#include <random>

namespace ql {

/// The one seedable random source of the game.
class Random {
public:
    static void Seed(uint64_t seed);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max): the upper end is excluded (returns min when max <= min).
    static int Range(int min, int max);
    /// A float in [0, 1], both ends included.
    static float Value();
    static std::mt19937& Generator();
};

}  // namespace ql
