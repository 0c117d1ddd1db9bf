/*
 * Ties a collider's life and properties to the physics world. Start and OnEnable queue it there,
 * while OnDisable and the destructor take it out. Changes of trigger, offset or density only set
 * the dirty flag, whereas friction and bounciness also go straight to the existing fixtures.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace ql {

Collider2D::~Collider2D() {
    if (world_) world_->Remove(*this, false);
}

void Collider2D::Start() {
    PhysicsWorld& w = engine().GetSystem<PhysicsWorld>();
    // 0 means no id yet; an id once given is kept.
    if (id_ == 0) id_ = w.nextColliderId_++;
    w.Queue(*this);
}

void Collider2D::OnEnable() {
    // Before Start this does nothing, because Start queues the collider itself.
    if (started()) engine().GetSystem<PhysicsWorld>().Queue(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider2D::ShapeChanged() {
    dirty_ = true;
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider2D::SetDensity(float density) {
    if (density_ == density) return;
    density_ = density;
    ShapeChanged();
}

Rect Collider2D::bounds() const {
    const Rect local = LocalBounds();
    const Affine m = transform().LocalToWorld();
    const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                             m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h})};
    // All four corners count, since rotation can make any of them the outermost: a unit square
    // turned by 45 degrees has bounds about 1.41 wide.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    // With no fixtures the loop is skipped and the answer is false.
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({world.x, world.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return world_ && IsLive() && other.IsLive() && world_->Touching(*this, other);
}

}  // namespace ql
