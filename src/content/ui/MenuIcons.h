#pragma once
#include "platform/core/Vec2.h"

namespace ql {
class Painter;
}

/// The drawn icons of the menus (hub, map, level choice): each paints into a rectangle with a tint,
/// the form of an Image's procedural art.
namespace MenuIcons {

void Coin(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Gem(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// Power, the map's energy: a lightning bolt.
void Power(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// Energy, the campaign's: a flame.
void Energy(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Gift(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// The gift with a glow and a badge: a gift is waiting.
void GiftLit(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Quest(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// The quest scroll with a badge: a reward is waiting.
void QuestLit(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Wheel(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void News(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// Another game: a gamepad.
void Gamepad(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Save(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Gear(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Map(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Upgrade(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Skills(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Shop(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Library(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Flag(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Temple(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Chest(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Orb(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Calendar(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Exchange(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Store(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Back(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Close(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Plus(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Lock(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void StarLit(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void StarEmpty(ql::Painter& p, const ql::Rect& r, ql::Color tint);

}  // namespace MenuIcons
