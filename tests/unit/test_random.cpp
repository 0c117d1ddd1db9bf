// The game's random source: the same seed gives the same numbers everywhere, and ranges are fair.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/core/Random.h"

namespace {

// These numbers are what every build of the game must draw, whatever its compiler or standard library:
// a seeded battle is the same battle in the browser and on the desktop.
TEST(RandomSource, ASeedDrawsTheSameNumbersOnEveryPlatform) {
    struct Case {
        uint64_t seed;
        std::array<uint32_t, 4> raw;
        std::array<int, 8> digits;  // Range(0, 10)
    };
    const Case cases[] = {
        {1, {0x54352D7Fu, 0x6AC20236u, 0x0768DD4Cu, 0x75560A43u}, {2, 6, 4, 2, 1, 9, 1, 6}},
        {3, {0xB5FD844Du, 0xABB86B20u, 0xD7D0F86Eu, 0x1120E744u}, {7, 8, 4, 2, 7, 1, 1, 8}},
        {0xFFFFFFFFFFFFFFFFull, {0xD9313036u, 0xCD4B6992u, 0x7B8EC69Eu, 0x999DD010u}, {3, 7, 1, 3, 7, 2, 0, 5}},
    };
    for (const Case& c : cases) {
        ql::Random::Seed(c.seed);
        for (uint32_t want : c.raw) EXPECT_EQ(ql::Random::Next(), want) << "seed " << c.seed;
        ql::Random::Seed(c.seed);
        for (int i = 0; i < 4; ++i) ql::Random::Next();
        for (int want : c.digits) EXPECT_EQ(ql::Random::Range(0, 10), want) << "seed " << c.seed;
    }
    ql::Random::Seed(1);
    EXPECT_FLOAT_EQ(ql::Random::Value(), 0.328936428f);
    EXPECT_FLOAT_EQ(ql::Random::Range(1.f, 3.f), 1.83404565f);
}

TEST(RandomSource, IntRangesStayInsideAndEveryValueIsEquallyLikely) {
    struct Case {
        int min, max;
    };
    // Small spans, a span that does not divide 2^32 (where a plain modulo is biased), negative ends, the widest.
    const Case cases[] = {{0, 2}, {0, 3}, {-5, 5}, {55, 70}, {0, 100}, {INT_MIN, INT_MAX}};
    for (const Case& c : cases) {
        ql::Random::Seed(42);
        const int64_t span = static_cast<int64_t>(c.max) - c.min;
        const int buckets = span < 100 ? static_cast<int>(span) : 100;
        std::vector<int> counts(static_cast<size_t>(buckets));
        const int draws = 200000;
        for (int i = 0; i < draws; ++i) {
            const int v = ql::Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            counts[static_cast<size_t>((static_cast<int64_t>(v) - c.min) * buckets / span)]++;
        }
        const double expected = static_cast<double>(draws) / buckets;
        for (int n : counts) EXPECT_NEAR(n, expected, expected * 0.08) << c.min << ".." << c.max;
    }
    EXPECT_EQ(ql::Random::Range(5, 5), 5);
    EXPECT_EQ(ql::Random::Range(5, 4), 5);
    EXPECT_EQ(ql::Random::Below(0), 0u);
}

TEST(RandomSource, TheSpanThatIsTwoThirdsOfTheGeneratorIsNotBiased) {
    // With 2^32 raw values and a span of about 2/3 of that, taking the raw value modulo the span would make
    // the lower half twice as likely as the upper half.
    ql::Random::Seed(9);
    const uint32_t span = 0xAAAAAAAAu;
    int low = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const uint32_t v = ql::Random::Below(span);
        ASSERT_LT(v, span);
        low += v < span / 2;
    }
    EXPECT_NEAR(low, draws / 2, draws / 50);
}

}  // namespace
