#pragma once
#include <string>

#include "hero/SoundATKs.h"
#include "platform/core/Behaviour.h"

namespace ql {
class AudioSource;
}

/// The hero's sound effects, played once each over whatever is playing on the audio source of
/// its object; on every physics step the source's volume is the sound-effect setting
/// (PublicClass::sound), so a change of the setting is heard at once. The hero's clips call the
/// operations by name.
class soundMainController : public ql::Behaviour {
public:
    // Scene values.
    SoundATKs mySound;
    /// The sword hero's explosion and the bow hero's arrow rain.
    std::string AudioEffectNoHeroDao;
    std::string AudioMuaTenCung;

    void Start() override;
    void FixedUpdate() override;

    void PlayATKAirStepA() { Play(mySound.soundATKAir.StepA); }
    void PlayATKAirStepB() { Play(mySound.soundATKAir.StepB); }
    void PlayATKAirStepC() { Play(mySound.soundATKAir.StepC); }
    void PlayATKAirStepD() { Play(mySound.soundATKAir.StepD); }
    void PlayATKGroundStepA() { Play(mySound.soundATKGround.StepA); }
    void PlayATKGroundStepB() { Play(mySound.soundATKGround.StepB); }
    void PlayATKGroundStepC() { Play(mySound.soundATKGround.StepC); }
    void PlayATKGroundStepD() { Play(mySound.soundATKGround.StepD); }
    void PlayDDeath() { Play(mySound.soundDDeath); }
    void PlayDGetHit() { Play(mySound.soundDGetHit); }
    void PlayDJump() { Play(mySound.soundDJump); }
    void PlayDStart() { Play(mySound.soundStart); }
    void PlayDRun() { Play(mySound.soundDRun); }
    void PlaySkill1() { Play(mySound.soundSkill.Skill1); }
    void PlaySkill2() { Play(mySound.soundSkill.Skill2); }
    void PlaySkill3() { Play(mySound.soundSkill.Skill3); }
    void PlaySkill4() { Play(mySound.soundSkill.Skill4); }
    void PlayEffectNoHeroDao() { Play(AudioEffectNoHeroDao); }
    void PlayEffectMuaTenCung() { Play(AudioMuaTenCung); }
    /// Plays "Sounds/Player/War/" + SoundName; a name with "Idle" in it plays only every other
    /// time on average (a random 0 or 1 must be 1).
    void PlayerOtherSound(const std::string& SoundName);

    const ql::OperationTable* Operations() const override;

private:
    void Play(const std::string& clip);
    ql::AudioSource* source_ = nullptr;
};
