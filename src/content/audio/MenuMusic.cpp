/*
 * Builds the menu's music object, registering the sounds before the source is given its clip name
 * so that the name is already known to the bank. The starting volume is read from
 * PublicClass::music at build time.
 */
#include "content/audio/MenuMusic.h"

#include "content/audio/GameSounds.h"
#include "data/PublicClass.h"
#include "menus/MusicGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

ql::GameObject& BuildMenuMusic(ql::Engine& engine) {
    RegisterGameSounds();
    ql::GameObject& go = engine.CreateObject("MenuMusic");
    auto& source = go.AddComponent<ql::AudioSource>();
    source.SetClip("Music/menu");
    source.loop = true;
    source.playOnAwake = true;
    source.SetVolume(PublicClass::music);
    go.AddComponent<MusicGame>();
    return go;
}
