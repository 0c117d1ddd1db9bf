#pragma once
#include <functional>
#include <future>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace ql {

/// A sound made in code: its name (resource path), its length, and how to render it. The samples
/// are made the first time the clip plays on a device, at the device's rate.
class AudioClip {
public:
    /// Renders the clip as mono floats (−1..1) at `rate` samples per second.
    using Render = std::function<void(std::vector<float>& out, int rate)>;

    AudioClip(std::string name, float seconds, Render render, bool loopable = false);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    /// Seconds of one play.
    float length() const { return seconds_; }
    /// Made to loop seamlessly (music).
    bool loopable() const { return loopable_; }
    /// The rendered samples at `rate` (made on first call, or taken from RenderAhead).
    const std::vector<float>& Samples(int rate);
    /// Starts rendering the samples at `rate` on a thread of their own, so that the first play
    /// of a long clip (music) does not make them on the frame; Samples waits for it if needed.
    void RenderAhead(int rate);

private:
    friend class AudioSystem;
    std::string name_;
    float seconds_;
    Render render_;
    bool loopable_;
    int rate_ = 0;
    std::vector<float> samples_;
    std::future<std::vector<float>> ahead_;
    int aheadRate_ = 0;
    std::vector<unsigned char> deviceBytes_;  // the samples in the device's format
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace ql
