#pragma once

namespace ql {
class Engine;
class GameObject;
}  // namespace ql

/// The sky that goes with falling weather: a cloud cover hung under the weather's root (so under
/// the main camera) that hides the sun, the moon and the stars. A storm's cover is dark and
/// carries an AutoThunder that flickers it and now and then strikes "ThunderBolt"; a snowy one is
/// pale and quiet.
namespace StormSky {
void AddCover(ql::Engine& engine, ql::GameObject& weatherRoot, bool storm);
/// Registers "ThunderBolt": a forked bolt with a glow that fades in a third of a second, and its
/// rumble (at the sound-effect volume).
void RegisterThunderBolt();
/// Chance of a strike at each try and the seconds between tries of a storm's sky.
inline constexpr float kStrikeChance = 0.3f;
inline constexpr float kStrikeEvery = 2.5f;
}  // namespace StormSky
