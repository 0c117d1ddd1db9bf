#include "platform/core/Random.h"

namespace ql {

std::mt19937& Random::Generator() {
    static std::mt19937 gen(12345u);
    return gen;
}

void Random::Seed(uint64_t seed) { Generator().seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))); }

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Generator());
}

}  // namespace ql
