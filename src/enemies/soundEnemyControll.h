#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace ql {
class AudioSource;
}

/// A monster's sounds, on the monster next to its audio source: its attack, death, hit and
/// appearance, each played once over whatever is playing; after every frame the source's volume
/// is the sound-effect setting (PublicClass::sound). The monster's clips call the operations.
class soundEnemyControll : public ql::Behaviour {
public:
    // Scene values: resource paths of sound clips.
    std::string soundATK1;
    std::string soundDeath;
    std::string soundGetHit;
    std::string soundStart;

    void Start() override;
    void LateUpdate() override;
    void PlayAudioAtk1() { Play(soundATK1); }
    void PlayAudioDeath() { Play(soundDeath); }
    void PlayAudioGetHit() { Play(soundGetHit); }
    void PlayAudioStart() { Play(soundStart); }
    const ql::OperationTable* Operations() const override;

private:
    void Play(const std::string& clip);
    ql::AudioSource* source_ = nullptr;
};
