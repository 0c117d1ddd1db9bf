#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ql {
class AudioSource;
}

/// A music player: the audio source of its object follows the music setting (PublicClass::music)
/// after every frame, so a slider change is heard from the next frame on. The base of the other
/// music players.
class ChangeVolumeMusic : public ql::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

protected:
    /// Plays `clip` (a resource path) once over the music, at the music's volume.
    void PlayOnce(const std::string& clip);
    ql::AudioSource* source() const { return source_; }

private:
    ql::AudioSource* source_ = nullptr;
};
