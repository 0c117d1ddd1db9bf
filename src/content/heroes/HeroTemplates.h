#pragma once

/// Registers the hero puppets ("HeroSword", "HeroBow", "HeroShield", "HeroGun", "HeroMagic"), the
/// hero templates "Hero1" … "Hero5" (template name "Hero" + the hero kind), their effect
/// templates "HeroRunDust" and "HeroBloodScreen", and the sandbox scene "HeroArena".
///
/// A spawned hero is a root object tagged "Player" on the layer "Player" with: a Rigidbody2D
/// (rotation frozen), its solid body BoxCollider2D (0.7 × 1.8 standing on the object's origin),
/// the Animator with its kind's state machine (HeroStateMachine), mainController (MyID, jump
/// height, IndexMCSpeedMove, HUD sprites, effect templates), the holders mc, player and skill,
/// and ChangeColorHero; children "Puppet" (the drawing), "HitCircle" (the trigger circle the
/// melee blows open), "Footer", and per kind "pointMoveXuatHien" (bow, gun) or the weapon hit
/// areas "boxcollider2d_weapon_1" / "boxcollider2d_weapon" (sword).
void RegisterHeroTemplates();
