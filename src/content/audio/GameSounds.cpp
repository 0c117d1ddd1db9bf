/*
 * Describes the game's effects and music as synthesizer data and registers them with AudioBank by
 * path. Voice makes a basic voice that callers refine; Bass, Line and Hits turn voices into
 * tracks, and the loop, sting and horn functions gather tracks into sequences with a tempo and a
 * length in beats. RegisterAll hands the results to Effect or Sequence, and RegisterGameSounds is
 * the only way in, running it once per process.
 */
#include "content/audio/GameSounds.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioSynth.h"

namespace {
using ql::SynthSequence;
using ql::SynthVoice;
using Wave = SynthVoice::Wave;

// Sets the wave, the frequency sweep, the envelope and the volume. Filter, duty, vibrato, noise,
// punch and jump keep SynthVoice's defaults until the caller changes them. Equal frequencies give
// a steady tone.
SynthVoice Voice(Wave w, float fromHz, float toHz, float attack, float sustain, float decay, float volume) {
    SynthVoice v;
    v.wave = w;
    v.startHz = fromHz;
    v.endHz = toHz;
    v.attack = attack;
    v.sustain = sustain;
    v.decay = decay;
    v.volume = volume;
    return v;
}

// An initializer_list only refers to a temporary array that ends with the calling expression, so
// the voices are copied into a vector that the bank can take over.
void Effect(std::string path, std::initializer_list<SynthVoice> voices) {
    ql::AudioBank::RegisterEffect(std::move(path), std::vector<SynthVoice>(voices));
}

void Sequence(std::string path, SynthSequence seq, bool loop) {
    ql::AudioBank::RegisterSequence(std::move(path), std::move(seq), loop);
}

// Drums and instruments for the loops.
SynthVoice Kick() { return Voice(Wave::Sine, 150.f, 40.f, 0.002f, 0.03f, 0.14f, 0.7f); }
SynthVoice Snare() {
    SynthVoice v = Voice(Wave::Noise, 4000.f, 2500.f, 0.001f, 0.02f, 0.13f, 0.28f);
    v.lowpass = 0.25f;
    return v;
}
SynthVoice Hat() { return Voice(Wave::Noise, 9000.f, 9000.f, 0.001f, 0.005f, 0.04f, 0.12f); }

// Adds a drum voice on the given beats.
void Hits(SynthSequence& s, SynthVoice v, std::initializer_list<float> beats, float every = 0.f, float until = 0.f) {
    SynthSequence::Track t;
    t.voice = v;
    // Every drum note below carries the number 1, so the drum relies on the voice's own
    // frequencies for its sound.
    t.fixedPitch = true;
    // A step of 0 means no regular pulse, and the test also keeps the loop from running forever.
    // The end is exclusive: a step of 0.5 until 16 gives 32 hits, the last at 15.5, so none
    // doubles the hit on beat 0 when the loop restarts.
    if (every > 0.f)
        for (float b = 0.f; b < until; b += every) t.notes.push_back({b, 0.1f, 1, 1.f});
    for (float b : beats) t.notes.push_back({b, 0.1f, 1, 1.f});
    s.tracks.push_back(std::move(t));
}

// Notes are written as start beat, length in beats and pitch number. The fourth field, which Bass
// and Hits fill in, is left at its default by the melodies here.
SynthSequence::Track Line(SynthVoice v, std::initializer_list<SynthSequence::Note> notes) {
    SynthSequence::Track t;
    t.voice = v;
    t.notes = notes;
    return t;
}

// Eighth-note bass on the roots of a chord progression (one chord per bar of 4 beats).
SynthSequence::Track Bass(SynthVoice v, std::initializer_list<int> roots, float step = 0.5f) {
    SynthSequence::Track t;
    t.voice = v;
    float bar = 0.f;
    for (int root : roots) {
        // Each note fills 80% of its step, leaving room before the next, and the first of a bar is
        // accented at 1 against 0.75. The default step gives 8 notes a bar, MenuLoop's step of 1
        // gives 4 and BossLoop's 0.25 gives 16.
        for (float b = 0.f; b < 4.f; b += step) t.notes.push_back({bar + b, step * 0.8f, root, b == 0.f ? 1.f : 0.75f});
        bar += 4.f;
    }
    return t;
}

// Sixteen beats at 96 bpm last 10 seconds (16 * 60 / 96). Four bass roots of 4 beats fill that
// length exactly, and the lead and pad also end on beat 16, so a change to lengthBeats needs
// matching changes in every part.
SynthSequence MenuLoop() {
    SynthSequence s;
    s.bpm = 96.f;
    s.lengthBeats = 16.f;
    SynthVoice bass = Voice(Wave::Triangle, 1.f, 1.f, 0.01f, 0.2f, 0.15f, 0.35f);
    s.tracks.push_back(Bass(bass, {36, 33, 29, 31}, 1.f));
    SynthVoice lead = Voice(Wave::Square, 1.f, 1.f, 0.01f, 0.2f, 0.2f, 0.14f);
    lead.duty = 0.25f;
    lead.lowpass = 0.45f;
    lead.vibratoDepth = 0.006f;
    lead.vibratoHz = 5.f;
    s.tracks.push_back(Line(lead, {{0, 1, 72}, {1, 0.5f, 74}, {1.5f, 0.5f, 76}, {2, 2, 79},
                                   {4, 1, 76}, {5, 1, 72}, {6, 2, 69},
                                   {8, 1, 65}, {9, 0.5f, 69}, {9.5f, 0.5f, 72}, {10, 2, 77},
                                   {12, 1, 74}, {13, 1, 71}, {14, 2, 67}}));
    SynthVoice pad = Voice(Wave::Sine, 1.f, 1.f, 0.3f, 3.f, 0.6f, 0.07f);
    // Each pass adds one long-held voice of the chord, and the three sound together. The offsets
    // give 60/64/67, 57/61/64, 65/57/60 and 55/59/62; in the third bar the lowest voice is raised
    // by 12, an octave, so that it does not drop to 53.
    for (int p : {60, 64, 67}) s.tracks.push_back(Line(pad, {{0, 4, p}, {4, 4, p - 3}, {8, 4, p - 7 + (p == 60 ? 12 : 0)}, {12, 4, p - 5}}));
    return s;
}

SynthSequence BattleLoop() {
    SynthSequence s;
    s.bpm = 140.f;
    s.lengthBeats = 16.f;
    SynthVoice bass = Voice(Wave::Saw, 1.f, 1.f, 0.005f, 0.1f, 0.08f, 0.22f);
    bass.lowpass = 0.6f;
    s.tracks.push_back(Bass(bass, {33, 33, 29, 31}));
    SynthVoice arp = Voice(Wave::Square, 1.f, 1.f, 0.003f, 0.06f, 0.08f, 0.09f);
    arp.duty = 0.125f;
    SynthSequence::Track a;
    a.voice = arp;
    // One row per bar, each starting 36 above the bass root of the same bar: 69 over 33, 65 over
    // 29, 67 over 31. Change the roots and the rows together.
    const int chords[4][3] = {{69, 72, 76}, {69, 72, 76}, {65, 69, 72}, {67, 71, 74}};
    // Eight half-beat notes per bar cycle through the three chord tones, with the last two an
    // octave up. The first bar runs 69, 72, 76, 69, 72, 76, 81, 84.
    for (int bar = 0; bar < 4; ++bar)
        for (int i = 0; i < 8; ++i) a.notes.push_back({bar * 4.f + i * 0.5f, 0.4f, chords[bar][i % 3] + (i >= 6 ? 12 : 0), 1.f});
    s.tracks.push_back(a);
    Hits(s, Kick(), {}, 1.f, 16.f);
    // Odd beats are the second and fourth of each bar, counting from 0; the extra hit at 15.5
    // leads back into the start of the loop.
    Hits(s, Snare(), {1, 3, 5, 7, 9, 11, 13, 15, 15.5f});
    Hits(s, Hat(), {}, 0.5f, 16.f);
    return s;
}

// At 160 bpm the 16 beats last 6 seconds. The drive comes from density: four bass notes and two
// kicks to a beat, against two and one in BattleLoop.
SynthSequence BossLoop() {
    SynthSequence s;
    s.bpm = 160.f;
    s.lengthBeats = 16.f;
    SynthVoice bass = Voice(Wave::Saw, 1.f, 1.f, 0.003f, 0.06f, 0.05f, 0.26f);
    bass.lowpass = 0.45f;
    s.tracks.push_back(Bass(bass, {26, 26, 27, 25}, 0.25f));
    SynthVoice lead = Voice(Wave::Square, 1.f, 1.f, 0.005f, 0.3f, 0.1f, 0.12f);
    lead.duty = 0.5f;
    lead.lowpass = 0.3f;
    s.tracks.push_back(Line(lead, {{0, 1.5f, 62}, {1.5f, 0.5f, 65}, {2, 2, 69}, {4, 1.5f, 70}, {5.5f, 0.5f, 69}, {6, 2, 65},
                                   {8, 1.5f, 63}, {9.5f, 0.5f, 62}, {10, 2, 58}, {12, 1, 61}, {13, 1, 64}, {14, 2, 67}}));
    Hits(s, Kick(), {}, 0.5f, 16.f);
    // The hits at 14.5 and 15.5 thicken the last bar into a fill before the loop restarts.
    Hits(s, Snare(), {1, 3, 5, 7, 9, 11, 13, 14.5f, 15, 15.5f});
    return s;
}

// Both variants share tempo and length: 8 beats at 150 bpm, or 3.2 seconds. The winning tune
// climbs from 72 to a held 84, and the losing one slides down by semitones from 67 to 64 with
// vibrato. Their last notes end on beats 4 and 6, which leaves time to fade.
SynthSequence Sting(bool win) {
    SynthSequence s;
    s.bpm = 150.f;
    s.lengthBeats = 8.f;
    SynthVoice v = Voice(win ? Wave::Square : Wave::Saw, 1.f, 1.f, 0.005f, 0.2f, 0.35f, 0.18f);
    v.duty = 0.25f;
    v.lowpass = win ? 0.2f : 0.5f;
    if (win) {
        s.tracks.push_back(Line(v, {{0, 0.5f, 72}, {0.5f, 0.5f, 76}, {1, 0.5f, 79}, {1.5f, 2.5f, 84}}));
        s.tracks.push_back(Line(Voice(Wave::Triangle, 1, 1, 0.01f, 0.3f, 0.4f, 0.3f), {{0, 0.5f, 48}, {1.5f, 2.5f, 48}}));
    } else {
        v.vibratoDepth = 0.01f;
        v.vibratoHz = 6.f;
        s.tracks.push_back(Line(v, {{0, 1, 67}, {1, 1, 66}, {2, 1, 65}, {3, 3, 64}}));
        s.tracks.push_back(Line(Voice(Wave::Triangle, 1, 1, 0.01f, 0.3f, 0.4f, 0.3f), {{0, 3, 43}, {3, 3, 40}}));
    }
    return s;
}

// A short horn call when a wave of monsters begins.
SynthSequence PhaseHorn() {
    SynthSequence s;
    s.bpm = 160.f;
    s.lengthBeats = 4.f;
    SynthVoice horn = Voice(Wave::Saw, 1.f, 1.f, 0.02f, 0.2f, 0.25f, 0.16f);
    horn.lowpass = 0.55f;
    horn.vibratoDepth = 0.008f;
    horn.vibratoHz = 5.5f;
    // Two short calls on 57 and a long one on 64 end at beat 3.5, inside the 4-beat length.
    s.tracks.push_back(Line(horn, {{0, 0.5f, 57}, {0.5f, 0.5f, 57}, {1, 2.5f, 64}}));
    s.tracks.push_back(Line(Voice(Wave::Triangle, 1, 1, 0.01f, 0.3f, 0.3f, 0.22f), {{0, 1, 45}, {1, 2.5f, 40}}));
    Hits(s, Kick(), {0, 1});
    return s;
}

void RegisterAll() {
    auto thump = [](float from, float to, float vol) { return Voice(Wave::Triangle, from, to, 0.001f, 0.02f, 0.12f, vol); };
    // The attack, sustain and punch are fixed so that impacts share one character; callers vary
    // the sweep, decay, volume and filter.
    auto burst = [](float from, float to, float decay, float vol, float lowpass) {
        SynthVoice v = Voice(Wave::Noise, from, to, 0.001f, 0.015f, decay, vol);
        v.lowpass = lowpass;
        v.punch = 0.6f;
        return v;
    };
    Effect("Sounds/hit1", {burst(2200, 300, 0.12f, 0.45f, 0.35f), thump(180, 60, 0.5f)});
    Effect("Sounds/hit2", {burst(3000, 500, 0.1f, 0.45f, 0.25f), thump(220, 80, 0.45f)});
    Effect("Sounds/hit3", {burst(1600, 120, 0.22f, 0.55f, 0.45f), thump(140, 40, 0.65f)});
    SynthVoice whooshUp = Voice(Wave::Noise, 700, 2600, 0.05f, 0.04f, 0.12f, 0.32f);
    whooshUp.lowpass = 0.65f;
    // Also used as the second layer of the monsters' attack further down, so a change here alters
    // both sounds.
    SynthVoice whooshDown = Voice(Wave::Noise, 2600, 500, 0.03f, 0.04f, 0.14f, 0.32f);
    whooshDown.lowpass = 0.6f;
    Effect("Sounds/swing1", {whooshUp});
    Effect("Sounds/swing2", {whooshDown});
    SynthVoice jump = Voice(Wave::Square, 260, 640, 0.004f, 0.05f, 0.14f, 0.28f);
    jump.duty = 0.3f;
    Effect("Sounds/jump", {jump});
    Effect("Sounds/land", {burst(500, 80, 0.1f, 0.35f, 0.7f), thump(120, 50, 0.4f)});
    SynthVoice twang = Voice(Wave::Saw, 900, 300, 0.002f, 0.02f, 0.1f, 0.14f);
    Effect("Sounds/arrow", {burst(6000, 2500, 0.12f, 0.22f, 0.1f), twang});
    SynthVoice crack = burst(3500, 300, 0.22f, 0.6f, 0.15f);
    // Raises the punch from burst's 0.6, so the shot hits harder than the blows built with the
    // same helper.
    crack.punch = 1.f;
    Effect("Sounds/shot", {crack, thump(140, 40, 0.55f)});
    SynthVoice boom = Voice(Wave::Noise, 900, 50, 0.004f, 0.12f, 0.95f, 0.75f);
    boom.lowpass = 0.6f;
    boom.punch = 1.f;
    Effect("Sounds/explosion", {boom, Voice(Wave::Sine, 90, 30, 0.004f, 0.1f, 0.6f, 0.6f)});
    SynthVoice spark = Voice(Wave::Sine, 520, 1500, 0.04f, 0.2f, 0.3f, 0.3f);
    spark.vibratoDepth = 0.04f;
    spark.vibratoHz = 14.f;
    // The second voice sweeps at twice the first one's frequencies, an octave above, and at lower
    // volume.
    Effect("Sounds/magic", {spark, Voice(Wave::Triangle, 1040, 3000, 0.05f, 0.15f, 0.3f, 0.12f)});
    SynthVoice hurt = Voice(Wave::Square, 420, 140, 0.003f, 0.04f, 0.18f, 0.26f);
    hurt.noise = 0.3f;
    Effect("Sounds/hurt", {hurt});
    SynthVoice die = Voice(Wave::Saw, 320, 55, 0.01f, 0.25f, 0.6f, 0.26f);
    die.vibratoDepth = 0.05f;
    die.vibratoHz = 9.f;
    die.lowpass = 0.3f;
    Effect("Sounds/die", {die});
    SynthVoice pickup = Voice(Wave::Square, 660, 660, 0.002f, 0.08f, 0.18f, 0.22f);
    // One voice plays two notes: at the jump the pitch is multiplied by the factor, so 660 Hz
    // becomes 990 Hz. The coin goes from 988 to about 1319 Hz in the same way.
    pickup.jumpAt = 0.07f;
    pickup.jumpFactor = 1.5f;
    Effect("Sounds/pickup", {pickup});
    SynthVoice coin = Voice(Wave::Square, 988, 988, 0.002f, 0.07f, 0.28f, 0.2f);
    coin.jumpAt = 0.06f;
    coin.jumpFactor = 1.335f;
    coin.duty = 0.4f;
    Effect("Sounds/coin", {coin});
    SynthVoice click = Voice(Wave::Square, 1800, 1200, 0.001f, 0.01f, 0.04f, 0.2f);
    click.lowpass = 0.2f;
    Effect("Sounds/click", {click});
    SynthVoice step = Voice(Wave::Noise, 900, 200, 0.002f, 0.01f, 0.06f, 0.16f);
    step.lowpass = 0.75f;
    Effect("Sounds/step", {step});
    SynthVoice shimmer = Voice(Wave::Sine, 660, 1320, 0.03f, 0.25f, 0.35f, 0.22f);
    shimmer.vibratoDepth = 0.02f;
    shimmer.vibratoHz = 9.f;
    // The upper voice runs at 1.5 times the lower one throughout (990 to 660, 1980 to 1320), so
    // the interval holds during the sweep.
    Effect("Sounds/appear", {shimmer, Voice(Wave::Triangle, 990, 1980, 0.05f, 0.2f, 0.35f, 0.1f)});
    SynthVoice chime = Voice(Wave::Triangle, 1047, 1047, 0.003f, 0.06f, 0.4f, 0.26f);
    chime.jumpAt = 0.08f;
    chime.jumpFactor = 1.5f;
    Effect("Sounds/selectCharacter", {chime});
    // Monsters: a snarl with the swing, a low cry falling away, a blunt hit, a growl on arrival.
    SynthVoice snarl = Voice(Wave::Saw, 180, 120, 0.01f, 0.08f, 0.14f, 0.2f);
    snarl.noise = 0.35f;
    snarl.lowpass = 0.4f;
    Effect("Sounds/monsterAttack", {snarl, whooshDown});
    SynthVoice fall = Voice(Wave::Saw, 240, 45, 0.01f, 0.3f, 0.5f, 0.24f);
    fall.lowpass = 0.5f;
    fall.vibratoDepth = 0.06f;
    fall.vibratoHz = 7.f;
    Effect("Sounds/monsterDeath", {fall});
    Effect("Sounds/monsterHit", {burst(1800, 250, 0.1f, 0.4f, 0.4f), thump(160, 60, 0.45f)});
    SynthVoice growl = Voice(Wave::Square, 90, 70, 0.05f, 0.3f, 0.3f, 0.16f);
    growl.duty = 0.3f;
    growl.lowpass = 0.6f;
    growl.vibratoDepth = 0.08f;
    growl.vibratoHz = 11.f;
    Effect("Sounds/monsterAppear", {growl});
    // The last argument is the loop flag: the horn and stings play once, the music repeats.
    Sequence("Sounds/phaseStart", PhaseHorn(), false);
    Sequence("Sounds/win", Sting(true), false);
    Sequence("Sounds/lose", Sting(false), false);
    Sequence("Music/menu", MenuLoop(), true);
    Sequence("Music/battle", BattleLoop(), true);
    Sequence("Music/boss", BossLoop(), true);
}
}  // namespace

// The comma expression runs RegisterAll and then yields true for the static. C++ initialises such
// a static once, even if several threads arrive together.
void RegisterGameSounds() {
    // Once per process: clips must outlive the sounds playing them (AudioBank), so a second
    // registration keeps the clips already made.
    [[maybe_unused]] static const bool registered = (RegisterAll(), true);
}
