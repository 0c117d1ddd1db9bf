#pragma once

/// Registers the game's sounds with the engine's AudioBank, all synthesized: hits
/// ("Sounds/hit1" … "Sounds/hit3"), swings, a jump and a landing, an arrow, a shot, an
/// explosion, magic, hurt and death cries, a footstep and an entrance shimmer, a pickup and a
/// coin, a UI click, the hero choice's chime, the monsters' snarl, cry, hit and growl
/// ("Sounds/monsterAttack", …), the horn of a new wave ("Sounds/phaseStart"), the win and lose
/// stings ("Sounds/win", "Sounds/lose") and three music loops ("Music/menu", "Music/battle",
/// "Music/boss"). RegisterContent calls it; anything that plays these by name without the
/// content (a hand-built test level) calls it itself. Only the first call registers.
void RegisterGameSounds();
