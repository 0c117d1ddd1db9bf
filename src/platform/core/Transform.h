#pragma once
#include "platform/core/Vec2.h"

namespace ql {

class GameObject;

/// Position, rotation (degrees, counter-clockwise about the forward axis) and scale of an object,
/// relative to its parent. World getters compose the parent chain on demand. `z` orders nothing
/// by itself; it is kept so code that reads or writes a third coordinate round-trips it.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    float z() const { return z_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    void SetZ(float z) { z_ = z; }

    /// The matrix from this object's local space to world space.
    Affine LocalToWorld() const;
    Vec2 position() const;
    void SetPosition(Vec2 world);
    /// World rotation in degrees (sum of the chain's rotations).
    float rotation() const;
    void SetRotation(float worldDegrees);
    /// Product of the chain's scales (ignores shear; fine for the unrotated hierarchies we use).
    Vec2 lossyScale() const;

    void Translate(Vec2 delta) { SetPosition(position() + delta); }
    /// Rotates about the forward axis by `degrees` (local).
    void Rotate(float degrees) { localRotation_ += degrees; }

    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

private:
    GameObject& owner_;
    Vec2 localPosition_{};
    float localRotation_ = 0.f;
    Vec2 localScale_{1.f, 1.f};
    float z_ = 0.f;
};

}  // namespace ql
