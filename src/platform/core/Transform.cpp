/*
 * Computes world position, rotation and scale by walking up the parent chain on each call. No
 * world value is cached, so a change to an ancestor shows in the next read. Positions go through
 * full matrices, while rotation and scale are summed or multiplied from the local fields alone.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace ql {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Affine Transform::LocalToWorld() const {
    Affine local = Affine::TRS(localPosition_, localRotation_, localScale_);
    if (Transform* p = parent()) return p->LocalToWorld() * local;
    return local;
}

Vec2 Transform::position() const {
    // Uses the parent's matrix, not this object's own, because localPosition_ is stated in the
    // parent's space.
    if (Transform* p = parent()) return p->LocalToWorld().Apply(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vec2 world) {
    if (Transform* p = parent()) localPosition_ = p->LocalToWorld().Inverse().Apply(world);
    else localPosition_ = world;
}

float Transform::rotation() const {
    float r = localRotation_;
    for (Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    float parentRot = 0.f;
    for (Transform* p = parent(); p; p = p->parent()) parentRot += p->localRotation_;
    localRotation_ = worldDegrees - parentRot;
}

Vec2 Transform::lossyScale() const {
    Vec2 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

}  // namespace ql
