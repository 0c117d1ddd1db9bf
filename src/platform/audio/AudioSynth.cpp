/*
 * Turns voice settings into samples, and note lists into one mixed buffer. A voice runs sample by
 * sample through pitch, oscillator, noise mix, low-pass and envelope, and is added to what the
 * buffer already holds. A sequence renders each note as an adjusted copy of its track's voice into
 * a scratch buffer, then adds that at the note's beat. The noise comes from a seeded generator, so
 * the same input gives the same samples.
 */
#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ql {
namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void SynthVoice::Render(std::vector<float>& out, int rate, float offset, unsigned seed) const {
    const float total = seconds();
    if (total <= 0.f || rate <= 0) return;
    const size_t start = static_cast<size_t>(offset * static_cast<float>(rate));
    const size_t n = static_cast<size_t>(total * static_cast<float>(rate));
    if (out.size() < start + n) out.resize(start + n, 0.f);
    const float dt = 1.f / static_cast<float>(rate);
    // Rate of the exponential slide: 440 to 880 Hz over 0.2 s gives ln 2 / 0.2, about 3.47, so at
    // 0.1 s the pitch is about 622 Hz. If either end is not positive there is no slide, which also
    // keeps the logarithm defined.
    const float slide = startHz > 0.f && endHz > 0.f ? std::log(endHz / startHz) / std::max(total, 1e-4f) : 0.f;
    // Share of the gap to the input that the filter closes per sample: 1 at lowpass 0 passes the
    // signal unchanged, 0.03 at lowpass 1 follows it slowly.
    const float cut = std::clamp(1.f - lowpass * 0.97f, 0.02f, 1.f);
    uint32_t rng = seed * 2654435761u + 12345u;
    float phase = 0.f, filtered = 0.f, held = 0.f;
    float lastNoisePhase = 0.f;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) * dt;
        float hz = startHz * std::exp(slide * t);
        if (jumpAt > 0.f && t >= jumpAt) hz *= jumpFactor;
        if (vibratoDepth > 0.f) hz *= 1.f + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        phase += hz * dt;
        if (phase >= 1.f) phase -= std::floor(phase);
        // White noise, held per oscillator period for pitched noise.
        if (phase < lastNoisePhase || wave != Wave::Noise) {
            rng = rng * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly and map to -1 up to just below 1.
            held = static_cast<float>(rng >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
        }
        lastNoisePhase = phase;
        float s = 0.f;
        switch (wave) {
            case Wave::Square: s = phase < duty ? 0.8f : -0.8f; break;
            case Wave::Saw: s = 1.f - 2.f * phase; break;
            case Wave::Triangle: s = phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase; break;
            case Wave::Sine: s = std::sin(kTwoPi * phase); break;
            case Wave::Noise: s = held; break;
        }
        if (noise > 0.f && wave != Wave::Noise) {
            rng = rng * 1664525u + 1013904223u;
            const float white = static_cast<float>(rng >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
            s = s * (1.f - noise) + white * noise;
        }
        filtered += (s - filtered) * cut;
        // Rises from 0 to 1 in the attack, starts the sustain at 1 + punch (1.5 for punch 0.5) and
        // falls to 1 by its end, then drops linearly to 0 over the decay.
        float env;
        if (t < attack) env = attack > 0.f ? t / attack : 1.f;
        else if (t < attack + sustain) env = 1.f + punch * (1.f - (t - attack) / std::max(sustain, 1e-4f));
        else env = std::max(0.f, 1.f - (t - attack - sustain) / std::max(decay, 1e-4f));
        out[start + i] += filtered * env * volume;
    }
}

float SynthSequence::MidiToHz(int pitch) { return 440.f * std::pow(2.f, static_cast<float>(pitch - 69) / 12.f); }

void SynthSequence::Render(std::vector<float>& out, int rate) const {
    const size_t length = static_cast<size_t>(seconds() * static_cast<float>(rate));
    out.assign(length, 0.f);
    const float beat = 60.f / bpm;
    std::vector<float> scratch;
    unsigned seed = 1;
    for (const Track& tr : tracks) {
        for (const Note& note : tr.notes) {
            if (note.pitch <= 0) continue;
            SynthVoice v = tr.voice;
            if (!tr.fixedPitch) {
                const float hz = MidiToHz(note.pitch);
                // Keeps the slide's ratio at the new pitch: a voice from 200 to 100 Hz played at
                // 440 ends at 220. It must come before startHz is overwritten.
                v.endHz = v.startHz > 0.f ? hz * (v.endHz / v.startHz) : hz;
                v.startHz = hz;
            }
            // Fits the voice to the note with half the decay ringing past its end: one beat at 120
            // bpm is 0.5 s, so attack 0.005 and decay 0.15 leave a sustain of 0.42. Very short
            // notes get none.
            if (!tr.fixedPitch) v.sustain = std::max(0.f, note.beats * beat - v.attack - v.decay * 0.5f);
            v.volume *= note.volume;
            scratch.clear();
            v.Render(scratch, rate, 0.f, seed++);
            const size_t at = static_cast<size_t>(note.beat * beat * static_cast<float>(rate));
            // Samples past the end wrap to the start, so a tail carries over the loop point.
            for (size_t i = 0; i < scratch.size(); ++i) out[(at + i) % length] += scratch[i];
        }
    }
}

}  // namespace ql
