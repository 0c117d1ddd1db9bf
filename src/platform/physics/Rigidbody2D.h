#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

class b2Body;

namespace ql {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

/// Constraints on a body's motion; combine with |.
enum class BodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(BodyConstraints set, BodyConstraints flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

enum class ForceMode { Force, Impulse };

/// Puts its object under the physics world's control: after each physics step the object's world
/// position and rotation follow the body; moving the transform by hand moves the body at the next
/// step. Colliders on the object and on its descendants (that have no body of their own) are the
/// body's shapes. The body joins the world at the first physics step after the component started,
/// and leaves it when the component is disabled, the object deactivated or removed.
///
/// Every property may be set at any time (before the body exists too: it is applied on creation).
/// Units: metres, seconds, degrees; velocities in metres per second and degrees per second.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);

    /// Linear velocity (m/s).
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Angular velocity (degrees per second, counter-clockwise).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Multiplies the world's gravity for this body (0: no gravity).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    /// Mass in kilograms. 0 (the default) lets the colliders' areas and densities decide.
    float mass() const;
    void SetMass(float kilograms);

    /// Linear and angular damping (drag).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    /// Frozen axes keep their value across steps whatever pushes the body.
    BodyConstraints constraints() const { return constraints_; }
    void SetConstraints(BodyConstraints c);

    /// A body that is not simulated takes no part in the world: no motion, no contacts (contacts
    /// it had end with exit reports at the next step).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    /// Fast bodies (arrows) are swept against others so they cannot tunnel.
    bool bullet() const { return bullet_; }
    void SetBullet(bool bullet);

    /// Moves the body (and its object) to a world position now.
    void SetPosition(Vec2 world);
    /// The body's world position: the object's until the body exists.
    Vec2 position() const;
    /// Rotation in degrees.
    float rotation() const;

    /// A force (N) or impulse (N·s) at the centre of mass. Ignored while the body does not exist.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void WakeUp();
    bool IsSleeping() const;
    /// True while the body is in the world.
    bool IsLive() const { return body_ != nullptr; }

    bool WantsFrameHooks() const override { return false; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    void ApplyMass();

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float angularVelocity_ = 0.f;
    float gravityScale_ = 1.f;
    float mass_ = 0.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    BodyConstraints constraints_ = BodyConstraints::None;
    bool simulated_ = true;
    bool bullet_ = false;

    // World bookkeeping.
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    size_t worldIndex_ = static_cast<size_t>(-1);
    bool queued_ = false;
    Vec2 syncedPosition_{};
    float syncedRotation_ = 0.f;
    std::vector<Collider2D*> colliders_;
};

}  // namespace ql
