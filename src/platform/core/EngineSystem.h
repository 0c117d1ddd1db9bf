#pragma once

namespace ql {

class Renderer2D;

/// An engine service with hooks in the frame (physics world, animation, particles, world drawing,
/// UI canvas, audio). Created on first use by Engine::GetSystem<T>(); lives as long as the engine.
/// Hooks run for every system in creation order (Render in RenderOrder()).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Input phase, first in the frame (UI pointer dispatch).
    virtual void ProcessInput() {}
    /// Inside each physics step, after every FixedUpdate: world step and contact reports.
    virtual void PhysicsStep(float dt) {}
    /// Animation phase: after Update and routines, before LateUpdate (game seconds).
    virtual void Animate(float dt) {}
    /// Drawing, in ascending RenderOrder() (world first, UI last).
    virtual void Render(Renderer2D& renderer) {}
    virtual int RenderOrder() const { return 0; }
    /// After removals and scene changes at the end of the frame.
    virtual void EndOfFrame() {}
};

}  // namespace ql
