#pragma once
#include "platform/core/Vec2.h"

namespace ql {
class Painter;
}

/// Procedural pictures of the battle HUD, drawn into a UI rectangle (canvas pixels, y down) and
/// multiplied by `tint` (pressed and disabled buttons). Hero templates reuse them for the icons
/// every hero shares.
namespace HudArt {

void Coin(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Pause(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// An upward chevron pair: the jump.
void Jump(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// Forward chevrons with speed lines: the rush.
void Dash(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// A padlock: a skill not yet open.
void Lock(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// A crossed blade: the plain attack, before a hero sets its own icon.
void Blade(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// A round button face: dark glass with a rim of `rim`.
void ButtonFace(ql::Painter& p, const ql::Rect& r, ql::Color rim, ql::Color tint);
/// A heart (health) and a drop (mana), for the bar labels.
void Heart(ql::Painter& p, const ql::Rect& r, ql::Color tint);
void Drop(ql::Painter& p, const ql::Rect& r, ql::Color tint);
/// A small crossed-swords flag: the wave marker on the level bar.
void Flag(ql::Painter& p, const ql::Rect& r, ql::Color tint);

}  // namespace HudArt
