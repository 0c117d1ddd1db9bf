/*
 * Checks the game's synthesised sounds and the component that plays them, without needing sound
 * hardware. The bank tests load clips by path and examine their length, loop flag and raw samples.
 * The recipe test builds small effects and sequences of its own and compares them with voices
 * rendered directly. The last test plays clips on a source and steps engine frames to see when
 * they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "EngineFixture.h"
#include "content/audio/GameSounds.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"

namespace {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        // Must be set before the engine starts, so that SDL picks its dummy driver and the tests
        // run on machines without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        RegisterGameSounds();
    }
    // Makes a new object on each call, and the engine's object keeps the component. A test should
    // hold on to the reference instead of calling this again for the same source.
    ql::AudioSource& Source() { return engine->CreateObject("Speaker").AddComponent<ql::AudioSource>(); }
};

TEST_F(AudioTest, BankHasTheGamesSoundsAndMusicLoops) {
    for (const char* path : {"Sounds/hit1", "Sounds/swing1", "Sounds/jump", "Sounds/arrow", "Sounds/shot", "Sounds/explosion",
                             "Sounds/pickup", "Sounds/click", "Sounds/win", "Sounds/lose", "Music/menu", "Music/battle",
                             "Music/boss"}) {
        SCOPED_TRACE(path);
        auto clip = ql::AudioBank::Load(path);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->length(), 0.02f);
        // True only if the path begins with "Music/". Music has to be loopable and longer than 4
        // s, and the effects must not be loopable.
        const bool music = std::string(path).rfind("Music/", 0) == 0;
        EXPECT_EQ(clip->loopable(), music);
        if (music) {
            EXPECT_GT(clip->length(), 4.f);
        }
    }
    EXPECT_FALSE(ql::AudioBank::Load("Sounds/no_such_sound"));
    ASSERT_TRUE(ql::AudioBank::Alias("Sounds/Player/War/Attack1", "Sounds/swing1"));
    // Compares the loaded clips themselves: the alias leads to the same clip, not to a second one
    // that sounds alike.
    EXPECT_EQ(ql::AudioBank::Load("Sounds/Player/War/Attack1"), ql::AudioBank::Load("Sounds/swing1"));
}

// The three themes loop without a click: the jump from a loop's last sample back to its first
// is no bigger than the biggest step between neighbouring samples inside it.
TEST_F(AudioTest, MusicLoopsJoinWithoutAClick) {
    for (const char* path : {"Music/menu", "Music/battle", "Music/boss"}) {
        SCOPED_TRACE(path);
        auto clip = ql::AudioBank::Load(path);
        ASSERT_TRUE(clip);
        const std::vector<float> s = clip->Samples(22050);
        // Also makes sure that front() and back() below have samples to read.
        ASSERT_GT(s.size(), 1000u);
        float step = 0.f;
        // The largest jump between neighbours is the clip's own measure of a normal step, so no
        // fixed limit is needed for the seam.
        for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), step);
    }
}

// The bank's recipes: an effect layers its voices (noise seeds 7, 8, … in order) and is brought
// down to a 0.9 peak, never up; a sequence keeps its length and loop flag.
TEST(AudioBankRecipes, EffectsLayerVoicesAndOnlyLoudSumsAreBroughtDown) {
    ql::SynthVoice tone;
    tone.wave = ql::SynthVoice::Wave::Square;
    tone.volume = 0.8f;
    // Copies the tone first, so the two voices differ only in wave and sustain.
    ql::SynthVoice hiss = tone;
    hiss.wave = ql::SynthVoice::Wave::Noise;
    hiss.sustain = 0.3f;
    auto peak = [](const std::vector<float>& s) {
        float p = 0.f;
        for (float v : s) p = std::max(p, std::fabs(v));
        return p;
    };

    ql::AudioBank::RegisterEffect("Test/loud", {tone, hiss});
    auto loud = ql::AudioBank::Load("Test/loud");
    ASSERT_TRUE(loud);
    EXPECT_FLOAT_EQ(loud->length(), hiss.seconds());
    EXPECT_FALSE(loud->loopable());
    // Two voices at volume 0.8 add up to more than 0.9, so the sum is scaled down to that peak.
    EXPECT_NEAR(peak(loud->Samples(8000)), 0.9f, 1e-5f);

    tone.volume = 0.1f;
    hiss.volume = 0.1f;
    ql::AudioBank::RegisterEffect("Test/quiet", {tone, hiss});
    std::vector<float> direct;
    // Both voices are mixed into the same buffer, the first with seed 7 and the second with seed
    // 8, as the bank does by position.
    tone.Render(direct, 8000, 0.f, 7);
    hiss.Render(direct, 8000, 0.f, 8);
    // Exact equality shows that a quiet sum is not scaled at all. It also ties the bank to these
    // seeds, so a change to their numbering fails here.
    EXPECT_EQ(ql::AudioBank::Load("Test/quiet")->Samples(8000), direct);

    ql::SynthSequence loop;
    loop.bpm = 120.f;
    loop.lengthBeats = 4.f;
    loop.tracks.push_back({tone, {{0.f, 1.f, 60}}});
    ql::AudioBank::RegisterSequence("Test/loop", loop, true);
    auto clip = ql::AudioBank::Load("Test/loop");
    ASSERT_TRUE(clip);
    // Four beats at 120 beats a minute last 4 * 60 / 120 = 2 s.
    EXPECT_FLOAT_EQ(clip->length(), 2.f);
    EXPECT_TRUE(clip->loopable());
}

TEST_F(AudioTest, SynthesisIsAudibleAndBounded) {
    for (const std::string& path : ql::AudioBank::Paths()) {
        auto clip = ql::AudioBank::Load(path);
        const auto& s = clip->Samples(44100);
        // Allows 5 % fewer samples than the stated length asks for.
        ASSERT_GE(s.size(), static_cast<size_t>(clip->length() * 44100 * 0.95f)) << path;
        float peak = 0.f;
        double energy = 0.0;
        for (float v : s) {
            peak = std::max(peak, std::fabs(v));
            energy += v * v;
        }
        // This is the mean of the squared samples. The limit of 1e-5 stands for an average level
        // of roughly 0.003.
        EXPECT_GT(energy / s.size(), 1e-5) << path << " is silent";
        EXPECT_LE(peak, 1.f) << path << " clips";
    }
    // A pitch slide goes where it says: count zero crossings at the start and the end.
    ql::SynthVoice v;
    v.wave = ql::SynthVoice::Wave::Sine;
    v.startHz = 200.f;
    v.endHz = 800.f;
    v.attack = 0.f;
    v.sustain = 1.f;
    v.decay = 0.f;
    std::vector<float> out;
    v.Render(out, 8000);
    // Counts sign changes between neighbours among n samples. A higher pitch crosses zero more
    // often, so this compares pitches without a spectrum.
    auto crossings = [&](size_t from, size_t n) {
        int c = 0;
        for (size_t i = from + 1; i < from + n; ++i) c += (out[i - 1] < 0.f) != (out[i] < 0.f);
        return c;
    };
    // At 8000 samples a second, 800 samples are 0.1 s. A steady 200 Hz tone crosses zero about 40
    // times in that span and an 800 Hz tone about 160 times.
    EXPECT_LT(crossings(0, 800), crossings(out.size() - 801, 800));
}

TEST_F(AudioTest, SourcesPlayOverlapLoopAndStopWithoutADeviceToo) {
    auto& src = Source();
    ASSERT_TRUE(src.SetClip("Sounds/hit1"));
    // The failed call must leave "Sounds/hit1" in place, since Play below depends on it.
    EXPECT_FALSE(src.SetClip("Sounds/none"));  // keeps its clip
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    src.PlayOneShot("Sounds/jump");
    src.PlayOneShot("Sounds/jump", 0.5f);
    EXPECT_EQ(src.playingCount(), 3);  // one-shots overlap the clip and each other
    // One second of frames, long enough for all three short sounds to end.
    for (int i = 0; i < 60; ++i) engine->Frame(1.0 / 60.0);  // real time passes
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(src.playingCount(), 0);

    src.clip = ql::AudioBank::Load("Music/battle");
    src.loop = true;
    src.Play();
    // Ten seconds of frames, in which the looping source must not stop by itself.
    for (int i = 0; i < 600; ++i) engine->Frame(1.0 / 60.0);
    EXPECT_TRUE(src.isPlaying());  // a loop plays until stopped
    src.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(src.volume(), 0.3f);
    src.gameObject().SetActive(false);  // deactivation stops it
    EXPECT_FALSE(src.isPlaying());
    // Time scale does not hold sounds.
    src.gameObject().SetActive(true);
    src.loop = false;
    src.clip = ql::AudioBank::Load("Sounds/click");
    src.Play();
    ql::Time::SetTimeScale(0.f);
    // Half a second of real time with game time standing still: the click has to end all the same.
    for (int i = 0; i < 30; ++i) engine->Frame(1.0 / 60.0);
    EXPECT_FALSE(src.isPlaying());
    // The time scale is set through a static call and not on this test's objects, so it is put
    // back to normal for whatever runs next.
    ql::Time::SetTimeScale(1.f);
}

}  // namespace
