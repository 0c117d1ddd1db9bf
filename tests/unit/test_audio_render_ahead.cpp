// A long clip rendered ahead on its own thread gives exactly the samples of rendering it on the
// spot, at the rate it was rendered for; asked at another rate, it is rendered again.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"

TEST(AudioRenderAhead, TheSamplesAreThoseOfRenderingOnTheSpot) {
    std::atomic<int> renders{0};
    auto render = [&renders](std::vector<float>& out, int rate) {
        ++renders;
        out.resize(static_cast<size_t>(rate) * 3);
        for (size_t i = 0; i < out.size(); ++i) out[i] = std::sin(0.01f * static_cast<float>(i));
    };
    ql::AudioClip ahead("Music/ahead", 3.f, render, true), spot("Music/spot", 3.f, render, true);
    ahead.RenderAhead(22050);
    const std::vector<float> expected = spot.Samples(22050);
    EXPECT_EQ(ahead.Samples(22050), expected);
    EXPECT_EQ(renders.load(), 2);
    EXPECT_EQ(ahead.Samples(22050).size(), expected.size());  // kept, not rendered again
    EXPECT_EQ(renders.load(), 2);
    EXPECT_EQ(ahead.Samples(8000).size(), 8000u * 3);
    EXPECT_EQ(renders.load(), 3);
}
