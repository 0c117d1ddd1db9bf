/*
 * Holds one audio source at the music setting and lets derived players lay one-shots over it.
 */
#include "menus/ChangeVolumeMusic.h"

#include "data/PublicClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void ChangeVolumeMusic::Awake() {
    source_ = gameObject().GetComponent<ql::AudioSource>();
    // Set here too, so the volume is right before the first LateUpdate.
    if (source_) source_->SetVolume(PublicClass::music);
}

void ChangeVolumeMusic::LateUpdate() {
    if (source_) source_->SetVolume(PublicClass::music);
}

void ChangeVolumeMusic::PlayOnce(const std::string& clip) {
    if (source_ && !clip.empty()) source_->PlayOneShot(clip);
}
