#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class GameObject;
}

/// A fading trail of after-images behind the hero. From its start (or, with `WaitForRun`, while a
/// Run lasts), in its first update and then every `interval` seconds, it leaves a copy of what the drawing on its own object (or, when it
/// has none, the puppet under it) shows at that moment at that drawing's position: the same sprite for a sprite renderer, the same pose held
/// still for a puppet (facing the way the puppet faces then). No rotation or scale is copied. The
/// copy draws just behind the original, is lowered by 0.5 in opacity once at the end of the frame
/// and goes after `lifetime` seconds. A copy keeps its picture however the hero moves on.
class GhostHero : public ql::Behaviour {
public:
    float interval = 0.2f;
    float lifetime = 0.5f;
    /// Leave no trail until Run is called (scene value).
    bool WaitForRun = false;

    /// Leaves the trail for `seconds` from now (0 or less: until Stop); the dash calls it, clips
    /// may call it by name as "GhostTrail".
    void Run(float seconds);
    void Stop() { on_ = false; }
    /// The trail is being left.
    bool trailing() const { return on_; }
    const ql::OperationTable* Operations() const override;

    void Start() override;
    void Update() override;

    /// Leaves one after-image now; null when the object draws nothing to copy.
    ql::GameObject* LeaveImage();
    /// After-images left so far.
    int imagesMade() const { return made_; }

private:
    ql::Routine Dim(ql::Ref<ql::GameObject> image);
    float untilNext_ = 0.f;
    float left_ = 0.f;  // seconds of a timed run; 0 when untimed
    bool on_ = false;
    int made_ = 0;
};
