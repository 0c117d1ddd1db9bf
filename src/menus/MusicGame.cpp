/*
 * Exposes the hero-choice chime as a named operation, PlayAudioSelectCharacter.
 */
#include "menus/MusicGame.h"

const ql::OperationTable* MusicGame::Operations() const {
    static const auto table =
        ql::OperationTable::Of<MusicGame>({{"PlayAudioSelectCharacter", &MusicGame::PlayAudioSelectCharacter}});
    return &table;
}
