#include "menus/soundCampaingControll.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void soundCampaingControll::LateUpdate() {
    ChangeVolumeMusic::LateUpdate();
    if (bossMusic_ || !BossBanner || !BossBanner->activeInHierarchy()) return;
    ql::AudioSource* music = source();
    // A level that ended has stopped its music; the boss theme does not start it again.
    if (!music || !music->isPlaying()) return;
    bossMusic_ = true;
    if (music->SetClip(soundBoss)) music->Play();
}

const ql::OperationTable* soundCampaingControll::Operations() const {
    static const auto table =
        ql::OperationTable::Of<soundCampaingControll>({{"PlayAudioPhaseStart", &soundCampaingControll::PlayAudioPhaseStart}});
    return &table;
}
