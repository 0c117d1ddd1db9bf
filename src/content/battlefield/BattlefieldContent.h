#pragma once

/// Registers the battlefield's templates and state behaviours (call once at start-up, before any
/// state machine data loads): a background tile per theme ("BattleTile" + theme name), three
/// grass pieces per theme ("Grass" + theme name + 0..2), the weathers, and the camera-shake
/// state behaviour.
void RegisterBattlefieldContent();
