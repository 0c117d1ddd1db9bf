#pragma once
#include <memory>
#include <string>

namespace ql {

class PuppetAnimation;

/// One animation playing (or queued) on a puppet track. Kept by shared pointer, so a caller may
/// hold it after it was replaced: it then simply stops changing.
class PuppetTrackEntry {
public:
    const std::string& animationName() const;
    int track() const { return track_; }
    /// Seconds of the animation (one pass).
    float animationEnd() const;
    bool loop = false;
    /// Multiplies the puppet's time scale for this entry (0 holds it).
    float timeScale = 1.f;
    /// Seconds played since it started (scaled time; grows past the end).
    float trackTime = 0.f;
    /// Seconds over which it blends in from the previous entry of its track.
    float mixDuration = 0.f;
    /// Queued entries: seconds after the previous entry started; ≤ 0 means when it ends.
    float delay = 0.f;

    /// The time within the animation: wraps when looping, stops at the end otherwise.
    float AnimationTime() const;
    /// The animation has played to its end at least once.
    bool IsComplete() const { return trackTime >= animationEnd(); }
    /// Still the current entry of its track.
    bool IsCurrent() const { return current_; }
    const PuppetAnimation* animation() const { return animation_; }

private:
    friend class Puppet;
    const PuppetAnimation* animation_ = nullptr;
    int track_ = 0;
    bool current_ = false;
    bool started_ = false;   // events at its start time fired
    float mixTime = 0.f;
    std::shared_ptr<PuppetTrackEntry> mixingFrom_;
    std::shared_ptr<PuppetTrackEntry> next_;
};

}  // namespace ql
