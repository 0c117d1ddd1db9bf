/*
 * Keeps a record of what one source has started: a main sound and a list of one-shots, each with
 * its mixer handle, its volume scale and the real time at which it ends. Playing stores these
 * records; volume changes and stops then go through them to the audio system by handle. Whether
 * something is still sounding is worked out from the stored end times against the unscaled clock,
 * without asking the mixer.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace ql {

float AudioSource::Effective(float scale) const { return mute_ ? 0.f : std::clamp(volume_ * scale, 0.f, 1.f); }

// Ended one-shots are dropped only when the next one starts, so the list can hold stale entries in
// between; playingCount therefore checks each end time again.
void AudioSource::Forget() {
    const double now = Time::unscaledTime();
    std::erase_if(shots_, [now](const Sound& s) { return s.endsAt <= now; });
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    auto* sys = engine().FindSystem<AudioSystem>();
    if (!sys) return;
    sys->SetVolume(main_.handle, Effective(1.f));
    for (const Sound& s : shots_) sys->SetVolume(s.handle, Effective(s.scale));
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    // Sends the volume again so that sounds already playing pick up the mute; volume_ itself is
    // kept for unmuting.
    SetVolume(volume_);
}

bool AudioSource::SetClip(std::string_view path) {
    auto c = AudioBank::Load(path);
    if (!c) return false;
    clip = std::move(c);
    return true;
}

void AudioSource::Play() {
    if (!clip) return;
    AudioSystem& sys = engine().GetSystem<AudioSystem>();
    sys.Stop(main_.handle);
    const uint64_t h = sys.Play(*clip, Effective(1.f), loop);
    if (onPlay) onPlay(clip->name());
    const double ends = loop ? std::numeric_limits<double>::infinity() : Time::unscaledTime() + clip->length();
    // A zero handle means no voice was free: the end time 0 then makes isPlaying false at once.
    main_ = {h, h ? ends : 0.0, 1.f};
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioSystem& sys = engine().GetSystem<AudioSystem>();
    Forget();
    const uint64_t h = sys.Play(*oneShot, Effective(volumeScale), false);
    if (onPlay) onPlay(oneShot->name());
    if (h) shots_.push_back({h, Time::unscaledTime() + oneShot->length(), volumeScale});
}

void AudioSource::PlayOneShot(std::string_view path, float volumeScale) { PlayOneShot(AudioBank::Load(path), volumeScale); }

void AudioSource::Stop() {
    if (auto* sys = engine().FindSystem<AudioSystem>()) {
        sys->Stop(main_.handle);
        for (const Sound& s : shots_) sys->Stop(s.handle);
    }
    main_ = {0, 0.0, 1.f};
    shots_.clear();
}

bool AudioSource::isPlaying() const { return main_.handle && main_.endsAt > Time::unscaledTime(); }

int AudioSource::playingCount() const {
    const double now = Time::unscaledTime();
    int n = isPlaying() ? 1 : 0;
    for (const Sound& s : shots_) n += s.endsAt > now;
    return n;
}

void AudioSource::OnEnable() {
    if (playOnAwake && !awoke_) Play();
    awoke_ = true;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace ql
