/*
 * Plays a monster's clips through the AudioSource on its own object and keeps that source's volume
 * tied to a shared setting. Until Start has found the source, or when there is none, play requests
 * are silently dropped.
 */
#include "enemies/soundEnemyControll.h"

#include "data/PublicClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void soundEnemyControll::Start() {
    source_ = gameObject().GetComponent<ql::AudioSource>();
    if (source_) source_->SetVolume(PublicClass::sound);
}

void soundEnemyControll::LateUpdate() {
    // Copied again each frame, so a changed setting takes effect without any notification.
    if (source_) source_->SetVolume(PublicClass::sound);
}

void soundEnemyControll::Play(const std::string& clip) {
    if (source_ && !clip.empty()) source_->PlayOneShot(clip);
}

const ql::OperationTable* soundEnemyControll::Operations() const {
    using S = soundEnemyControll;
    // Built on the first call and shared by all instances; the strings must match the operation
    // names the clips use.
    static const auto table = ql::OperationTable::Of<S>({{"PlayAudioAtk1", &S::PlayAudioAtk1},
                                                         {"PlayAudioDeath", &S::PlayAudioDeath},
                                                         {"PlayAudioGetHit", &S::PlayAudioGetHit},
                                                         {"PlayAudioStart", &S::PlayAudioStart}});
    return &table;
}
