#pragma once
#include "platform/core/Vec2.h"

namespace ql {
class Painter;
}

/// The premium balance's own icon: a golden crown on a violet medallion, unlike the gold coin and
/// the blue gem; paints into a rectangle with a tint (an Image's procedural art).
void PaintPremiumIcon(ql::Painter& p, const ql::Rect& r, ql::Color tint);
