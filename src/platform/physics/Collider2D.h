#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace ql {

class PhysicsWorld;
class Rigidbody2D;

/// A shape in the physics world. It belongs to the nearest Rigidbody2D on its object or an
/// ancestor; without one it is a static shape of its own that follows its transform when moved by
/// hand. A trigger reports OnTriggerEnter2D/Stay/Exit and pushes nothing; a solid collider reports
/// OnCollisionEnter2D/Stay/Exit. Reports go to the components of the collider's object and, when
/// the body sits on an ancestor, of the body's object as well (disabled components included, as
/// long as they have started). Contacts need at least one dynamic body.
///
/// Shapes follow the object's world scale (mirroring included). Every property may change at run
/// time; the shape is rebuilt at the next physics step and its contacts carry on without exit and
/// re-enter reports when it still touches. Disabling the collider, deactivating or removing its
/// object ends its contacts at once with exit reports to both sides.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// Centre of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    /// Restitution 0..1.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    /// kg per square metre; gives the body its mass unless the body sets one.
    float density() const { return density_; }
    void SetDensity(float density);

    /// The body this collider belongs to (null while it is a static shape of its own or not in
    /// the world).
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    /// True while the shape is in the world.
    bool IsLive() const { return worldIndex_ != static_cast<size_t>(-1); }
    /// The shape's axis-aligned bounds in world units, from its transform (live or not).
    Rect bounds() const;
    /// Whether a world point lies inside the shape (false while the shape is not in the world).
    bool OverlapPoint(Vec2 world) const;
    /// Whether this collider is in contact (trigger or solid) with `other` since the last step.
    bool IsTouching(const Collider2D& other) const;

    bool WantsFrameHooks() const override { return false; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    /// Call after a change of the subclass's geometry: the shape is rebuilt at the next step.
    void ShapeChanged();
    /// Adds the subclass's fixtures to `body`; `toBody` maps the collider's local space (offset
    /// not applied) into the body's space. Appends what it created to `out`.
    virtual void CreateFixtures(b2Body& body, const b2FixtureDef& def, const Affine& toBody,
                                std::vector<b2Fixture*>& out) const = 0;
    /// The shape's bounds in the collider's local space (offset applied).
    virtual Rect LocalBounds() const = 0;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    // What the world reads of every shape on every step comes first, next to the component's
    // own fields: its layer, state, body and id, then the transforms it was last found under.
    int layer_ = 0;
    uint32_t id_ = 0;
    bool trigger_ = false;
    bool dirty_ = true;
    bool queued_ = false;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when no Rigidbody2D owns the shape
    const Rigidbody2D* checkedBody_ = nullptr;
    // The local transforms of the object and its ancestors when the world last found the shape
    // in place; while they and the body stay the same, the shape needs no checks. A shape deeper
    // in its tree than the links kept here is checked on every step.
    struct ChainLink {
        const Transform* transform;
        Vec2 position;
        float rotation;
        Vec2 scale;
    };
    static constexpr int kChainLinks = 5;
    ChainLink checkedChain_[kChainLinks];
    int checkedLinks_ = 0;  // 0: not checked since the last change
    uint32_t trackedPairs_ = 0;  // contacts the tracker holds with this collider

    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0.f;
    float density_ = 1.f;

    // World bookkeeping.
    PhysicsWorld* world_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    size_t worldIndex_ = static_cast<size_t>(-1);
    Affine builtToBody_{};
    Vec2 syncedPosition_{};
    float syncedRotation_ = 0.f;
};

}  // namespace ql
