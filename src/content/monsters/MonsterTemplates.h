#pragma once

/// Registers the monster templates ("Monster" + id for every kind of the shipped monster table),
/// their puppets (category "Monsters", so the gallery shows them) and their effect templates.
/// Safe to call more than once.
void RegisterMonsterTemplates();

namespace MonsterTemplates {
/// Defines the monster layers and their collisions: "Enemy" (the monster and its hit box: touches
/// the hero's areas, not other monsters or the ground), "EnemyFeet" (the shape a monster stands on:
/// ground only) and "EnemyReach" (weapon areas and the bumper: the hero only). Every template
/// build calls it, so a reset of the collision matrix cannot leave monsters falling through the
/// ground.
void SetUpLayers();
}  // namespace MonsterTemplates
