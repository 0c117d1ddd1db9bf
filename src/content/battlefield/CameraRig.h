#pragma once

namespace ql {
class Engine;
class GameObject;
}  // namespace ql
struct BattlefieldTheme;

/// Builds the battle camera in the scene being built and returns the main camera:
///   "CameraShaking" (tag "CameraShaking"): the shake state machine (anim/camera/CameraShaking.json,
///       bools "shake", "shake2", "shake3"), parent of
///   "Main Camera" (tag "MainCamera"): Camera, CameraFollow, CameraShakeControl, with children
///       "Sky" (the theme's sky), "Box1" and "Box2" (invisible walls on the layer "CameraWall",
///       which only the hero touches).
/// The camera starts at the origin; its view is 16.6 world units wide, like the level data's
/// 1280 units.
ql::GameObject& BuildCameraRig(ql::Engine& engine, const BattlefieldTheme& theme);

/// Names the battle's layers ("Ground", "Player", "Enemy", "CameraWall", "Battlefield") and sets
/// which touch: the walls stop only the hero, the battlefield's own collider touches nothing.
void SetUpBattleLayers();

/// Half the visible height of the battle camera, world units.
inline constexpr float kBattleOrthographicSize = 16.6f / 2.f * 9.f / 16.f;
