#pragma once

namespace ql {
class Engine;
class GameObject;
}  // namespace ql

/// The menu theme for a menu screen's scene: a root "MenuMusic" looping "Music/menu" from the
/// start, its volume following the music setting (MusicGame, which also plays the hero choice's
/// chime on "PlayAudioSelectCharacter").
ql::GameObject& BuildMenuMusic(ql::Engine& engine);
