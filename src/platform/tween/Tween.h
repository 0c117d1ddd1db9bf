#pragma once
#include <functional>

#include "platform/core/Vec2.h"
#include "platform/tween/TweenSystem.h"

namespace ql {

class GameObject;

/// The common tweens on objects, through the engine's TweenSystem.
class Tween {
public:
    /// Turns the object by `degrees` (counter-clockwise; negative turns clockwise) from its
    /// rotation when the tween starts, over `seconds`, with a cubic ease-out, then calls
    /// `onComplete`. UI elements turn about their pivot.
    static TweenSystem::Id RotateBy(GameObject& target, float degrees, float seconds, std::function<void()> onComplete = {},
                                    Ease ease = Ease::CubicOut);
    /// Moves the object to `position` over `seconds` with a back-overshoot ease-out. World objects
    /// move in world space; UI elements move their anchored position (canvas pixels).
    static TweenSystem::Id MoveTo(GameObject& target, Vec2 position, float seconds, std::function<void()> onComplete = {},
                                  Ease ease = Ease::BackOut);
    /// Same, in the parent's space (local position; UI elements: anchored position).
    static TweenSystem::Id MoveLocalTo(GameObject& target, Vec2 position, float seconds, std::function<void()> onComplete = {},
                                       Ease ease = Ease::BackOut);
    /// Scales the object to `scale`.
    static TweenSystem::Id ScaleTo(GameObject& target, Vec2 scale, float seconds, std::function<void()> onComplete = {},
                                   Ease ease = Ease::CubicOut);
    static void Cancel(TweenSystem::Id id);
    static void CancelAll(const GameObject& target);
};

}  // namespace ql
