#pragma once
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec2.h"

class b2World;

namespace ql {

class Collider2D;
class ContactTracker;
class Rigidbody2D;

/// What a ray hit: the collider, the point and surface normal (world) and the distance along the ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.f;
    explicit operator bool() const { return collider != nullptr; }
};

/// The 2D physics world of an engine (Box2D). Each physics step (Engine::PhysicsStep, 0.02 s of
/// game time) it
///  1. adds the bodies and shapes that joined since the last step and rebuilds changed shapes;
///  2. moves bodies whose transforms were moved by hand;
///  3. steps the simulation;
///  4. writes the bodies' positions and rotations back to their transforms;
///  5. reports contacts: Enter on the first step of a contact, Stay on every later step, Exit
///     when it ends.
/// Contact reports run after the simulation step, so behaviours may create, change and remove
/// bodies and colliders in them. Components find the world with engine().GetSystem<PhysicsWorld>().
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// World gravity in m/s² (default (0, −9.81)).
    Vec2 gravity() const;
    void SetGravity(Vec2 g);
    /// Solver iterations per step.
    int velocityIterations = 8;
    int positionIterations = 3;

    /// Queries see every shape whose component has started, also before its first step.
    /// The first shape along a ray from `origin` in `direction` within `distance` metres whose
    /// layer is in `layerMask` (bit per layer). Triggers are skipped unless `hitTriggers`.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = ~0u,
                         bool hitTriggers = false) const;
    /// A shape containing the world point whose layer is in `layerMask`, or null.
    Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = ~0u) const;
    /// Every shape overlapping a circle (by their bounds and the exact shape test).
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, unsigned layerMask = ~0u) const;

    /// Number of bodies in the world, including the static bodies of colliders without a
    /// Rigidbody2D.
    int BodyCount() const;
    /// Contacts (trigger or solid) currently reported.
    size_t ContactCount() const;

    void PhysicsStep(float dt) override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class ContactTracker;

    // Called by the components.
    void Queue(Rigidbody2D& body);
    void Queue(Collider2D& collider);
    /// Takes a body or shape out of the world. With `report`, contacts that end get exit reports
    /// (not from destructors: the objects are already going).
    void Remove(Rigidbody2D& body, bool report = true);
    void Remove(Collider2D& collider, bool report = true);
    bool Touching(const Collider2D& a, const Collider2D& b) const;

    void ApplyQueued();
    void ApplyPending();
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb, bool report);
    void BuildCollider(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    Rigidbody2D* FindOwner(const Collider2D& c) const;
    void SyncBeforeStep();
    static bool ChainUnchanged(const Collider2D& c);
    static void NoteChain(Collider2D& c);
    static void ForgetChain(Collider2D& c);
    void SyncAfterStep();
    template <class T>
    static void EraseAt(std::vector<T*>& list, size_t& index);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> queuedBodies_;
    std::vector<Collider2D*> queuedColliders_;
    uint32_t nextColliderId_ = 1;
    uint32_t matrixVersion_ = 0;
};

}  // namespace ql
