#pragma once
#include "platform/core/Component.h"

namespace ql {

/// Clips the drawing and the pointer presses of its object's descendants to the object's
/// rectangle (axis-aligned on the canvas; nested masks intersect). Scroll views carry one.
class RectMask : public Component {
public:
    bool WantsFrameHooks() const override { return false; }
};

}  // namespace ql
