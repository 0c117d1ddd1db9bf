#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class GameObject;
}

/// A fading trail of after-images behind the hero. While enabled (in its first update, then
/// every `interval` seconds) it leaves a copy of what the drawing on its own object shows at that
/// moment at the object's position: the same sprite for a sprite renderer, the same pose held
/// still for a puppet (facing the way the puppet faces then). No rotation or scale is copied. The
/// copy draws just behind the original, is lowered by 0.5 in opacity once at the end of the frame
/// and goes after `lifetime` seconds. A copy keeps its picture however the hero moves on.
class GhostHero : public ql::Behaviour {
public:
    float interval = 0.2f;
    float lifetime = 0.5f;

    /// Enables the trail for `seconds` (it switches itself off then); 0 or less: until disabled.
    void Run(float seconds);

    void OnEnable() override;
    void Update() override;

    /// Leaves one after-image now; null when the object draws nothing to copy.
    ql::GameObject* LeaveImage();
    /// After-images left so far.
    int imagesMade() const { return made_; }

private:
    ql::Routine Dim(ql::Ref<ql::GameObject> image);
    float untilNext_ = 0.f;
    float left_ = 0.f;  // seconds of a timed run; 0 when untimed
    int made_ = 0;
};
