#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ql {

/// The game's sounds by resource path ("Sounds/hit1", "Music/battle"), all synthesized in code.
/// The built-in set: hits, swings, jumps, landings, arrows, shots, explosions, magic, hurt and
/// death cries, pickups and coins, UI clicks, win and lose stings, and three music loops
/// ("Music/menu", "Music/battle", "Music/boss"). Content may register more and alias paths.
/// Clips are described at start-up and rendered on first play.
class AudioBank {
public:
    /// A clip by path; null (and one log line per path) when there is none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static bool Has(std::string_view path);
    /// Adds (or replaces) a clip.
    static void Register(std::string path, float seconds, AudioClip::Render render, bool loopable = false);
    /// Makes `path` another name of the clip at `existing`; false when that does not exist.
    static bool Alias(std::string path, std::string_view existing);
    /// Every path, sorted.
    static std::vector<std::string> Paths();
};

}  // namespace ql
