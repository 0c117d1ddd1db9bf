#pragma once
#include "platform/core/Vec2.h"

namespace ql {
class Painter;
}

/// Procedural layered landscapes behind the menus and loading screens: sky, glow, stars,
/// mountain ridges, a castle on a hill, foreground grass and drifting lights.
class Landscape {
public:
    enum class Mood { Dusk, Night, Day };
    /// Paints over `r` (canvas pixels). `time` animates stars and lights; `scroll` shifts the
    /// layers sideways (parallax) by that many pixels at the nearest layer.
    static void Paint(ql::Painter& p, const ql::Rect& r, Mood mood, float time, float scroll = 0.f);
};
