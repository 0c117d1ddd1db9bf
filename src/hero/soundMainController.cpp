/*
 * Plays the hero's effects as one-shots on a single audio source and holds that source at the
 * sound setting. Start looks the source up and the other methods use the cached pointer, so before
 * Start, or on an object without a source, a call stays silent. The operations in the table all
 * end in Play, either with a clip path from the scene values or with one that PlayerOtherSound
 * builds from a name.
 */
#include "hero/soundMainController.h"

#include "data/PublicClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void soundMainController::Start() {
    source_ = gameObject().GetComponent<ql::AudioSource>();
    if (source_) source_->SetVolume(PublicClass::sound);
}

void soundMainController::FixedUpdate() {
    if (source_) source_->SetVolume(PublicClass::sound);
}

void soundMainController::Play(const std::string& clip) {
    // An empty path stands for a sound the scene leaves unset; it is skipped and not handed to the
    // source.
    if (source_ && !clip.empty()) source_->PlayOneShot(clip);
}

void soundMainController::PlayerOtherSound(const std::string& SoundName) {
    // The upper bound is exclusive, so the draw gives 0 or 1, and 0 drops the sound. The name is
    // tested first, so names without "Idle" never depend on the draw; the search is
    // case-sensitive.
    if (SoundName.find("Idle") != std::string::npos && ql::Random::Range(0, 2) != 1) return;
    Play("Sounds/Player/War/" + SoundName);
}

const ql::OperationTable* soundMainController::Operations() const {
    using S = soundMainController;
    // Built on the first call and shared by all instances, so the returned pointer stays valid.
    // The strings are the names the clips call, so renaming a method must leave its string
    // unchanged.
    static const auto table = ql::OperationTable::Of<S>({{"PlayATKAirStepA", &S::PlayATKAirStepA},
                                                         {"PlayATKAirStepB", &S::PlayATKAirStepB},
                                                         {"PlayATKAirStepC", &S::PlayATKAirStepC},
                                                         {"PlayATKAirStepD", &S::PlayATKAirStepD},
                                                         {"PlayATKGroundStepA", &S::PlayATKGroundStepA},
                                                         {"PlayATKGroundStepB", &S::PlayATKGroundStepB},
                                                         {"PlayATKGroundStepC", &S::PlayATKGroundStepC},
                                                         {"PlayATKGroundStepD", &S::PlayATKGroundStepD},
                                                         {"PlayDDeath", &S::PlayDDeath},
                                                         {"PlayDGetHit", &S::PlayDGetHit},
                                                         {"PlayDJump", &S::PlayDJump},
                                                         {"PlayDStart", &S::PlayDStart},
                                                         {"PlayDRun", &S::PlayDRun},
                                                         {"PlaySkill1", &S::PlaySkill1},
                                                         {"PlaySkill2", &S::PlaySkill2},
                                                         {"PlaySkill3", &S::PlaySkill3},
                                                         {"PlaySkill4", &S::PlaySkill4},
                                                         {"PlayEffectNoHeroDao", &S::PlayEffectNoHeroDao},
                                                         {"PlayEffectMuaTenCung", &S::PlayEffectMuaTenCung},
                                                         {"PlayerOtherSound", &S::PlayerOtherSound}});
    return &table;
}
