#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

namespace ql {

class GameObject;

/// Easing curves (tweeny's).
enum class Ease { Linear, QuadOut, CubicIn, CubicOut, CubicInOut, BackOut, BackInOut, ElasticOut, BounceOut };

/// Runs tweens in the animation phase of each frame, in game time (a time scale of 0 holds
/// them). A tween belongs to an object: it ends silently (no completion call) when the object is
/// removed. Completion callbacks run after the last value is applied and may start new tweens.
class TweenSystem : public EngineSystem {
public:
    using Id = uint64_t;

    /// Tweens a number from `from` to `to` over `seconds`, handing each value to `apply`.
    Id Value(GameObject& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply,
             std::function<void()> onComplete = {});
    /// Tweens a point.
    Id Value(GameObject& owner, Vec2 from, Vec2 to, float seconds, Ease ease, std::function<void(Vec2)> apply,
             std::function<void()> onComplete = {});
    /// Stops a tween where it is (no completion call). Unknown ids are ignored.
    void Cancel(Id id);
    /// Stops every tween of an object.
    void CancelAll(const GameObject& owner);
    bool IsRunning(Id id) const;
    size_t count() const { return tweens_.size(); }

    void Animate(float dt) override;

private:
    struct Running {
        Id id;
        Ref<GameObject> owner;
        float elapsed = 0.f;
        float duration = 0.f;
        std::function<void(float)> seek;  // applies the value at a progress 0..1
        std::function<void()> onComplete;
    };
    Id Add(GameObject& owner, float seconds, std::function<void(float)> seek, std::function<void()> onComplete);

    std::vector<Running> tweens_;
    Id nextId_ = 1;
};

}  // namespace ql
