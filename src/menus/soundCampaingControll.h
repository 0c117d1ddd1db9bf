#pragma once
#include <string>

#include "menus/ChangeVolumeMusic.h"

namespace ql {
class GameObject;
}

/// The level's music player, on the level controller's object next to the level music: the
/// volume follows the music setting, the level controller calls PlayAudioPhaseStart when a wave
/// of monsters begins, and once the boss banner shows the music turns to the boss theme for the
/// rest of the level.
class soundCampaingControll : public ChangeVolumeMusic {
public:
    // Scene values.
    std::string soundPhaseStart = "Sounds/phaseStart";
    std::string soundBoss = "Music/boss";
    /// The boss banner (optional).
    ql::GameObject* BossBanner = nullptr;

    void PlayAudioPhaseStart() { PlayOnce(soundPhaseStart); }
    void LateUpdate() override;
    const ql::OperationTable* Operations() const override;

    bool bossMusic() const { return bossMusic_; }

private:
    bool bossMusic_ = false;
};
