#pragma once

namespace ql {
class Engine;
}

/// "HeroArena": a one-screen practice ground for the heroes — a fixed camera, a floor and two
/// walls, the battle HUD, and the hero of the profile's kind (PlayerDb.MC; kind 1 when the
/// profile cannot be read). No level controller runs, so the hero is not held still and the clock
/// and phase bar stay idle. Used to look at and try a hero on its own.
void BuildHeroArenaScene(ql::Engine& engine);
