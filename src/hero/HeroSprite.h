#pragma once
#include <functional>

#include "platform/core/Vec2.h"

namespace ql {
class Painter;
}

/// A picture the hero puts on the HUD (skill icons, lock, avatar): procedural art drawn into a UI
/// image's rectangle. Empty means "nothing to draw".
using HeroSprite = std::function<void(ql::Painter&, const ql::Rect&, ql::Color tint)>;
