#pragma once
#include <vector>

namespace ql {

/// A synthesized sound effect in the manner of the classic retro generators: one oscillator
/// (square with duty, saw, triangle, sine or noise) through an attack–sustain–decay envelope,
/// with an exponential pitch slide, a pitch jump, vibrato, a one-pole low-pass and some noise
/// mixed in. All times in seconds, pitches in Hz.
struct SynthVoice {
    enum class Wave { Square, Saw, Triangle, Sine, Noise };
    Wave wave = Wave::Square;
    float duty = 0.5f;
    float startHz = 440.f;
    /// Pitch at the end of the sound (exponential slide from startHz).
    float endHz = 440.f;
    float attack = 0.005f;
    float sustain = 0.05f;
    float decay = 0.15f;
    /// Extra loudness at the start of the sustain that falls away over it (0..1).
    float punch = 0.f;
    float volume = 0.5f;
    float vibratoDepth = 0.f;  // fraction of the pitch
    float vibratoHz = 0.f;
    /// At `jumpAt` seconds the pitch is multiplied by `jumpFactor` (pickups, chimes).
    float jumpAt = 0.f;
    float jumpFactor = 1.f;
    /// Low-pass strength 0 (none) .. 1 (very dull).
    float lowpass = 0.f;
    /// Noise mixed into a tone (0..1).
    float noise = 0.f;

    float seconds() const { return attack + sustain + decay; }
    /// Adds the sound into `out` (mono, `rate` samples per second) starting at `offset` seconds;
    /// `out` grows as needed. `seed` varies the noise.
    void Render(std::vector<float>& out, int rate, float offset = 0.f, unsigned seed = 1u) const;
};

/// A short loop of sequenced notes: tracks of notes on voices, rendered into one buffer that
/// loops seamlessly (tails that pass the end wrap to the start).
class SynthSequence {
public:
    /// A note: start and length in beats, pitch as a MIDI number (60 = middle C, 0 = rest).
    struct Note {
        float beat;
        float beats;
        int pitch;
        float volume = 1.f;
    };
    struct Track {
        SynthVoice voice;
        std::vector<Note> notes;
        /// Drums: the voice keeps its own pitches; a note's pitch only says "play" (> 0).
        bool fixedPitch = false;
    };

    float bpm = 120.f;
    float lengthBeats = 16.f;
    std::vector<Track> tracks;

    float seconds() const { return lengthBeats * 60.f / bpm; }
    void Render(std::vector<float>& out, int rate) const;
    static float MidiToHz(int pitch);
};

}  // namespace ql
