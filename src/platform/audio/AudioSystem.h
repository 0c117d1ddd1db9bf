#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace ql {

class AudioClip;

/// Plays sounds on SDL_mixer. The device opens on first use (once per process) and stays open;
/// without a device (none present, or it failed to open) everything still works silently, with
/// one log line. Headless runs call UseNoDevice() before the first sound: no device is opened at
/// all (nothing to start, no thread to wait for at exit) and sounds run silently.
/// Plays are tracked by handle; a handle whose sound ended or was replaced simply does nothing.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Uses SDL's dummy audio driver (no sound, full timing) unless a driver was chosen already.
    static void PreferDummyDriver();
    /// Opens no device in this process: every sound plays silently, with its handle and timing,
    /// as when no device is present (unless a device is open already).
    static void UseNoDevice();
    /// True when sounds reach a device.
    bool hasDevice() const;

    /// Multiplies every sound (0..1).
    float masterVolume() const { return master_; }
    void SetMasterVolume(float v);

    /// Starts `clip` at `volume` (0..1), looping when asked. Returns a handle (0: nothing played,
    /// e.g. no free voice; silent mode still returns a handle so timing works).
    uint64_t Play(AudioClip& clip, float volume, bool loop);
    void Stop(uint64_t handle);
    void SetVolume(uint64_t handle, float volume);
    /// Stops every sound this engine started.
    void StopAll();

    /// Voices mixed at once.
    static constexpr int kChannels = 48;

private:
    struct Voice {
        uint64_t handle = 0;
        float volume = 1.f;
    };
    bool Open();
    void Apply(int channel);

    std::vector<Voice> voices_;  // per mixer channel
    uint64_t nextHandle_ = 1;
    float master_ = 1.f;
};

}  // namespace ql
