/*
 * Plays a clip on the audio source of the object tagged "MainCamera", looking the camera up on
 * every call so that no pointer to it outlives a scene change.
 */
#include "menus/soundEffectControll.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

void soundEffectControll::PlaySound(const std::string& Path) {
    ql::GameObject* camera = engine().FindWithTag("MainCamera");
    if (auto* source = camera ? camera->GetComponent<ql::AudioSource>() : nullptr) source->PlayOneShot(Path);
}

const ql::OperationTable* soundEffectControll::Operations() const {
    static const auto table = ql::OperationTable::Of<soundEffectControll>({{"PlaySound", &soundEffectControll::PlaySound}});
    return &table;
}
