/*
 * Keeps a body's settings in the component's own fields and passes each change on to the Box2D
 * body when there is one. Setters store first and forward second, so a value given before the body
 * exists is still there when the body is created. The getters for motion, place and mass read the
 * live body and fall back to the stored field or the transform. Start and OnEnable just queue the
 * component with PhysicsWorld, so the other methods have to cope with a null body_. Angles are
 * degrees on this side and radians inside Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace ql {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
b2BodyType ToB2(BodyType t) {
    return t == BodyType::Dynamic ? b2_dynamicBody : t == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Remove(*this, false);
}

void Rigidbody2D::Start() { engine().GetSystem<PhysicsWorld>().Queue(*this); }

void Rigidbody2D::OnEnable() {
    // Before the component has started, Start does the queueing instead.
    if (started()) engine().GetSystem<PhysicsWorld>().Queue(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (body_) {
        body_->SetType(ToB2(type));
        // Box2D recomputes the mass from the shapes when the type changes, so a mass set by hand
        // has to be applied again.
        ApplyMass();
    }
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not moved by gravity, so without this the new scale would show no
        // effect until something else woke it.
        body_->SetAwake(true);
    }
}

float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : mass_; }

void Rigidbody2D::SetMass(float kilograms) {
    // A negative mass becomes 0, which hands the decision back to the shapes.
    mass_ = kilograms < 0.f ? 0.f : kilograms;
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Start from the shapes' own mass and inertia; this alone is the result when mass_ is 0. With
    // shapes giving 2 kg and inertia 0.5, a mass_ of 6 scales the inertia by 3 to 1.5.
    body_->ResetMassData();
    if (mass_ <= 0.f) return;
    b2MassData md;
    body_->GetMassData(&md);
    const float old = md.mass;
    // Keep the shape of the inertia, scaled to the new mass.
    md.I = old > 0.f ? md.I * (mass_ / old) : 0.f;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(BodyConstraints c) {
    constraints_ = c;
    if (!body_) return;
    body_->SetFixedRotation(HasFlag(c, BodyConstraints::FreezeRotation));
    // Frozen axes hold the position the body has now.
    const b2Vec2 p = body_->GetPosition();
    syncedPosition_ = transform().parent() ? transform().position() : Vec2{p.x, p.y};
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

void Rigidbody2D::SetPosition(Vec2 world) {
    transform().SetPosition(world);
    if (!body_) return;
    body_->SetTransform({world.x, world.y}, body_->GetAngle());
    body_->SetAwake(true);
    // Read back from the transform rather than copied from `world`, so the recorded value is the
    // one the transform reports.
    syncedPosition_ = transform().position();
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!body_) return;
    // The trailing true wakes a sleeping body, which would otherwise ignore the push. An impulse
    // changes the velocity at once, a force is gathered for the next simulation step.
    if (mode == ForceMode::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

}  // namespace ql
