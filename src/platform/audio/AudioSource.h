#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace ql {

class AudioClip;

/// Plays sounds for its object. Play() plays the source's clip (replacing what Play() started
/// before; looping when `loop`); PlayOneShot() plays any clip over whatever is playing. Volume
/// changes reach the sounds already playing. Disabling the source, deactivating or removing its
/// object stops its sounds. Timing (isPlaying) follows real time, device or not.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    /// Plays the clip when the source is first enabled.
    bool playOnAwake = false;

    /// 0..1.
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    /// Sets the clip by resource path; false (clip unchanged) when there is none.
    bool SetClip(std::string_view path);
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
    /// By resource path; does nothing (one log line per path) when there is none.
    void PlayOneShot(std::string_view path, float volumeScale = 1.f);
    /// Stops everything this source plays.
    void Stop();
    /// The clip started by Play() is still sounding.
    bool isPlaying() const;
    /// Sounds of this source still sounding (Play() and one-shots).
    int playingCount() const;

    /// Told the clip's name each time any source starts a sound (Play or PlayOneShot), device or
    /// not; for tracing which sounds a run plays. Empty by default.
    static inline std::function<void(std::string_view clipName)> onPlay;

    bool WantsFrameHooks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Sound {
        uint64_t handle;
        double endsAt;  // real seconds; infinity for loops
        float scale;
    };
    float Effective(float scale) const;
    void Forget();

    float volume_ = 1.f;
    bool mute_ = false;
    bool awoke_ = false;
    Sound main_{0, 0.0, 1.f};
    std::vector<Sound> shots_;
};

}  // namespace ql
