#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSynth.h"

namespace ql {

/// Named sounds, all made in code: clips registered by resource path ("Sounds/hit",
/// "Music/theme") with the recipe that makes them, and looked up by that path. The bank starts
/// empty; the content registers its list at start-up. A clip is described when registered and
/// rendered the first time it plays. Clips live until the process ends: a playing sound reads its
/// clip's samples, so register each path once rather than replace a clip that may be playing.
class AudioBank {
public:
    /// A clip by path; null (and one log line per path) when there is none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static bool Has(std::string_view path);
    /// Adds (or replaces) a clip rendered by `render`, `seconds` long.
    static void Register(std::string path, float seconds, AudioClip::Render render, bool loopable = false);
    /// Adds (or replaces) a sound effect: the voices played together from the start, each with
    /// its own noise (seeds 7, 8, … in list order), the peak brought down to 0.9 when the sum
    /// passes it. As long as the longest voice; never loopable.
    static void RegisterEffect(std::string path, std::vector<SynthVoice> voices);
    /// Adds (or replaces) a sequenced piece (a sting, a music loop), the peak brought down to 0.8
    /// when the tracks sum past it. As long as the sequence.
    static void RegisterSequence(std::string path, SynthSequence sequence, bool loopable);
    /// Makes `path` another name of the clip at `existing`; false when that does not exist.
    static bool Alias(std::string path, std::string_view existing);
    /// Starts rendering every clip of at least `seconds` at `rate` off the main thread
    /// (AudioClip::RenderAhead): the device opened, its music is made while the menus run.
    static void RenderAhead(int rate, float seconds);
    /// Every path, sorted.
    static std::vector<std::string> Paths();
};

}  // namespace ql
