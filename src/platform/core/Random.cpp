#include "platform/core/Random.h"

namespace ql {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;  // odd, as the generator needs

uint64_t& State() {
    static uint64_t state = 0x853c49e6748fea9bull;
    return state;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    // The usual PCG seeding: one step, add the seed, one more step.
    uint64_t& state = State();
    state = 0;
    Next();
    state += seed;
    Next();
}

uint32_t Random::Next() {
    uint64_t& state = State();
    const uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t Random::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Multiply-and-shift with rejection of the few products that would make low values likelier.
    uint64_t product = static_cast<uint64_t>(Next()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(Next()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
    const uint32_t bits = Next() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

}  // namespace ql
