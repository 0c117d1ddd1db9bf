// The C-library forms of float text conversion (used where the standard library has no floating-point
// charconv) give exactly what the standard forms give.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/Portable.h"

namespace {

TEST(PortableFloatText, PrintfDigitsAreTheShortestRoundTripDigits) {
    std::mt19937 bits(77);
    // Hand-picked edges: the smallest subnormal, the largest float, the smallest normal value, 2
    // to the power of 24, a negative number and fractions with no exact binary form.
    const float fixed[] = {0.1f, 1.f / 3.f, 100.f, 1e-45f, 3.4028235e38f, 1.17549435e-38f, 9.999999e-5f, 16777216.f,
                           -2.5f, 123456.79f, 0.3f};
    // Without a precision, to_chars writes the fewest digits that read back to the same float.
    // Length and characters must both match.
    auto same = [](float value) {
        char want[40], got[40];
        const auto w = std::to_chars(want, want + sizeof want, value, std::chars_format::scientific);
        const auto g = ql::FloatToCharsByPrintf(got, got + sizeof got, value);
        ASSERT_EQ(g.ec, std::errc());
        ASSERT_EQ(std::string_view(got, static_cast<size_t>(g.ptr - got)),
                  std::string_view(want, static_cast<size_t>(w.ptr - want)));
    };
    for (float f : fixed) same(f);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns cover tiny and huge exponents and both signs alike. The fixed seed
        // repeats the same values on each run, and infinities and NaNs are skipped.
        const float value = ql::BitCast<float>(static_cast<uint32_t>(bits()));
        if (std::isfinite(value)) same(value);
    }
    // 0.125 is written as "1.25e-01", eight characters, which can't fit into four.
    char small[4];
    EXPECT_EQ(ql::FloatToCharsByPrintf(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
}

TEST(PortableFloatText, StrtofReadsWhatFromCharsReadsAndStopsWhereItStops) {
    // Includes texts that strtof alone reads differently: from "0x1p3" only the 0 may be taken,
    // not the hexadecimal 8.
    const char* inputs[] = {"1.5",    "0.1",  ".5",   "5.",      "1e3",   "1E-3",  "2.5e+2", "1e",    "1e+",
                            "0x1p3",  "abc",  ".",    "",        "1.5e3x", "1e-50", "1e50",  "007",   "3.4028236e38",
                            "1.4e-45", "12 3", "1..2", "1.2.3", "9" };
    for (const char* input : inputs) {
        const std::string_view text(input);
        float want = -7.f, got = -7.f;
        const auto w = std::from_chars(text.data(), text.data() + text.size(), want, std::chars_format::general);
        const auto g = ql::FloatFromCharsByStrtof(text.data(), text.data() + text.size(), got);
        EXPECT_EQ(g.ec, w.ec) << '"' << input << '"';
        EXPECT_EQ(g.ptr - text.data(), w.ptr - text.data()) << '"' << input << '"';
        // The value counts only on success.
        if (w.ec == std::errc()) {
            EXPECT_EQ(ql::BitCast<uint32_t>(got), ql::BitCast<uint32_t>(want)) << input;
        }
    }
}

}  // namespace
