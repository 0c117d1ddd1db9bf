#pragma once
#include <string>

#include "menus/ChangeVolumeMusic.h"

/// A menu screen's music player (the volume follows the music setting) with the chime of the
/// hero choice.
class MusicGame : public ChangeVolumeMusic {
public:
    /// Scene value: the chime's resource path.
    std::string soundSelectCharacter = "Sounds/selectCharacter";

    void PlayAudioSelectCharacter() { PlayOnce(soundSelectCharacter); }
    const ql::OperationTable* Operations() const override;
};
