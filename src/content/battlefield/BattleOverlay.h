#pragma once

namespace ql {
class Engine;
class GameObject;
}  // namespace ql
class CampingControl;
class CameraFollow;

/// The battle's own screen pieces over the HUD (canvas "BattleOverlay", sort order 20):
///   "TextIsBoss"   the boss banner (hidden until a boss is on its way);
///   "PanelTryBuy"  the end of a trial of a hero kind not owned, with "btnHome" (PressHome);
///   "Navigator"    the "GO" arrow at the right edge, shown while the way on is open;
///   "InfoShow"     the premium balance read-out under the gold counter;
/// and the three progress markers "ImageWave0".."ImageWave2" on the HUD's phase bar ("WavePath").
/// Wires them into the level controller and the camera follower.
ql::GameObject& BuildBattleOverlay(ql::Engine& engine, CampingControl& level, CameraFollow& camera);
